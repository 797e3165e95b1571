/*
 * Exercises template export, template import and folder opening on a live AIActionMapWidget that
 * is wired to a loaded QML scene. Tests choose what is selected by writing properties on a QML
 * item, call the widget directly, and then compare the template folder, the database rows, the
 * recorded dialogs and the URLs caught by a fake opener. Settings and the template folder outlive
 * a single test, so both are wiped before and after each one. Dialog answers have to be queued
 * before the call that opens the dialog.
 */
#include "taskviewscene.h"

#include "core/clock.h"
#include "data/xadbhelper.h"
#include "support/fakeurlopener.h"
#include "support/kitchenfixture.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/templatemodel.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// Projects saved as templates under clean, unique names, projects made
// from templates, and folders handed to the desktop.
class LibraryTemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cleanNames_data();
    void cleanNames();
    void sameNameTwiceGetsANumber();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void onlyProjectsAreExported_data();
    void onlyProjectsAreExported();
    void cancellingWritesNothing();
    void builtInTemplateMakesNewProjects();
    void badTemplatesChangeNothing();
    void revealingCreatesTheFolder();
    void folderUrlsKeepSpacesAndHashes();

private:
    QSqlDatabase db() const { return m_database->db(); }
    QQuickItem *item(const char *name) const { return TaskViewScene::find(m_window, name); }
    void selectInLibrary(int tab, const QString &uid);
    QStringList templateFiles() const;
    int projectsNamed(const QString &name) const
    {
        return RowBuilder::countRows(db(), QStringLiteral("aiprojects"), QStringLiteral("name=?"), {name});
    }

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    // Owned by m_mainWindow through the QObject parent, so it must not be deleted on its own and
    // dangles once that owner is reset.
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void LibraryTemplatesTest::init()
{
    // Stored settings and template files persist between tests. Leftover files would shift the
    // numbered names that the export tests expect, and would break the test that needs the folder
    // to be absent.
    QSettings().clear();
    QDir(XADBHelper::getUDFTemplatePath()).removeRecursively();
    // The widget is not handed a database below, so the connection is registered under the main
    // connection name before the widget exists.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QString failure = populate(db(), Clock::now());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = extendForSelection(db(), Clock::now());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_mainWindow = std::make_unique<QObject>();
    m_view = new AIActionMapWidget(m_mainWindow.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    // A failed check returns from init at once, so the widget is never given a null window.
    QVERIFY(m_window);
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->reloadLibrary();
}

void LibraryTemplatesTest::cleanup()
{
    // The widget received raw pointers to the engine and the window, so it is destroyed before
    // them. The database goes last and stays open while the other two are torn down.
    m_mainWindow.reset();
    m_engine.reset();
    m_database.reset();
    QDir(XADBHelper::getUDFTemplatePath()).removeRecursively();
    QSettings().clear();
}

// The export takes no argument, so the selection reaches it only through these scene properties.
// Tab 1 is used with projects, tab 2 with a context and tab 0 with the inbox and review lists. The
// item has to exist, as the result of the lookup is dereferenced unchecked.
void LibraryTemplatesTest::selectInLibrary(int tab, const QString &uid)
{
    item("menu_content_")->setProperty("selectedTab", tab);
    item("menu_content_")->setProperty("selectedUID", uid);
}

// Sorting by name makes the list comparable as a whole. A missing folder gives an empty list too,
// so "no files" also holds when the folder was never created.
QStringList LibraryTemplatesTest::templateFiles() const
{
    return QDir(XADBHelper::getUDFTemplatePath()).entryList(QDir::Files, QDir::Name);
}

void LibraryTemplatesTest::cleanNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain") << QStringLiteral("Garden 2024-05-01 10-30") << QStringLiteral("Garden 2024-05-01 10-30");
    // Separators and leading dots are expected to go while the rest stays, so "../evil" becomes
    // "evil". "../" has nothing left after that and takes the fallback, just like an empty name.
    QTest::newRow("parent folder") << QStringLiteral("../evil") << QStringLiteral("evil");
    QTest::newRow("sub folder") << QStringLiteral("a/b") << QStringLiteral("ab");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("ab");
    QTest::newRow("hidden") << QStringLiteral("...x") << QStringLiteral("x");
    // Control characters are dropped, not replaced by spaces.
    QTest::newRow("control") << QStringLiteral("a\nb\tc") << QStringLiteral("abc");
    QTest::newRow("nothing left") << QStringLiteral("../") << QStringLiteral("fallback");
    QTest::newRow("empty") << QString() << QStringLiteral("fallback");
    QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    // The limit counts UTF-8 bytes, not characters: 150 umlauts of two bytes each are 300 bytes,
    // and cutting to 200 bytes leaves 100 of them. The row above keeps 200 one-byte letters.
    QTest::newRow("long umlauts") << QString(150, QChar(0x00e4)) << QString(100, QChar(0x00e4));
}

void LibraryTemplatesTest::cleanNames()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(AIActionMapWidget::cleanTemplateName(name, QStringLiteral("fallback")), clean);
}

void LibraryTemplatesTest::sameNameTwiceGetsANumber()
{
    FakeUrlOpener opener;
    selectInLibrary(1, kProject);
    ScriptedDialogs dialogs;
    // One accepting answer per export is queued up front, all with the same text. The 1 accepts
    // the dialog; cancellingWritesNothing scripts a 0 instead.
    for (int i = 0; i < 3; ++i)
        dialogs.answer(1, QStringLiteral("Garden 2024-05-01 10-30"));
    for (int i = 0; i < 3; ++i)
        m_view->_exportSelectedProject();
    // The first export keeps the bare name, the second gets _0 and the third _1. The bare name
    // sorts first because "." comes before "_".
    QCOMPARE(templateFiles(), (QStringList{QStringLiteral("Garden 2024-05-01 10-30.otb"),
                                           QStringLiteral("Garden 2024-05-01 10-30_0.otb"),
                                           QStringLiteral("Garden 2024-05-01 10-30_1.otb")}));
    QCOMPARE(dialogs.questions().size(), 3);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Save Template"));
    // Only the start of the proposed name is compared, which leaves its ending free to differ
    // between runs.
    QVERIFY(dialogs.questions().at(0).value.startsWith(QStringLiteral("Kitchen renovation ")));
    // The folder is shown after every export.
    QCOMPARE(opener.openedUrls().size(), 3);
    QCOMPARE(opener.openedUrls().at(0), QUrl::fromLocalFile(XADBHelper::getUDFTemplatePath()));
}

void LibraryTemplatesTest::namesStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("parent folder") << QStringLiteral("../evil") << QStringLiteral("evil.otb");
    QTest::newRow("sub folder") << QStringLiteral("a/b") << QStringLiteral("ab.otb");
}

void LibraryTemplatesTest::namesStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    FakeUrlOpener opener;
    selectInLibrary(1, kProject);
    ScriptedDialogs dialogs;
    dialogs.answer(1, name);
    m_view->_exportSelectedProject();
    QCOMPARE(templateFiles(), QStringList{file});
    // The listing above sees only files inside the template folder, so a file that escaped to the
    // parent has to be looked for separately.
    QVERIFY(!QFileInfo::exists(XADBHelper::getUDFTemplatePath() + QStringLiteral("/../evil.otb")));
}

void LibraryTemplatesTest::onlyProjectsAreExported_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("selected");
    QTest::newRow("context") << 2 << kAlice;
    QTest::newRow("review list") << 0 << QStringLiteral("INTERNAL REVIEW TODAY");
    QTest::newRow("inbox") << 0 << QStringLiteral("GLOBAL INBOX");
    // The projects tab alone is not enough: with an empty UID there is nothing to export.
    QTest::newRow("nothing") << 1 << QString();
}

void LibraryTemplatesTest::onlyProjectsAreExported()
{
    QFETCH(int, tab);
    QFETCH(QString, selected);
    FakeUrlOpener opener;
    selectInLibrary(tab, selected);
    ScriptedDialogs dialogs;
    // If the export wrongly asked for a name, this answer would accept it, and the checks on the
    // dialog title and the files would then fail.
    dialogs.answer(1, QStringLiteral("x"));
    m_view->_exportSelectedProject();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Save as Template failed"));
    QVERIFY(templateFiles().isEmpty());
    QVERIFY(opener.openedUrls().isEmpty());
}

void LibraryTemplatesTest::cancellingWritesNothing()
{
    FakeUrlOpener opener;
    selectInLibrary(1, kProject);
    ScriptedDialogs dialogs({0});
    m_view->_exportSelectedProject();
    // The name prompt is the only dialog, so cancelling must not be followed by a failure message.
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY(templateFiles().isEmpty());
    QVERIFY(opener.openedUrls().isEmpty());
}

void LibraryTemplatesTest::builtInTemplateMakesNewProjects()
{
    TemplateModel templates;
    QVERIFY(templates.rowCount() > 0);
    // The file name comes from the model's first row, so the test does not depend on which
    // templates are included.
    const QString file = templates.index(0, TemplateModel::TemplateColumn).data().toString();
    QVERIFY(!file.isEmpty());
    // Starting on the context tab makes the switch to tab 1 after the import observable.
    selectInLibrary(2, kAlice);
    ScriptedDialogs dialogs;
    QSignalSpy reloaded(m_view, &AIActionMapWidget::reloadAfterImportRequested);
    const int before = RowBuilder::countRows(db(), QStringLiteral("aiprojects"));
    m_view->importProjectFromIncludedTemplateRequested(file);
    QCOMPARE(m_view->selectedLibraryTab(), 1);
    const int once = RowBuilder::countRows(db(), QStringLiteral("aiprojects"));
    QVERIFY(once > before);
    m_view->importProjectFromIncludedTemplateRequested(file);
    // The first import shows how many projects the template holds, and the second must add as many
    // again. With 2 rows before and 5 after the first import, the second has to reach 8.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiprojects")), before + 2 * (once - before));
    QVERIFY(dialogs.questions().isEmpty());
    // The same names under new UIDs.
    QSqlQuery names(db());
    // Distinct UIDs are counted per name, leaving out two projects that the import did not create.
    // Reused UIDs would give 1 for a name that occurs once in the template.
    QVERIFY(names.exec(QStringLiteral("select name, count(distinct uid) from aiprojects where uid not in "
                                      "('P KITCHEN','P GARDEN') group by name")));
    // Evenness is tested rather than exactly 2, because a template may hold the same name more
    // than once: two occurrences imported twice give 4.
    while (names.next())
        QCOMPARE(names.value(1).toInt() % 2, 0);
    // The reload request may arrive only once the event loop runs, so this waits for it. It also
    // passes if the signal has already been caught.
    QTRY_VERIFY(!reloaded.isEmpty());
}

void LibraryTemplatesTest::badTemplatesChangeNothing()
{
    QTemporaryDir dir;
    const QString notATemplate = dir.filePath(QStringLiteral("notes.otb"));
    QFile text(notATemplate);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("just some notes\n");
    // Closing flushes the text to disk, so the import reads real content that is not a template
    // instead of an empty file.
    text.close();
    const int before = RowBuilder::countRows(db(), QStringLiteral("aiprojects"));
    ScriptedDialogs dialogs;
    m_view->importProjectFromTemplateFileRequested(notATemplate);
    m_view->importProjectFromIncludedTemplateRequested(QStringLiteral("no-such-template.otb"));
    m_view->importProjectFromIncludedTemplateRequested(QString());
    // Three calls but two dialogs: the titles below show one for the file and one for the included
    // templates, so one of the last two calls has to stay silent.
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Add Project from Template failed"));
    QCOMPARE(dialogs.questions().at(1).windowTitle, QStringLiteral("Add Project from included Template failed"));
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiprojects")), before);
}

void LibraryTemplatesTest::revealingCreatesTheFolder()
{
    FakeUrlOpener opener;
    const QString folder = XADBHelper::getUDFTemplatePath();
    // Without this precondition, the directory check after the call would prove nothing.
    QVERIFY(!QFileInfo::exists(folder));
    m_view->revealTemplateFolder();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void LibraryTemplatesTest::folderUrlsKeepSpacesAndHashes()
{
    FakeUrlOpener opener;
    QTemporaryDir dir;
    // A "#" starts the fragment when a plain string is parsed as a URL, which would cut the path
    // short. Comparing the path converted back from the URL catches that, and a mangled space as
    // well.
    const QString folder = dir.filePath(QStringLiteral("my folder #1"));
    QVERIFY(QDir().mkpath(folder));
    m_view->revealFolder(folder);
    QCOMPARE(opener.openedUrls().size(), 1);
    const QUrl url = opener.openedUrls().at(0);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), folder);
    QVERIFY(url.toString(QUrl::FullyEncoded).startsWith(QStringLiteral("file:///")));
    m_view->openUrl(QStringLiteral("https://example.org/a b"));
    QCOMPARE(opener.openedUrls().at(1).host(), QStringLiteral("example.org"));
}

// The moc file is included below because a class with Q_OBJECT is defined in this .cpp and not in
// a header.
KESTRUNE_TEST(LibraryTemplatesTest)
#include "librarytemplatestest.moc"
