// Tasks made from outside the list: a link with a title, and what is dropped
// on the view (as a task or a subtask, with the drop target's date and
// duration).

#include "ui/tasklist/aiactiondockwidget.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Turns a link into an inbox task of the current model and returns the new task's uid. A link of
// the add form carries the name and note in its query; another link gives a task named by the
// title or, without one, by the link text.
const QString kInboxIntake = ReservedUids::kInbox;

} // namespace

QString AIActionDockWidget::addNewItem(const QUrl &url, const QString &title)
{
    if (!m_model)
        return {};
    const QString text = url.toString();
    const bool addURL = text.startsWith(QLatin1String("kestrune:///add?"))
                        || text.startsWith(QLatin1String("kestrune://add/?"));
    QString name = title.isEmpty() ? text : title;
    QString note;
    bool html = false;
    // In this form the query's values replace the title argument; a name of Buy%20milk becomes Buy
    // milk.
    if (addURL) {
        const QUrlQuery query(url);
        name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        note = query.queryItemValue(QStringLiteral("note"), QUrl::FullyDecoded);
        html = query.queryItemValue(QStringLiteral("type")) == QLatin1String("HTML");
    }
    const QString uid = m_model->appendRowToCollection(kInboxIntake, name, QString(), QString(),
                                                       QString(), QString(), note, QString());
    // The flag needs the uid that the append returns, so it is set second, and not at all when
    // that uid is empty. The type must read HTML exactly; html leaves the flag unset.
    if (!uid.isEmpty() && html)
        (void)m_model->setValueForUID(uid, QStringLiteral("delegatedto"), QStringLiteral("1"));
    return uid;
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool asSubtask,
                                        const QString &targetUID, const QDateTime &reviewDate,
                                        const QString &duration)
{
    Q_UNUSED(event)
    Q_UNUSED(asSubtask)
    Q_UNUSED(targetUID)
    Q_UNUSED(reviewDate)
    Q_UNUSED(duration)
    standIn(QStringLiteral("addNewDropItem"));
}
