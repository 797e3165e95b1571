// The rating prompt of the library: whether it shows for this version, the
// star rating the user gives, the request that sends it to the maker's site
// (over TLS, its reply read up to a cap) and the rating page it falls back to.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "core/json.h"
#include "core/urlopener.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/taskview/logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>
#include <QSettings>
#include <QSslError>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>

namespace {

const QString kRateMeDisabled = QStringLiteral("rateMeDisabled");
const QString kLastRatedVersion = QStringLiteral("lastRatedVersion");

// The prompt stays away for the version that was rated or whose panel was
// closed; a later minor version asks again.
void disableForThisVersion()
{
    // Both keys are written together because the flag counts only for the version stored beside
    // it; the flag alone would not keep the prompt away.
    QSettings settings;
    settings.setValue(kRateMeDisabled, true);
    settings.setValue(kLastRatedVersion, globalShortVersionString());
}

} // namespace

bool TaskViewSurfaceFace::featureCheckForRateMe()
{
    // With the flag set and "1.2" stored, version 1.2 gets false, while 1.3 goes on to the
    // counter. The prompt then needs a count above 2: at 2 it stays away, at 3 it shows. A missing
    // counter reads as 0.
    const QSettings settings;
    if (settings.value(kRateMeDisabled, false).toBool()
        && settings.value(kLastRatedVersion).toString() == globalShortVersionString())
        return false;
    return settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() > 2;
}

void TaskViewSurfaceFace::disableRateMeForCurrentVersion()
{
    disableForThisVersion();
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

QString TaskViewSurfaceFace::getShortVersionString()
{
    return globalShortVersionString();
}

void TaskViewSurfaceFace::rateCurrentVersion(int rating)
{
    // The slot started by the timer takes no argument, so the number of stars waits in a member. A
    // second tap before the timer fires replaces it.
    self().m_commands->pendingRating = rating;
    QTimer::singleShot(1, this, &AIActionMapWidget::_rateCurrentVersion);
}

bool TaskViewSurfaceFace::processRatingForkOnAppStore(int rating)
{
    Q_UNUSED(rating)
    return false;
}

bool TaskViewSurfaceFace::processRatingLinkAppStore()
{
    return false;
}

void TaskViewSurfaceFace::clearRatingData()
{
    // Afterwards featureCheckForRateMe says false, not true: the disabling flag is gone, but the
    // counter starts again at 0 and must pass 2 first.
    QSettings settings;
    settings.remove(kRateMeDisabled);
    settings.remove(kLastRatedVersion);
    settings.remove(QStringLiteral("currentVersionOpenCounter"));
    settings.remove(QStringLiteral("lastOpenedVersion"));
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

void TaskViewSurfaceFace::_updateRatingData()
{
    if (!_applicationRoot)
        return;
    // The library is found by its object name and its QML function called by name, so renaming
    // either one in QML makes this a silent no-op.
    if (QObject *library = _applicationRoot->findChild<QObject *>(QStringLiteral("menu_content_")))
        QMetaObject::invokeMethod(library, "reloadRating");
}

QUrl TaskViewSurfaceFace::ratingRequestUrl(int rating, const QString &review, const QString &reply) const
{
    // A review and a reply address are personal: they go over TLS to the
    // service's own host. Only a server the user configured without TLS is
    // spoken to in plain HTTP, as the user chose.
    const XAPrivateCloudSyncController fallback;
    // Without a sync controller in the view a temporary one supplies the server name and the
    // connection settings. It lives until the method returns, which is long enough as the URL only
    // copies the text.
    const XAPrivateCloudSyncController *cloud = m_privateCloudSyncController ? m_privateCloudSyncController.data() : &fallback;
    // Both conditions are needed: with no configured connection the request uses https whatever
    // useSSL says. Plain http is left for a configured server with TLS switched off.
    const bool plain = cloud->hasConfiguredConnection() && !cloud->useSSL();
    QUrl url((plain ? QStringLiteral("http://") : QStringLiteral("https://")) + cloud->server());
    url.setPath(QStringLiteral("/api/sync5/review/process.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ACTION"), QStringLiteral("RATING"));
    query.addQueryItem(QStringLiteral("PRODUCT"), QCoreApplication::applicationName());
    query.addQueryItem(QStringLiteral("VERSION"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("ARCH"), QSysInfo::currentCpuArchitecture());
    query.addQueryItem(QStringLiteral("PLATFORM"), QSysInfo::productType());
    query.addQueryItem(QStringLiteral("PLATFORMVERSION"), QSysInfo::productVersion());
    query.addQueryItem(QStringLiteral("UUID"), QSettings().value(QStringLiteral("UUID")).toString());
    query.addQueryItem(QStringLiteral("RATING"), QString::number(rating));
    query.addQueryItem(QStringLiteral("REPLYTO"), reply);
    query.addQueryItem(QStringLiteral("REVIEW"), review);
    // Every reserved character percent-encoded, so a review holding "&",
    // "=" or "+" stays one value.
    url.setQuery(query.toString(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%2B")), QUrl::StrictMode);
    return url;
}

void TaskViewSurfaceFace::_rateCurrentVersion()
{
    const QString title = AIActionMapWidget::tr("Rate ") + globalShortVersionString();
    const QString support = QSettings().value(QStringLiteral("makerContactAddress"), AIActionMapWidget::tr("support@tallyforge.com")).toString();
    const QString informative =
        AIActionMapWidget::tr("Ratings are very important for us and - unfortunately - reset with each new version. Please support this "
                              "product by rating it on its web site!<br><br>For bug reports or feature requests contact us at ")
        + support;
    XAQMLHelper dialogs;
    // The stars tapped earlier only go into the dialog as its starting value. What is sent is read
    // back from the same helper object after it closes.
    const int result = dialogs.execRatingInputForApplication(title, title, AIActionMapWidget::tr("Review (Optional)"), QString(),
                                                             AIActionMapWidget::tr("Email for Reply (Optional)"), QString(), QString(),
                                                             AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Send Rating"), informative,
                                                             self().m_commands->pendingRating);
    // Answer 2 opens the rating page and returns before the prompt is disabled, so the prompt can
    // still show for this version. Answer 1 sends the rating; any other answer changes nothing.
    if (result == 2) {
        _rateMeOnAppStore();
        return;
    }
    if (result != 1)
        return;
    if (dialogs.ratingInputGetLastRateOnAppStoreValue()) {
        _rateMeOnAppStore();
    } else {
        const int rating = dialogs.ratingInputGetLastRatingValue().toInt();
        const QUrl url = ratingRequestUrl(rating, dialogs.ratingInputGetLastReviewValue(),
                                          dialogs.ratingInputGetLastReplyValue());
        // The manager is made on the first rating and then kept, so its two signals are connected
        // once. Connecting them for each request would handle every reply several times.
        if (!self().m_commands->ratingNetwork) {
            self().m_commands->ratingNetwork = new QNetworkAccessManager(this);
            connect(self().m_commands->ratingNetwork, &QNetworkAccessManager::sslErrors, this, &AIActionMapWidget::sslErrors);
            connect(self().m_commands->ratingNetwork, &QNetworkAccessManager::finished, this,
                    &AIActionMapWidget::_replyRatingRequestFinished);
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(kRatingRequestTimeoutMs);
        QNetworkReply *reply = self().m_commands->ratingNetwork->get(request);
        // The entry must exist before readyRead can fire: the handler below ignores a reply that
        // has none. It is taken out again when the request finishes.
        self().m_commands->ratingReplies.insert(reply, QByteArray());
        // The reply is read as it comes so that no more than the cap is ever
        // held; a larger one is cut there.
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            auto it = self().m_commands->ratingReplies.find(reply);
            if (it == self().m_commands->ratingReplies.end())
                return;
            // Reads no more than the room left: with a cap of 100 and 90 bytes held, at most 10
            // are read. The size can therefore reach the cap but not pass it.
            it->append(reply->read(kRatingReplyCap - it->size()));
            if (it->size() >= kRatingReplyCap) {
                qCWarning(lcUiTaskview) << "rating reply larger than" << kRatingReplyCap << "bytes; cut there";
                // Aborting makes the reply finish at once, and the finished handler takes its
                // entry out of the map. The iterator is not valid after this line.
                reply->abort();
            }
        });
    }
    // Reached after a sent rating and after the choice of the rating page in the dialog. It does
    // not wait for the reply, so a request that fails later does not bring the prompt back.
    disableForThisVersion();
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

void TaskViewSurfaceFace::_rateMeOnAppStore()
{
    if (!UrlOpener::instance()->openUrl(AIActionMapWidget::CommandSurfaces::ratingPageUrl()))
        qCWarning(lcUiTaskview) << "the rating page did not open";
}

void TaskViewSurfaceFace::_replyRatingRequestFinished(QNetworkReply *reply)
{
    // Takes the collected bytes and removes the entry in one step. Bytes that arrived after the
    // last readyRead are added next, still within the cap.
    QByteArray body = self().m_commands->ratingReplies.take(reply);
    if (body.size() < kRatingReplyCap)
        body.append(reply->read(kRatingReplyCap - body.size()));
    // Deletion waits for the event loop, so the reply's error can still be read below.
    reply->deleteLater();
    QVariantMap fields;
    QString errorText;
    const qint64 bytesRead = body.size();
    // A reply cut at the cap ends as cancelled because this class aborted it, and its first part
    // is still decoded. A cancelled request with fewer bytes was stopped for another reason and
    // counts as failed.
    const bool cut = bytesRead >= kRatingReplyCap;
    if (reply->error() != QNetworkReply::NoError && !(cut && reply->error() == QNetworkReply::OperationCanceledError)) {
        errorText = reply->errorString();
        qCWarning(lcUiTaskview) << "rating request failed:" << errorText;
    } else {
        // Text ends at the first zero byte; the rest is dropped before decoding. The byte count
        // was taken earlier, so the signal reports what was received and not what was decoded.
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        if (body.size() >= 9) {
            const QMap<QString, QVariant> decoded = Json().rawdecode(body);
            // Only these four keys are passed on; anything else in the reply is left out.
            for (const char *key : {"error", "success", "token", "message"}) {
                const QString name = QLatin1String(key);
                if (decoded.contains(name))
                    fields.insert(name, decoded.value(name));
            }
        }
        if (fields.isEmpty())
            qCWarning(lcUiTaskview) << "rating reply unreadable," << body.size() << "bytes";
        else
            qCDebug(lcUiTaskview) << "rating reply" << fields;
    }
    // Sent once for each finished request. A failed one carries an error text and no fields; an
    // unreadable reply carries neither, so a receiver has to check the fields as well.
    emit ratingRequestFinished(fields, errorText, bytesRead);
}

// Only logs. As ignoreSslErrors is not called, Qt ends the request with an error, and
// _replyRatingRequestFinished then frees the reply and reports the failure.
void TaskViewSurfaceFace::sslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // A certificate that does not check out ends the request: a review and
    // a reply address are not sent to whoever answers in between.
    Q_UNUSED(reply)
    for (const QSslError &error : errors)
        qCWarning(lcUiTaskview) << "rating request refused a certificate:" << error.errorString();
}
