/*
 * Checks when the rating prompt is due, which address a rating goes to and what is sent, using a
 * TLS server inside the test process. Much of the state passes through QSettings: a test writes
 * the start counter, host or account keys, calls the view and reads back the keys that mark a
 * version as rated. For a sent rating the path runs from a scripted answer through
 * rateCurrentVersion to RatingPeer, and back as ratingRequestFinished with the decoded reply, an
 * error text and a byte count. initTestCase has to set application name, proxy and certificate
 * trust before a view is made.
 */
#include "core/xadialogscript.h"
#include "support/fakeurlopener.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "app/xaglobals.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

QSslCertificate certificate(const QString &name)
{
    QFile file(TestDatabase::fixturePath(QStringLiteral("tls/%1.crt").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(&file, QSsl::Pem);
}

// Reads the private key that goes with the certificate of the same name. It is parsed as RSA, so a
// key of another kind would come out null, as does a file that can't be opened.
QSslKey key(const QString &name)
{
    QFile file(TestDatabase::fixturePath(QStringLiteral("tls/%1.key").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QSslKey();
    return QSslKey(&file, QSsl::Rsa, QSsl::Pem);
}

// The rating service on the loopback: answers every GET with the reply it
// was given and keeps the request targets it read.
class RatingPeer : public QTcpServer
{
public:
    explicit RatingPeer(const QString &certificateName)
        : m_certificate(certificate(certificateName))
        , m_key(key(certificateName))
    {
        // No port is given, so the system picks a free one. Tests read serverPort() and write it
        // into makerCloudHost.
        listen(QHostAddress::LocalHost);
    }

    QByteArray reply = QByteArrayLiteral(R"({"error":"","success":true,"token":"T","message":"Thank you"})");
    QList<QByteArray> targets;

protected:
    // Takes the raw descriptor itself, since QTcpServer's own version would make a plain
    // QTcpSocket that can't answer a TLS handshake. The socket isn't queued as a pending
    // connection; the lambdas below serve it to its end.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Certificate and key have to be in place before startServerEncryption begins the
        // handshake.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Each connection collects its request in a buffer of its own that lives as long as the
        // socket: disconnected schedules the socket's deletion, and destroyed then frees the
        // buffer.
        auto *request = new QByteArray;
        connect(socket, &QObject::destroyed, [request] { delete request; });
        // The decrypted request may arrive in pieces, so nothing is answered until the blank line
        // that ends the headers is there. A GET has no body to wait for.
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            // For "GET /a?b=1 HTTP/1.1" the split gives GET, /a?b=1 and HTTP/1.1, and value(1)
            // takes the target. On a request without spaces value gives an empty array instead of
            // reading out of range.
            targets.append(request->split(' ').value(1));
            QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                + QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n";
            socket->write(answer);
            socket->write(reply);
            // What was written is still sent before the connection closes, so the reply isn't cut
            // off.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Builds a scripted answer for the rating prompt. In the tests below result 0 dismisses it, 1
// confirms it and 2 is the info button; rateOnStore turns a confirmed rating into a visit to the
// web site.
XADialogScript::Answer rating(int result, int stars, const QString &review = QString(),
                              const QString &reply = QString(), bool rateOnStore = false)
{
    XADialogScript::Answer answer;
    answer.result = result;
    answer.rating = stars;
    answer.review = review;
    answer.reply = reply;
    answer.rateOnStore = rateOnStore;
    return answer;
}

} // namespace

// When the rating panel shows, and what a rating sends where.
class RatingPromptTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void panelShowsFromTheThirdStart_data();
    void panelShowsFromTheThirdStart();
    void closingAndClearingThePanel();
    void requestAddress_data();
    void requestAddress();
    void confirmedRatingSendsOneRequest();
    void otherAnswersSendNothing();
    void replies_data();
    void replies();
    void untrustedPeerReceivesNothing();

private:
    void rate(AIActionMapWidget &view, ScriptedDialogs &dialogs, const XADialogScript::Answer &answer);
};

void RatingPromptTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.71.0"));
    // Nothing on the way to the loopback peer, whatever the machine's proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QSslCertificate trusted = certificate(QStringLiteral("trusted"));
    QVERIFY(!trusted.isNull());
    // Added to the authorities already configured and made the default, so that connections the
    // view opens later accept the trusted peer. The certificate named untrusted is not added,
    // which the last test relies on.
    configuration.setCaCertificates(configuration.caCertificates() << trusted);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void RatingPromptTest::init()
{
    // Settings outlive a view and even the process, so each data row has to start from an empty
    // store.
    QSettings().clear();
}

void RatingPromptTest::panelShowsFromTheThirdStart_data()
{
    // An invalid QVariant means the key isn't written at all, which is not the same as writing 0
    // or false.
    QTest::addColumn<QVariant>("counter");
    QTest::addColumn<QVariant>("disabled");
    QTest::addColumn<QString>("ratedVersion");
    QTest::addColumn<bool>("shown");

    const QString current = QStringLiteral("KestruneMe 4.9");
    QTest::newRow("second start") << QVariant(2) << QVariant() << QString() << false;
    QTest::newRow("third start") << QVariant(3) << QVariant() << QString() << true;
    QTest::newRow("never started") << QVariant() << QVariant() << QString() << false;
    // The prompt is due from counter 3 on, unless rateMeDisabled is true and lastRatedVersion is
    // the running version. So 3 with true and 4.8 shows it, 40 with true and 4.9 doesn't, and 3
    // with false and 4.9 does.
    QTest::newRow("closed for an older version") << QVariant(3) << QVariant(true) << QStringLiteral("KestruneMe 4.8") << true;
    QTest::newRow("closed for this version") << QVariant(40) << QVariant(true) << current << false;
    QTest::newRow("rated version but not disabled") << QVariant(3) << QVariant(false) << current << true;
}

void RatingPromptTest::panelShowsFromTheThirdStart()
{
    QFETCH(QVariant, counter);
    QFETCH(QVariant, disabled);
    QFETCH(QString, ratedVersion);
    QFETCH(bool, shown);
    QSettings settings;
    if (counter.isValid())
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), counter);
    if (disabled.isValid())
        settings.setValue(QStringLiteral("rateMeDisabled"), disabled);
    if (!ratedVersion.isEmpty())
        settings.setValue(QStringLiteral("lastRatedVersion"), ratedVersion);
    AIActionMapWidget view;
    QCOMPARE(view.getShortVersionString(), QStringLiteral("KestruneMe 4.9"));
    QCOMPARE(view.featureCheckForRateMe(), shown);
    QVERIFY(!view.processRatingForkOnAppStore(5));
    QVERIFY(!view.processRatingLinkAppStore());
}

// The library list reloads its panel once the settings changed.
class LibraryList : public QObject
{
    Q_OBJECT
public:
    int reloads = 0;
    // Q_INVOKABLE lets the method be called by name through the meta-object, without the caller
    // knowing this class.
    Q_INVOKABLE void reloadRating() { ++reloads; }
};

void RatingPromptTest::closingAndClearingThePanel()
{
    QObject root;
    QObject holder(&root);
    // The list hangs below holder, not directly below root, so the view has to search deeper
    // levels for the object name.
    auto *library = new LibraryList;
    library->setParent(&holder);
    library->setObjectName(QStringLiteral("menu_content_"));
    AIActionMapWidget view;
    view.initSceneView(nullptr, &root);

    QSettings settings;
    settings.setValue(QStringLiteral("currentVersionOpenCounter"), 5);
    settings.setValue(QStringLiteral("lastOpenedVersion"), QStringLiteral("KestruneMe 4.9"));
    settings.setValue(QStringLiteral("UUID"), QStringLiteral("INSTALL-1"));
    view.disableRateMeForCurrentVersion();
    // QSettings objects on the same store within a process see each other's changes at once, so
    // this one can check what the view wrote.
    QCOMPARE(settings.value(QStringLiteral("rateMeDisabled")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("lastRatedVersion")).toString(), QStringLiteral("KestruneMe 4.9"));
    QVERIFY(!view.featureCheckForRateMe());
    QTRY_COMPARE(library->reloads, 1);

    view.clearRatingData();
    for (const char *gone : {"rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion"})
        QVERIFY2(!settings.contains(QLatin1String(gone)), gone);
    QCOMPARE(settings.value(QStringLiteral("UUID")).toString(), QStringLiteral("INSTALL-1"));
    QTRY_COMPARE(library->reloads, 2);
    // Three more starts before it asks again.
    QVERIFY(!view.featureCheckForRateMe());

    // Without the library list nothing happens.
    delete library;
    // Called directly to show that a missing list is tolerated. Deleting the list also took it out
    // of holder's children, so holder does not delete it again.
    view._updateRatingData();
}

void RatingPromptTest::requestAddress_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");

    // The default host is always spoken to over TLS; a configured server
    // keeps the user's choice.
    QTest::newRow("no account") << false << false << QStringLiteral("https") << QStringLiteral("ratings.example.test");
    QTest::newRow("no account, stray SSL off") << false << true << QStringLiteral("https") << QStringLiteral("ratings.example.test");
    QTest::newRow("own server with TLS") << true << true << QStringLiteral("https") << QStringLiteral("sync.example.test");
    QTest::newRow("own server without TLS") << true << false << QStringLiteral("http") << QStringLiteral("sync.example.test");
}

void RatingPromptTest::requestAddress()
{
    QFETCH(bool, configured);
    QFETCH(bool, ssl);
    QFETCH(QString, scheme);
    QFETCH(QString, host);
    QSettings settings;
    // Written for the rows with an account too, where the private server has to win over this
    // host.
    settings.setValue(QStringLiteral("makerCloudHost"), QStringLiteral("ratings.example.test"));
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), ssl);
    settings.setValue(QStringLiteral("UUID"), QStringLiteral("INSTALL-1"));
    if (configured) {
        settings.setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("token"));
        settings.setValue(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("sync.example.test"));
        settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("ACCESS"));
    }
    AIActionMapWidget view;
    // The texts hold characters that have a meaning in a query. Unescaped, the & would end REVIEW
    // right after "Fine ", and the rest would be taken for another item.
    const QUrl url = view.ratingRequestUrl(4, QStringLiteral("Fine & dandy = 100% + more ü"), QStringLiteral("a+b@example.test"));
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url.host(), host);
    QCOMPARE(url.path(), QStringLiteral("/api/sync5/review/process.php"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("REVIEW"), QUrl::FullyDecoded), QStringLiteral("Fine & dandy = 100% + more ü"));
    QCOMPARE(query.queryItemValue(QStringLiteral("REPLYTO"), QUrl::FullyDecoded), QStringLiteral("a+b@example.test"));
    QCOMPARE(query.queryItemValue(QStringLiteral("RATING")), QStringLiteral("4"));
}

void RatingPromptTest::rate(AIActionMapWidget &view, ScriptedDialogs &dialogs, const XADialogScript::Answer &answer)
{
    // Counting first lets one ScriptedDialogs serve several ratings in a row: with two questions
    // asked before, the wait ends at three. It ends when the prompt has been asked, not when a
    // reply is in, so callers wait for ratingRequestFinished themselves.
    const int asked = dialogs.questions().size();
    dialogs.answer(answer);
    view.rateCurrentVersion(answer.rating);
    QTRY_COMPARE(dialogs.questions().size(), asked + 1);
}

void RatingPromptTest::confirmedRatingSendsOneRequest()
{
    RatingPeer peer(QStringLiteral("trusted"));
    QVERIFY(peer.isListening());
    QSettings settings;
    settings.setValue(QStringLiteral("makerCloudHost"), QStringLiteral("127.0.0.1:%1").arg(peer.serverPort()));
    settings.setValue(QStringLiteral("UUID"), QStringLiteral("INSTALL-1"));
    settings.setValue(QStringLiteral("currentVersionOpenCounter"), 3);
    AIActionMapWidget view;
    QSignalSpy finished(&view, &AIActionMapWidget::ratingRequestFinished);
    ScriptedDialogs dialogs;
    rate(view, dialogs, rating(1, 4));

    const XADialogScript::Question question = dialogs.questions().constFirst();
    QCOMPARE(question.kind, XADialogScript::Kind::Rating);
    QCOMPARE(question.windowTitle, QStringLiteral("Rate KestruneMe 4.9"));
    QCOMPARE(question.initialRating, 4);
    QCOMPARE(question.informativeText, QStringLiteral("Review (Optional)"));
    QVERIFY(question.value.contains(QStringLiteral("support@tallyforge.com")));

    QTRY_COMPARE(finished.size(), 1);
    // Argument 1 is the error text, empty on success; argument 0 is the decoded reply.
    QCOMPARE(finished.constFirst().at(1).toString(), QString());
    QCOMPARE(finished.constFirst().at(0).toMap().value(QStringLiteral("message")).toString(), QStringLiteral("Thank you"));
    QCOMPARE(peer.targets.size(), 1);
    const QUrl target(QString::fromLatin1(peer.targets.constFirst()));
    QCOMPARE(target.path(), QStringLiteral("/api/sync5/review/process.php"));
    QStringList keys;
    const QUrlQuery query(target);
    for (const auto &item : query.queryItems())
        keys << item.first;
    // Checks the order as well as the presence of the keys. REPLYTO and REVIEW are sent though
    // empty, which the value checks below can't show, since queryItemValue returns an empty string
    // for a missing key too.
    QCOMPARE(keys, (QStringList{"ACTION", "PRODUCT", "VERSION", "ARCH", "PLATFORM", "PLATFORMVERSION", "UUID",
                                "RATING", "REPLYTO", "REVIEW"}));
    QCOMPARE(query.queryItemValue(QStringLiteral("ACTION")), QStringLiteral("RATING"));
    QCOMPARE(query.queryItemValue(QStringLiteral("VERSION")), QStringLiteral("4.9.71.0"));
    QCOMPARE(query.queryItemValue(QStringLiteral("UUID")), QStringLiteral("INSTALL-1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("RATING")), QStringLiteral("4"));
    QCOMPARE(query.queryItemValue(QStringLiteral("REPLYTO")), QString());
    QCOMPARE(query.queryItemValue(QStringLiteral("REVIEW")), QString());
    // Rated: the panel is gone for this version.
    QCOMPARE(settings.value(QStringLiteral("rateMeDisabled")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("lastRatedVersion")).toString(), QStringLiteral("KestruneMe 4.9"));
    QVERIFY(!view.featureCheckForRateMe());
}

void RatingPromptTest::otherAnswersSendNothing()
{
    RatingPeer peer(QStringLiteral("trusted"));
    QSettings settings;
    settings.setValue(QStringLiteral("makerCloudHost"), QStringLiteral("127.0.0.1:%1").arg(peer.serverPort()));
    settings.setValue(QStringLiteral("makerWebHost"), QStringLiteral("www.example.test"));
    AIActionMapWidget view;
    QSignalSpy finished(&view, &AIActionMapWidget::ratingRequestFinished);
    FakeUrlOpener opener;
    ScriptedDialogs dialogs;

    // Dismissing opens no page and leaves the version unsettled. This has to come before the
    // confirmed answers, because they set rateMeDisabled for the rest of the test.
    rate(view, dialogs, rating(0, 3));
    QVERIFY(opener.openedUrls().isEmpty());
    QVERIFY(!settings.contains(QStringLiteral("rateMeDisabled")));

    // The info button: the rating page, the prompt stays.
    rate(view, dialogs, rating(2, 3));
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://www.example.test/kestrune/rate/"))});
    QVERIFY(!settings.contains(QStringLiteral("rateMeDisabled")));

    // Confirmed with the choice to rate on the web site: settled as a sent
    // rating, yet nothing sent.
    rate(view, dialogs, rating(1, 5, QStringLiteral("Great"), QString(), true));
    QCOMPARE(opener.openedUrls().size(), 2);
    QCOMPARE(settings.value(QStringLiteral("rateMeDisabled")).toBool(), true);

    // The one request that follows is the only one the peer ever sees.
    rate(view, dialogs, rating(1, 2));
    // A request from an earlier answer would raise these counts, and its stars would be 3 or 5,
    // not 2. The prompt opened here although the version was already settled, so asking for it
    // directly ignores that mark.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(peer.targets.size(), 1);
    QCOMPARE(QUrlQuery(QUrl(QString::fromLatin1(peer.targets.constFirst()))).queryItemValue(QStringLiteral("RATING")),
             QStringLiteral("2"));
}

void RatingPromptTest::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<qint64>("read");

    // -1: the whole reply is read.
    QTest::newRow("object") << QByteArray(R"({"success":false,"error":"E1"})") << true << qint64(-1);
    // The length is given because the constructor would otherwise stop at the zero byte: 16 bytes
    // of JSON, the zero and 7 of garbage make 24. The JSON before the zero is decoded, yet all 24
    // bytes count as read.
    QTest::newRow("object then a zero byte") << QByteArray(R"({"success":true})"
                                                           "\0garbage",
                                                           24)
                                             << true << qint64(-1);
    // Valid JSON of seven bytes, yet no map is expected from it. It is still read whole.
    QTest::newRow("shorter than nine") << QByteArray("{\"a\":1}") << false << qint64(-1);
    QTest::newRow("not json") << QByteArray("<html>Service unavailable</html>") << false << qint64(-1);
    QTest::newRow("empty") << QByteArray() << false << qint64(-1);
    // The peer offers 10485760 bytes, and the count has to stop at the view's cap.
    QTest::newRow("ten megabytes") << QByteArray(10 * 1024 * 1024, 'x') << false << AIActionMapWidget::kRatingReplyCap;
}

void RatingPromptTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, decoded);
    QFETCH(qint64, read);
    RatingPeer peer(QStringLiteral("trusted"));
    peer.reply = reply;
    QSettings().setValue(QStringLiteral("makerCloudHost"), QStringLiteral("127.0.0.1:%1").arg(peer.serverPort()));
    AIActionMapWidget view;
    QSignalSpy finished(&view, &AIActionMapWidget::ratingRequestFinished);
    ScriptedDialogs dialogs;
    rate(view, dialogs, rating(1, 1));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(!finished.constFirst().at(0).toMap().isEmpty(), decoded);
    // A read of -1 turns into the reply's own size, so 7 for the seven-byte row and 0 for the
    // empty one.
    QCOMPARE(finished.constFirst().at(2).toLongLong(), read < 0 ? qint64(reply.size()) : read);
    // Whatever came back, the rating counts as given.
    QCOMPARE(QSettings().value(QStringLiteral("rateMeDisabled")).toBool(), true);
}

void RatingPromptTest::untrustedPeerReceivesNothing()
{
    RatingPeer peer(QStringLiteral("untrusted"));
    QSettings().setValue(QStringLiteral("makerCloudHost"), QStringLiteral("127.0.0.1:%1").arg(peer.serverPort()));
    AIActionMapWidget view;
    QSignalSpy finished(&view, &AIActionMapWidget::ratingRequestFinished);
    ScriptedDialogs dialogs;
    rate(view, dialogs, rating(1, 5, QStringLiteral("My review"), QStringLiteral("me@example.test")));
    // The signal comes on failure too, then with an error text and an empty map, so the same wait
    // works for both outcomes.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!finished.constFirst().at(1).toString().isEmpty());
    QVERIFY(finished.constFirst().at(0).toMap().isEmpty());
    // The client refuses the certificate during the handshake, before its request goes out, and
    // the peer records a target only from decrypted data. The review and the reply address
    // therefore never reach it.
    QVERIFY(peer.targets.isEmpty());
}

// RatingPromptTest and LibraryList both carry Q_OBJECT in this source file, so the moc include
// below is needed.
KESTRUNE_TEST(RatingPromptTest)
#include "ratingprompttest.moc"
