// The guided tour: the tutorial window, the tour that walks through the lists
// with a wait between steps, and the screenshots it saves.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "core/clock.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/logging.h"
#include "ui/panels/templatemodel.h"
#include "ui/panels/xatutorialmanager.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>

XATutorialManager *MainWindowQMLIntegrated::tutorialManager()
{
    if (!m_tutorialManager) {
        m_tutorialManager = new XATutorialManager(nullptr);
        m_tutorialManager->setPrivateCloudSyncController(m_cloudSyncController);
        wire(QStringLiteral("tutorial manager"), m_tutorialManager, SIGNAL(tutorialEntriesCreated()),
             QStringLiteral("this controller"), this, SLOT(reloadAfterSync()));
    }
    return m_tutorialManager;
}

void MainWindowQMLIntegrated::createTutorial()
{
    noteCall("createTutorial");
    if (!XATutorialManager::writesEntries())
        showNotYetNotice(tr("Creating the tutorial entries is not available yet."));
    tutorialManager()->createDatabaseEntries(0);
}

void MainWindowQMLIntegrated::showTutorial()
{
    noteCall("showTutorial");
    tutorialManager()->openTutorial(0);
}

QString MainWindowQMLIntegrated::tourFolderName(const QDateTime &start, const QString &locale)
{
    return QStringLiteral("tour_") + start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral("_ME_")
           + (locale.isEmpty() ? QStringLiteral("en") : locale);
}

void MainWindowQMLIntegrated::runTourRequested()
{
    noteCall("runTourRequested");
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;

    {
        // A handler of its own: the preset is written without announcing it.
        PreferencesHandler theme;
        theme.applyTheme(QStringLiteral("LightSingle"), false);
        QSettings().setValue(QStringLiteral("defaultThemeAppliedForVersion"), 5);
    }

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
                           + tourFolderName(Clock::now(), globalActiveLocale());
    // A folder that cannot be made only means pictures go missing.
    if (!QDir().mkpath(folder))
        qCWarning(lcUiMainwindow) << "the tour's picture folder could not be made";

    if (QObject *root = qmlRoot()) {
        root->setProperty("x", 200);
        root->setProperty("y", 200);
        root->setProperty("width", 1440);
        root->setProperty("height", 900);
    }
    // The pictures are taken at that size. The window system confirms a
    // resize a moment later, on a busy machine after more than the few
    // cycles each step waits: the tour waits for it, a while at most (a
    // smaller screen may never give the window that size).
    if (auto *window = qobject_cast<QQuickWindow *>(qmlRoot())) {
        QElapsedTimer waited;
        waited.start();
        while (window->size() != QSize(1440, 900) && waited.elapsed() < 10000) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    const bool tiny = xaTheme() && xaTheme()->runsOnTinyScreen();
    view->viewAsList(-1);
    view->selectLibraryTab(0);
    view->setProjectDockVisible(!tiny);
    view->hideTaskInspector();
    waitForProcessing(3);

    view->addProjectFromTemplate();
    saveScreenshot(QStringLiteral("05_ProjectFromTemplate"), folder);

    view->hideProjectFromTemplatePicker();
    {
        TemplateModel templates;
        const QString file = templates.data(templates.index(0, TemplateModel::TemplateColumn),
                                            TemplateModel::TemplateRole)
                                 .toString();
        if (!file.isEmpty())
            view->importProjectFromIncludedTemplateRequested(file);
    }
    waitForProcessing(3);

    QString projectA;
    QString projectB;
    if (ProjectListModel *library = view->projectModel()) {
        const auto uidOfRow = [library](int row) {
            return library->data(library->index(row, 0), library->roleNames().key("uid", -1)).toString();
        };
        projectA = uidOfRow(1);
        projectB = uidOfRow(2);
    }

    view->selectLibraryTab(1);
    goToUID(projectB, QString(), false);
    view->viewAsList(-1);
    waitForProcessing(3);

    if (ActionModel *model = m_taskList->model())
        view->selectIndex(model->index(1, 0));
    view->hideTaskInspector();
    waitForProcessing(3);
    saveScreenshot(QStringLiteral("01_TaskTree"), folder);

    view->showTaskInspector();
    waitForProcessing(3);
    saveScreenshot(QStringLiteral("06_TaskInspector"), folder);

    view->setProjectDockVisible(false);
    view->hideTaskInspector();
    goToUID(projectA, QString(), false);
    view->viewAsKanban(-1);
    waitForProcessing(3);
    saveScreenshot(QStringLiteral("03_KanbanView"), folder);

    view->selectLibraryTab(0);
    goToUID(ReservedUids::kToday, QString(), false);
    view->setProjectDockVisible(false);
    view->setPickerbarExpanded(false);
    view->showTaskInspector();

    const QStringList names{tr("Pick up Beamer"), tr("Meeting with %1").arg(tr("Eric")), tr("Prepare Tax Review")};
    QStringList samples;
    for (const QString &name : names) {
        const QString uid = m_taskList->addNewItem(0, 0, false, QString(), true);
        samples.append(uid);
        // The list is rebuilt after each addition: the task is looked up in
        // the model shown now.
        ActionModel *model = m_taskList->model();
        const QModelIndex index = model && !uid.isEmpty() ? model->indexForUID(uid, QString()) : QModelIndex();
        if (index.isValid())
            model->setData(index.sibling(index.row(), 0), name, Qt::EditRole);
    }

    waitForProcessing(2);
    if (samples.size() > 1)
        view->selectItemByUID(samples.at(1), false);
    saveScreenshot(QStringLiteral("08_NextSteps"), folder);

    view->setPickerbarExpanded(true);
    waitForProcessing(2);
    saveScreenshot(QStringLiteral("08_NextSteps_Calendar"), folder);

    for (int sample = 0; sample < 2 && sample < samples.size(); ++sample) {
        ActionModel *model = m_taskList->model();
        const QModelIndex index = model ? model->indexForUID(samples.at(sample), QString()) : QModelIndex();
        if (index.isValid())
            view->completeItemAtIndex(index, false);
    }

    view->revealFolder(folder);
}

void MainWindowQMLIntegrated::setTourCycleMilliseconds(int milliseconds)
{
    m_tourCycleMilliseconds = qMax(0, milliseconds);
}

void MainWindowQMLIntegrated::waitForProcessing(int cycles)
{
    QCoreApplication::processEvents();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // The event loop keeps running while the tour waits, so the window
        // can finish drawing what the last step changed.
        QEventLoop loop;
        QTimer::singleShot(m_tourCycleMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents();
    }
}

void MainWindowQMLIntegrated::saveScreenshot(const QString &filename, const QString &path)
{
    waitForProcessing(3);
    auto *window = qobject_cast<QQuickWindow *>(qmlRoot());
    if (!window)
        return;
    const QImage picture = window->grabWindow();
    QFile file(path + QLatin1Char('/') + filename + QStringLiteral(".png"));
    // A folder that does not exist gets nothing, and no file is made there.
    if (!QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    picture.save(&file, "PNG");
}
