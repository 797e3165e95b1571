// The view's core: the scroll hook that closes the pickers and the context
// menu, the history counters, the picker bars' lists, the database switch,
// and the constants the QML shows.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/librarydock.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/noteattachments.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xatheme.h"
#include "core/urlopener.h"
#include "data/projecttemplateimporter.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/taskview/logging.h"

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

using TaskViewPrivate::intSetting;

namespace names = QmlNames::TaskView;

// A fixed answer, not a query of the running system: callers get this string wherever the program
// runs.
QString TaskViewDisplayFace::platform() const
{
    return QStringLiteral("osx");
}

// Returned by value, so a list taken before clearRecordedCalls keeps its entries.
QStringList TaskViewDisplayFace::recordedCalls() const
{
    return m_recordedCalls;
}

// Empties both logs together, although recordedCalls hands out only the first of them.
void TaskViewDisplayFace::clearRecordedCalls()
{
    m_recordedCalls.clear();
    m_operationLog.clear();
}

QItemSelectionModel *TaskViewDisplayFace::shownSelectionModel() const
{
    return self().m_interaction->selectionModelForCurrentPanel();
}


int TaskViewDisplayFace::sceneBuildCount() const
{
    return m_sceneBuildCount;
}


int TaskViewDisplayFace::prevHistoryCount() const
{
    return m_prevHistoryCount;
}

int TaskViewDisplayFace::nextHistoryCount() const
{
    return m_nextHistoryCount;
}

// The member is the lasting value and the top bar holds a pushed copy. Without a top bar in the
// scene the count is still kept, but nothing here hands it to a bar that appears later.
void TaskViewDisplayFace::setPrevHistoryCount(int count)
{
    m_prevHistoryCount = count;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::historyCount, count);
}

// Works like setPrevHistoryCount, but writes the forward property of the same top bar item.
void TaskViewDisplayFace::setNextHistoryCount(int count)
{
    m_nextHistoryCount = count;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::forwardHistoryCount, count);
}


void TaskViewDisplayFace::initPickerBarList()
{
    self().replaceBars();
}

CalendarBarList *TaskViewDisplayFace::calendarBarList() const
{
    return m_calendarBar;
}

CalendarBarList *TaskViewDisplayFace::durationBarList() const
{
    return m_durationBar;
}


// Switches each library model that exists to the new database and creates those that do not. The
// table holds the addresses of the members, so assigning through it fills the member itself and
// the next call finds the model there.
void TaskViewDisplayFace::changeDB(QSqlDatabase db)
{
    // The three library models of the sidebar, made on first use.
    struct Library
    {
        QPointer<ProjectListModel> *model;
        int type;
    };
    const Library libraries[] = {{&m_focusModel, ProjectListModel::LibraryModel},
                                 {&m_projectModel, ProjectListModel::ProjectsModel},
                                 {&m_contextModel, ProjectListModel::ContextsModel}};
    for (const Library &library : libraries) {
        // A QPointer turns null when its model is destroyed, so such a model is built anew here.
        if (*library.model) {
            (*library.model)->changeDB(db, true);
            // An existing model gets only the database. Load options, authentication level and
            // sync controller are handed over at creation alone.
            continue;
        }
        *library.model = new ProjectListModel(db, self().m_library->loadOptions(library.type), self().m_library->authenticationLevel,
                                              library.type, QString(), this);
        (*library.model)->setPrivateCloudSyncController(m_privateCloudSyncController);
    }
}

// A plain flag, not a counter: one enableAutoReload undoes any number of calls to this.
void TaskViewDisplayFace::disableAutoReload()
{
    m_autoReload = false;
}

void TaskViewDisplayFace::enableAutoReload()
{
    m_autoReload = true;
}

// ---- Scrolling closes the pickers and the context menu ------------------

void TaskViewDisplayFace::scrollBarMoved(int value)
{
    // Only the fact that the bar moved matters, not where it went.
    Q_UNUSED(value)
    closeAllPickers(nullptr, false);
    // Needed as a separate call, because closeAllPickers was told to leave the context menu alone.
    // Its null first argument also means that a running edit is not ended, while pending notes are
    // still saved.
    hideContextMenu();
    revealLateNodes();
}

// ---- The current task ---------------------------------------------------

void TaskViewDisplayFace::currentListNeedsRecount()
{
    // With no current task the index is invalid, its sibling too, and the UID comes out empty; the
    // signal is sent all the same.
    const QModelIndex index = currentIndex();
    const QString uid =
        index.sibling(index.row(), ActionModel::UidColumn).data(Qt::DisplayRole).toString();
    emit itemCountInListChanged(uid, QString());
}

// ---- Constants for the QML ----------------------------------------------

QString TaskViewDisplayFace::getFullVersionString() const
{
    // Follows the name and version set on the application object, unlike getFullAppName, which is
    // built from literals.
    return QCoreApplication::applicationName() + QLatin1Char(' ')
           + QCoreApplication::applicationVersion();
}

QString TaskViewDisplayFace::getFullAppName() const
{
    return QStringLiteral("Kestrune:Me") + QLatin1Char(' ') + QStringLiteral("4");
}

QString TaskViewDisplayFace::getAppSignatureColorCode() const
{
    return QStringLiteral("#3e84d4");
}

// While this is true, saveCachedUpdate returns early and the notes stay pending, so whoever sets
// it must clear it again.
void TaskViewDisplayFace::setMapReloadIsRunning(bool running)
{
    _mapReloadIsRunning = running;
}

// Reads the same flag that closeAllPickers tests before it saves notes.
bool TaskViewDisplayFace::hasPendingTaskComment() const
{
    return self().m_notes->taskCommentPending;
}

bool TaskViewDisplayFace::hasPendingListComment() const
{
    return self().m_notes->listCommentPending;
}

AICloudLoginInspectorHandler *TaskViewDisplayFace::cloudLoginHandler() const
{
    return _cloudLoginHandler;
}
