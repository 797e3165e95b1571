/*
 * Opens the template picker through the view's own command, works it with pointer and keys, and
 * compares the picker's signals with the number of project rows before and after. The first init
 * builds database, scene and view, and later cases reuse them as long as the cases pass; after a
 * failure cleanup drops the set and the next init builds another. Settings and the user's template
 * folder are cleared around every case. Cases that need user files write them before they open the
 * picker.
 */
#include "data/xadbhelper.h"
#include "support/kitchenfixture.h"
#include "support/rowbuilder.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/templatemodel.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The template picker of the program's main window, opened by the task
// view's "new project from template" command and used with the real pointer
// and keyboard: it lists the built-in templates of the interface language and
// the user's own template files, and the chosen one becomes new projects.
class TemplatePickerScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void listsTheBuiltInTemplates();
    void chosenTemplateBecomesProjects_data();
    void chosenTemplateBecomesProjects();
    void leavingCreatesNothing_data();
    void leavingCreatesNothing();
    void userTemplates_data();
    void userTemplates();
    void brokenUserTemplateSaysSoAndAddsNothing();
    void onlineTabOffersNothing();

private:
    // The kitchen database and the program's scene with the view, made once
    // for the cases: each case opens the picker, which starts from its first
    // tab and row. A failed case leaves a fresh set to the next.
    void setUp();
    void tearDown();
    QQuickItem *item(const QString &name) const;
    // The picker as the command opens it, with its rows built; null when it
    // did not come up.
    QQuickItem *openPicker();
    bool click(QQuickItem *target) const;
    bool click(const QString &name) const { return click(item(name)); }
    int projects() const { return RowBuilder::countRows(m_database->db(), QStringLiteral("aiprojects")); }
    // The user's template folder with these files, each a copy of the first
    // built-in template unless its name says it is not one.
    void makeUserFolder(const QStringList &files) const;

    // Declared ahead of the other owners and therefore destroyed last, after the view and the
    // engine that work with its data.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_mainWindow;
    // Created on m_mainWindow and not deleted directly; tearDown clears the pointer as soon as
    // that object is gone.
    AIActionMapWidget *m_view = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Also the sign that the fixture exists: init builds everything when this is null.
    QQuickWindow *m_window = nullptr;
};

void TemplatePickerScreenTest::init()
{
    // Reset ahead of the branch below, so a new fixture and a reused one start from the same empty
    // settings and without a user folder.
    QSettings().clear();
    QDir(XADBHelper::getUDFTemplatePath()).removeRecursively();
    if (!m_window) {
        setUp();
        return;
    }
    // What the case before left open is closed, and the keys are the
    // window's.
    m_view->hideProjectFromTemplatePicker();
    // A picker that was never created counts as closed. One that exists gets time to hide, because
    // QTRY_VERIFY keeps the event loop running while it waits.
    QQuickItem *picker = item(QStringLiteral("applicationTemplatePicker_"));
    QTRY_VERIFY(!picker || !picker->isVisible());
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void TemplatePickerScreenTest::setUp()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // A fixed moment instead of the clock keeps the kitchen data the same on whatever day the
    // tests run.
    const QString failure = populate(m_database->db(), QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    // Without a window the method ends here, before a view is made. As init tests m_window, the
    // next case then starts the whole set-up again.
    QVERIFY(m_window);
    m_mainWindow = std::make_unique<QObject>();
    m_view = new AIActionMapWidget(m_mainWindow.get());
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->reloadLibrary();
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void TemplatePickerScreenTest::cleanup()
{
    // Qt Test runs cleanup after each data row as well, so a failing row costs the next row a
    // rebuild, while passing rows go on sharing the fixture.
    if (QTest::currentTestFailed())
        tearDown();
    QDir(XADBHelper::getUDFTemplatePath()).removeRecursively();
    QSettings().clear();
}

void TemplatePickerScreenTest::cleanupTestCase()
{
    // Passing cases leave the fixture standing, so it is dropped here. If the last case failed,
    // tearDown has run already and the second call finds only null pointers.
    tearDown();
}

void TemplatePickerScreenTest::tearDown()
{
    // The view goes first, since it was handed the engine and the window; the database goes last,
    // since both used it. Each raw pointer is cleared right after the object it depends on.
    m_mainWindow.reset();
    m_view = nullptr;
    m_engine.reset();
    m_window = nullptr;
    m_database.reset();
}

QQuickItem *TemplatePickerScreenTest::item(const QString &name) const
{
    // The dialogs of the window have buttons of the same names: the
    // picker's own come first.
    QQuickItem *picker = kestrune::test::findItem(m_window->contentItem(), QStringLiteral("applicationTemplatePicker_"));
    if (QQuickItem *own = kestrune::test::findItem(picker, name))
        return own;
    // Reached when the picker has no such item or is not there yet, so a result from here may
    // belong to another part of the window.
    return kestrune::test::findItem(m_window->contentItem(), name);
}

QQuickItem *TemplatePickerScreenTest::openPicker()
{
    m_view->addProjectFromTemplate();
    // The command's return does not mean that the picker can be used. The wait looks it up anew on
    // each pass and ends when it is visible, has its model and has built its first row; without
    // the row test a case could ask for a row too early. When Qt's default waiting time runs out,
    // the caller gets null.
    if (!QTest::qWaitFor([this] {
            QQuickItem *picker = item(QStringLiteral("applicationTemplatePicker_"));
            return picker && picker->isVisible() && picker->property("templateModel").value<QObject *>()
                   && item(QStringLiteral("templateRow_0"));
        }))
        return nullptr;
    // A frame that cannot be grabbed counts as a failure to open, so callers have a single null to
    // test for.
    QQuickItem *picker = item(QStringLiteral("applicationTemplatePicker_"));
    // The pointer finds the rows where they are drawn.
    return kestrune::test::grabFrame(m_window).isNull() ? nullptr : picker;
}

bool TemplatePickerScreenTest::click(QQuickItem *target) const
{
    // A missing or hidden target gives false, so callers can put lookup and click into one
    // QVERIFY.
    if (!target || !target->isVisible())
        return false;
    // The centre in window coordinates: an unscaled row of 200 by 40 with its corner at (100, 80)
    // is clicked at (200, 100).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return kestrune::test::clickWithPointer(m_window, centre.toPoint());
}

void TemplatePickerScreenTest::makeUserFolder(const QStringList &files) const
{
    const QString folder = XADBHelper::getUDFTemplatePath();
    QVERIFY(QDir().mkpath(folder));
    const TemplateModel templates;
    // The file name comes from row 0 of the model, so the copies follow the model if another
    // template becomes the first.
    const QString builtIn = QStringLiteral(":/QMLUI/Templates/en/Projects/")
                            + templates.index(0, TemplateModel::TemplateColumn).data().toString();
    for (const QString &name : files) {
        const QString path = folder + QLatin1Char('/') + name;
        // The prefix alone decides the content. Mine.otb and notes.txt both get real template
        // data, so the list can leave notes.txt out only because of its name.
        if (name.startsWith(QLatin1String("broken"))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is no template");
        } else {
            // QFile::copy refuses to overwrite, so this relies on init having removed the folder
            // and on the names in the list being different.
            QVERIFY2(QFile::copy(builtIn, path), qPrintable(builtIn));
            // The copy takes over the read-only permissions of the Qt resource; with the write bit
            // it is like a file the user made.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        }
    }
}

void TemplatePickerScreenTest::listsTheBuiltInTemplates()
{
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    const TemplateModel templates;
    // The picker's rows are compared below with this separate model, index by index. The fixed
    // count keeps that loop from passing on an empty model.
    QCOMPARE(templates.rowCount(), 4);
    // The checks below judge this one frame, so nothing between here and the end may change the
    // picture.
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("templatepicker-included.png"));
    for (const char *name : {"templateBrowserTitle", "templateTabIncluded", "templateTabUserDefined", "templateTabOnline",
                             "confirmButton", "cancelButton"}) {
        QQuickItem *shown = item(QLatin1String(name));
        QVERIFY2(shown, name);
        // shownProblem answers with a description, empty when there is nothing to report.
        // Comparing it with an empty string brings the description into the failure message.
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, shown), QString());
    }
    QCOMPARE(item(QStringLiteral("templateBrowserTitle"))->property("text").toString(), QStringLiteral("Select Template"));
    for (int row = 0; row < templates.rowCount(); ++row) {
        QQuickItem *rowItem = item(QStringLiteral("templateRow_%1").arg(row));
        QVERIFY(rowItem);
        // Searched inside the row, because the title and the picture have the same object names in
        // every row.
        QQuickItem *title = kestrune::test::findItem(rowItem, QStringLiteral("templateTitle"));
        QQuickItem *picture = kestrune::test::findItem(rowItem, QStringLiteral("templatePicture"));
        QVERIFY(title && picture);
        QCOMPARE(title->property("text").toString(), templates.index(row, TemplateModel::TitleColumn).data().toString());
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, title), QString());
        // The lists name no picture of their own: the template artwork shows.
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, picture), QString());
    }
}

void TemplatePickerScreenTest::chosenTemplateBecomesProjects_data()
{
    QTest::addColumn<int>("row");
    // A small script: a leading "click" selects the row first, "keys " is followed by the keys to
    // press, and "double click" stands alone. After a click, "return" at the end presses Return
    // and anything else uses the Create button.
    QTest::addColumn<QString>("how");
    QTest::newRow("the first, as offered, with Create") << 0 << "create";
    QTest::newRow("a clicked one with Create") << 2 << "click create";
    QTest::newRow("a clicked one with Return") << 1 << "click return";
    QTest::newRow("a double-clicked one") << 3 << "double click";
    QTest::newRow("two rows down by the keys") << 2 << "keys Down Down Return";
    // With rows 0 to 3 the five Downs go 1, 2, 3, 3, 3 and Up leads to 2. If the selection wrapped
    // round, they would end on 1 and Up on 0, so the expected row tells the two apart.
    QTest::newRow("the keys stop at the last row") << 2 << "keys Down Down Down Down Down Up Return";
}

void TemplatePickerScreenTest::chosenTemplateBecomesProjects()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    // The signal is declared in QML and unknown to the C++ type, so the spy has to name it by its
    // text form.
    QSignalSpy chosen(picker, SIGNAL(createFromIncludedTemplate(QString)));
    const int before = projects();
    QQuickItem *rowItem = item(QStringLiteral("templateRow_%1").arg(row));
    QVERIFY(rowItem);
    // True for "click create" and "click return". "double click" begins otherwise, so its pair of
    // clicks is not preceded by a third.
    if (how.startsWith(QLatin1String("click")))
        QVERIFY(click(rowItem));
    if (how.startsWith(QLatin1String("keys "))) {
        // mid(5) cuts off "keys " with its space: "keys Down Down Return" leaves Down, Down and
        // Return, pressed in that order.
        QVERIFY(kestrune::test::pressKeys(m_window, how.mid(5).split(QLatin1Char(' '))));
    } else if (how == QLatin1String("double click")) {
        // Both clicks in one go: the server's event times make them one
        // double click however busy the machine is.
        const QPoint centre = rowItem->mapToScene(QPointF(rowItem->width() / 2, rowItem->height() / 2)).toPoint();
        // The clicks wait until the pointer has arrived (--sync), and --window makes the
        // coordinates relative to the window, as the scene's are. The two clicks are 60 ms apart;
        // an exit code other than 0 fails the case.
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                          QString::number(m_window->winId()), QString::number(centre.x()),
                                          QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                          QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("60"),
                                          QStringLiteral("1")}),
                 0);
    } else if (how.endsWith(QLatin1String("return")))
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    else
        QVERIFY(click(QStringLiteral("confirmButton")));

    // Only the signal is waited for. By the time it is seen, the picker must be hidden and the
    // projects stored, as the checks below look just once.
    QTRY_COMPARE(chosen.count(), 1);
    const TemplateModel templates;
    QCOMPARE(chosen.at(0).at(0).toString(), templates.index(row, TemplateModel::TemplateColumn).data().toString());
    QVERIFY(!picker->isVisible());
    // Any growth passes, since the number of projects a template brings is not fixed here.
    QVERIFY2(projects() > before, qPrintable(QStringLiteral("%1 projects before, %2 after").arg(before).arg(projects())));
}

void TemplatePickerScreenTest::leavingCreatesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape key") << true;
}

void TemplatePickerScreenTest::leavingCreatesNothing()
{
    QFETCH(bool, escape);
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    QSignalSpy cancelled(picker, SIGNAL(cancel()));
    QSignalSpy chosen(picker, SIGNAL(createFromIncludedTemplate(QString)));
    const int before = projects();
    // A row is selected first, so that leaving has a choice to throw away.
    QVERIFY(click(QStringLiteral("templateRow_1")));
    if (escape)
        QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Escape")}));
    else
        QVERIFY(click(QStringLiteral("cancelButton")));
    // Hiding is the event to wait for; by then cancel must have come exactly once and the project
    // count must be unchanged.
    QTRY_VERIFY(!picker->isVisible());
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(projects(), before);
}

void TemplatePickerScreenTest::userTemplates_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("files");
    // Whether Mine.otb should appear. An empty folder and a missing one are both false: they show
    // the same message and differ only in userDefinedTemplatesFolderExists.
    QTest::addColumn<bool>("listed");
    // Empty: Mine.otb is clicked and created with Create.
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("template files, other files left out")
        << true << QStringList{"Mine.otb", "notes.txt"} << true << QStringList();
    // The first Down takes the first file, the second the next by name.
    QTest::newRow("chosen by the keys") << true << QStringList{"Alpha.otb", "Mine.otb", "Zoo.otb"} << true
                                        << QStringList{"Down", "Down", "Return"};
    QTest::newRow("empty folder") << true << QStringList() << false << QStringList();
    QTest::newRow("no folder") << false << QStringList() << false << QStringList();
}

void TemplatePickerScreenTest::userTemplates()
{
    QFETCH(bool, folder);
    QFETCH(QStringList, files);
    QFETCH(bool, listed);
    QFETCH(QStringList, keys);
    // Made before the picker opens, because the picker is asked right afterwards whether the
    // folder exists. Without this call there is none, as init removed it.
    if (folder)
        makeUserFolder(files);
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    QCOMPARE(picker->property("userDefinedTemplatesFolderExists").toBool(), folder);
    QVERIFY(click(QStringLiteral("templateTabUserDefined")));
    // The message item exists with and without files, so only its visibility tells the two
    // situations apart.
    QQuickItem *empty = item(QStringLiteral("templateUserEmpty"));
    QVERIFY(empty);
    if (!listed) {
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->property("text").toString(), QStringLiteral("No User Defined Templates available."));
        const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("templatepicker-user-empty.png"));
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, empty), QString());
        // Create has nothing to use: the picker stays.
        QVERIFY(click(QStringLiteral("confirmButton")));
        QVERIFY(picker->isVisible());
        return;
    }
    // Waiting for Mine.otb first gives the next check its meaning: the list is filled by then, so
    // a missing notes.txt was left out and is not merely late.
    QTRY_VERIFY(item(QStringLiteral("templateFile_Mine.otb")));
    QVERIFY(!item(QStringLiteral("templateFile_notes.txt")));
    QVERIFY(!empty->isVisible());
    QSignalSpy chosen(picker, SIGNAL(createFromUDFTemplate(QString)));
    const int before = projects();
    // With keys no file is clicked: Down goes to Alpha.otb, the second Down to Mine.otb, and
    // Return creates. Zoo.otb follows in the list, so one step too many would show as a wrong
    // path.
    if (keys.isEmpty()) {
        QVERIFY(click(QStringLiteral("templateFile_Mine.otb")));
        QVERIFY(click(QStringLiteral("confirmButton")));
    } else
        QVERIFY(kestrune::test::pressKeys(m_window, keys));
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(QUrl(chosen.at(0).at(0).toString()).toLocalFile(),
             XADBHelper::getUDFTemplatePath() + QStringLiteral("/Mine.otb"));
    QVERIFY(!picker->isVisible());
    QVERIFY(projects() > before);
}

void TemplatePickerScreenTest::brokenUserTemplateSaysSoAndAddsNothing()
{
    makeUserFolder({QStringLiteral("broken.otb")});
    // Set up before the failing attempt, so that the message it raises is found in questions()
    // afterwards.
    ScriptedDialogs dialogs;
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    const int before = projects();
    QVERIFY(click(QStringLiteral("templateTabUserDefined")));
    QTRY_VERIFY(item(QStringLiteral("templateFile_broken.otb")));
    QVERIFY(click(QStringLiteral("templateFile_broken.otb")));
    QVERIFY(click(QStringLiteral("confirmButton")));
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("Add Project from Template failed"));
    QCOMPARE(projects(), before);
    // The failed attempt must leave the user's own file in place.
    QVERIFY(QFile::exists(XADBHelper::getUDFTemplatePath() + QStringLiteral("/broken.otb")));
}

void TemplatePickerScreenTest::onlineTabOffersNothing()
{
    QQuickItem *picker = openPicker();
    QVERIFY(picker);
    QSignalSpy chosen(picker, SIGNAL(createFromIncludedTemplate(QString)));
    QVERIFY(click(QStringLiteral("templateTabOnline")));
    QQuickItem *message = item(QStringLiteral("templateOnlineEmpty"));
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(), QStringLiteral("No Online Templates available."));
    QVERIFY(!item(QStringLiteral("templateIncludedList"))->isVisible());
    // The picker opened with the first built-in template selected, so this click would create
    // projects if the choice in the hidden list still counted.
    QVERIFY(click(QStringLiteral("confirmButton")));
    QVERIFY(picker->isVisible());
    QCOMPARE(chosen.count(), 0);
}

KESTRUNE_TEST(TemplatePickerScreenTest)
#include "templatepickerscreentest.moc"
