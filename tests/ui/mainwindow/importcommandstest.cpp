/*
 * Checks which list and library tab the main window shows after a mind map, MindManager or CSV
 * import. init() stores two projects, starts the window and shows one of them on tab 0, so a
 * change can be told from the starting state. Each data row scripts the importer's answer, calls
 * the command for its kind and compares the list and the tab.
 */
#include "mainwindowharness.h"

#include "io/xaimportmanager.h"
#include "model/tasks/actionmodel.h"
#include "support/projectbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QTest>

namespace {
const QString kImported = QStringLiteral("P IMPORTED");
const QString kNextStepsImportcommands = QStringLiteral("P BEFORE");

enum class FileImport {
    MindMap,
    MindManager,
    CSV
};
} // namespace
// Lets the data columns and QFETCH carry the enum. The macro has to stand at global scope, hence
// after the anonymous namespace.
Q_DECLARE_METATYPE(FileImport)

// The file imports of the main window: what is shown after the importer
// answered with a new project, or with nothing.
class ImportCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileImport_data();
    void fileImport();

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void ImportCommandsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    // Both projects are inserted between opening the library and starting the window, so they are
    // already stored when it starts.
    QVERIFY(ProjectBuilder(m_harness->library().database().db(), kImported).name(QStringLiteral("Imported")).insert());
    QVERIFY(ProjectBuilder(m_harness->library().database().db(), kNextStepsImportcommands).name(QStringLiteral("Before")).insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_controller->projectSelectionChanged(QStringLiteral("P"), kNextStepsImportcommands);
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), kNextStepsImportcommands);
    // Set last, so that showing the project cannot change it afterwards. All rows but one expect
    // tab 1.
    m_controller->taskView()->selectLibraryTab(0);
}

void ImportCommandsTest::cleanup()
{
    m_harness.reset();
}

void ImportCommandsTest::fileImport_data()
{
    QTest::addColumn<FileImport>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tab");
    // A cancelled CSV import leaves project and tab untouched, whereas the cancelled map imports
    // below end in the inbox on tab 1.
    QTest::newRow("csv cancelled") << FileImport::CSV << QString() << "csv" << kNextStepsImportcommands << 0;
    QTest::newRow("csv") << FileImport::CSV << kImported << "csv" << kImported << 1;
    QTest::newRow("mm cancelled") << FileImport::MindMap << QString() << "mm" << QStringLiteral("GLOBAL INBOX") << 1;
    QTest::newRow("mm") << FileImport::MindMap << kImported << "mm" << kImported << 1;
    QTest::newRow("mmap cancelled") << FileImport::MindManager << QString() << "mmap" << QStringLiteral("GLOBAL INBOX")
                                    << 1;
    QTest::newRow("mmap") << FileImport::MindManager << kImported << "mmap" << kImported << 1;
}

void ImportCommandsTest::fileImport()
{
    QFETCH(FileImport, kind);
    QFETCH(QString, answer);
    QFETCH(QString, started);
    QFETCH(QString, shown);
    QFETCH(int, tab);
    XAImportManager *importer = m_controller->importManager();
    QVERIFY(importer);
    // Has to be set before the command runs; an empty uid plays the cancelled import.
    importer->setScriptedProjectUID(answer);
    switch (kind) {
    case FileImport::MindMap:
        m_controller->importMindMap();
        break;
    case FileImport::MindManager:
        m_controller->importMindManagerMap();
        break;
    case FileImport::CSV:
        m_controller->importTaskListCSV();
        break;
    }
    // A list of one entry demands that the right kind of import was started, and only once.
    QCOMPARE(importer->startedImports(), QStringList{started});
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), shown);
    QCOMPARE(m_controller->taskView()->libraryTab(), tab);
}

KESTRUNE_TEST(ImportCommandsTest)
#include "importcommandstest.moc"
