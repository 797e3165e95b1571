// Database maintenance asked for in the preferences: a changed database, a
// clean-up and a reset of all tables, each ending on the inbox with a
// reloaded library.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/appcontext.h"
#include "core/reserveduids.h"
#include "core/userprompt.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "sync/lan/syncserver.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSettings>
#include <QSqlDatabase>

#include <memory>

namespace {

// The settings that select the database; a failed switch puts them back.
const char *const kDatabaseKeys[] = {"prefDBDatabaseSelection", "prefDBDatabaseName", "prefDBLoginUser",
                                     "prefDBLoginPassword", "prefDBServerAddress"};

// Holds the settings as pairs of name and value. An invalid QVariant marks a setting that did not
// exist, which keeps it apart from one stored as an empty text.
struct DatabaseSelection
{
    QList<QPair<QString, QVariant>> values;

    static DatabaseSelection read()
    {
        QSettings settings;
        DatabaseSelection selection;
        for (const char *key : kDatabaseKeys) {
            const QString name = QString::fromLatin1(key);
            selection.values.append({name, settings.contains(name) ? settings.value(name) : QVariant()});
        }
        return selection;
    }

    // Puts the settings back as they were read: one that was absent is removed, not written as an
    // empty value, so its default applies again.
    void restore() const
    {
        QSettings settings;
        for (const auto &value : values) {
            if (value.second.isValid())
                settings.setValue(value.first, value.second);
            else
                settings.remove(value.first);
        }
        // Writes the values out at once instead of waiting for the event loop, before the
        // connection is opened again.
        settings.sync();
    }
};

} // namespace

// Switches the whole window to the database now selected. The open connection is described and
// closed, the new one opened, and on failure the previous one restored. Then the view, the lists
// and both kinds of sync are given the connection in use, after a failed switch too, since the old
// connection was closed on the way.
void MainWindowQMLIntegrated::databasePreferencesChanged()
{
    // The note editors save into the database they were opened on.
    closeAllCommentInspectors();

    // What "MASTER" was opened on, taken before the settings are read again:
    // the preferences have written the new selection already, so the old one
    // is what the open connection still names.
    DatabaseSelection previous = DatabaseSelection::read();
    {
        // The inner braces end the life of this handle before the next connection is opened, so no
        // copy of the closed one is held across the switch.
        QSqlDatabase master = AppContext::instance().database();
        if (master.isValid()) {
            // QPSQL is Qt's PostgreSQL driver, the one case counted as a server; every other
            // driver gives the selection 0.
            const bool server = master.driverName() == QLatin1String("QPSQL");
            // What the connection can tell replaces what was read from the settings. Host "db1"
            // with port 5432 becomes "db1:5432", and with no port set, where Qt reports -1, just
            // "db1". For a database without a server the address stays as read, and an empty user
            // name or password does not overwrite the stored one.
            for (auto &value : previous.values) {
                if (value.first == QLatin1String("prefDBDatabaseSelection"))
                    value.second = server ? 1 : 0;
                else if (value.first == QLatin1String("prefDBDatabaseName"))
                    value.second = master.databaseName();
                else if (server && value.first == QLatin1String("prefDBServerAddress"))
                    value.second = master.port() > 0 ? master.hostName() + QLatin1Char(':') + QString::number(master.port())
                                                     : master.hostName();
                else if (value.first == QLatin1String("prefDBLoginUser") && !master.userName().isEmpty())
                    value.second = master.userName();
                else if (value.first == QLatin1String("prefDBLoginPassword") && !master.password().isEmpty())
                    value.second = master.password();
            }
        }
        master.close();
    }

    std::unique_ptr<DBHandler> handler(new DBHandler(nullptr));
    const bool opened = handler->createAndOpenMasterDBConnection();
    // The application takes over the connection only when it opened.
    if (opened)
        AppContext::instance().setDatabase(handler->connection());
    if (!opened) {
        // Every later edit would fail without a word on a closed connection:
        // the previous database comes back and the user learns why.
        const QString reason = handler->lastError();
        qCWarning(lcUiMainwindow).noquote() << "the selected database cannot be opened:" << reason;
        previous.restore();
        // A second handler is used, so the error of the first attempt, already copied into reason,
        // and that of the second stay apart.
        std::unique_ptr<DBHandler> fallback(new DBHandler(nullptr));
        const bool reopened = fallback->openMasterDBConnection();
        if (reopened)
            AppContext::instance().setDatabase(fallback->connection());
        if (!reopened)
            qCWarning(lcUiMainwindow).noquote() << "the previous database cannot be opened again:" << fallback->lastError();
        // The message contains markup for its line breaks, so the reason is escaped; a "<" in a
        // driver's error text would otherwise be read as a tag.
        UserPrompt::current()->notify(
            tr("Database Not Changed"),
            (reopened ? tr("The selected database cannot be opened, so the previous database stays in use.")
                      : tr("The selected database cannot be opened, and neither can the previous one."))
                + QStringLiteral("<br><br>") + reason.toHtmlEscaped());
    }

    // Fetched again because the handle above belongs to the closed connection. This is the new
    // database, or the previous one after a failed switch.
    QSqlDatabase master = AppContext::instance().database();
    if (AIActionMapWidget *view = taskView())
        view->changeDB(master);
    reloadAfterSync();
    // The view and the model are both looked up after the reload and not carried over it, so the
    // view gets the model that is shown now.
    if (AIActionMapWidget *view = taskView()) {
        if (m_taskList && m_taskList->model())
            view->setModel(m_taskList->model(), false);
    }
    // The sync server and the cloud controller are each given the database by hand, and either may
    // be missing.
    if (m_syncServer)
        m_syncServer->setDatabase(master);
    if (m_cloudSyncController)
        m_cloudSyncController->setDatabase(master);
}

void MainWindowQMLIntegrated::cleanUpDatabaseRequested()
{
    std::unique_ptr<DBHandler> handler(new DBHandler(nullptr));
    // A failed repair is only logged; the inbox is shown and the library reloaded either way.
    if (!handler->cleanUpDatabase(AppContext::instance().database()))
        qCWarning(lcUiMainwindow).noquote() << "the task tree could not be repaired:" << handler->lastError();
    showInboxAfterMaintenance();
}

void MainWindowQMLIntegrated::resetAllTablesRequested()
{
    std::unique_ptr<DBHandler> handler(new DBHandler(nullptr));
    // The tables are emptied without a question from this method. If some could not be, the log
    // says so and the window is refreshed all the same, as others may be empty by now.
    if (!handler->resetAllTables(AppContext::instance().database()))
        qCWarning(lcUiMainwindow).noquote() << "not every table could be emptied:" << handler->lastError();
    showInboxAfterMaintenance();
}

void MainWindowQMLIntegrated::showInboxAfterMaintenance()
{
    AIActionMapWidget *view = taskView();
    if (view) {
        // The timer's context covers only this controller, and the view could be deleted within
        // the 50 ms, so the guarded pointer is tested before use.
        QPointer<AIActionMapWidget> guarded(view);
        QTimer::singleShot(50, this, [guarded]() {
            if (guarded)
                guarded->dbConnectionDidChange();
        });
    }
    // Runs before the delayed call above, which waits for the event loop, and also when there is
    // no view.
    projectSelectionChanged(QStringLiteral("P"), ReservedUids::kInbox, QString());
    if (view) {
        // Maintenance can change what these three reserved projects hold, so their counters are
        // renewed explicitly.
        view->updateProjectCounterForUID(ReservedUids::kInbox);
        view->updateProjectCounterForUID(ReservedUids::kCompleted);
        view->updateProjectCounterForUID(ReservedUids::kTrash);
    }
}
