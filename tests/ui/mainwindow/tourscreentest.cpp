/*
 * Runs the guided tour and the commands around it against a real main window. For each test init()
 * starts a fresh window, shortens the tour's waits and fixes the clock, which makes the name of
 * the tour folder predictable. The tour test puts a red marker into the window, requests the
 * reset, waits until the folder is opened and then checks the pictures, the sample tasks and the
 * projects. cleanup() destroys the window, deletes the folders noted in m_folders and restores the
 * locale and the clock.
 */
#include "mainwindowharness.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "core/clock.h"
#include "support/fakeurlopener.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/templatemodel.h"
#include "ui/panels/xatutorialmanager.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {
// The tour folder is named after this time: 9:30 on 1 March 2026 becomes tour_2026-03-01_09-30-00,
// followed by the suffix for the language.
const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
// Given in the window's own coordinates. The tour test multiplies it by the device pixel ratio
// before it looks into a picture.
const QRect kMarker(40, 60, 120, 80);
} // namespace

// The guided tour on a real screen: after the confirmed reset it walks the
// views, writes one picture of the window per station into a new folder of
// the documents folder, leaves two of its three sample tasks completed and
// shows the folder. The waits are shortened; the window carries a marker so
// that the pictures can be checked for what they show.
class TourScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderName_data();
    void folderName();
    void templateList();
    void tutorialCommands();
    void unknownTemplateSaysSoAndAddsNothing();
    void tourWritesPicturesAndSamples_data();
    void tourWritesPicturesAndSamples();

private:
    QString completedOf(const QString &name) const;

    // Owns the running window. m_controller is borrowed from it: init() fetches it anew for each
    // test and nothing here deletes it.
    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
    QString m_previousLocale;
    // Noted before the tour starts, so that cleanup() also deletes the folder when a check ends
    // the test early.
    QStringList m_folders;
};

void TourScreenTest::init()
{
    // Read before a test sets its own locale, because cleanup() puts this value back.
    m_previousLocale = AppContext::instance().activeLocale();
    m_harness = std::make_unique<MainWindowHarness>();
    // An empty result counts as a successful start. With any other result init() ends here, and Qt
    // Test does not run the test function.
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // The tour counts its waits in cycles, so a wait of 10 cycles takes about 50 ms with this
    // setting.
    m_controller->setTourCycleMilliseconds(5);
    Clock::setFixed(kStart);
}

void TourScreenTest::cleanup()
{
    // The window goes first, while the locale and the fixed clock it ran with are still in place.
    m_harness.reset();
    for (const QString &folder : qAsConst(m_folders))
        QDir(folder).removeRecursively();
    m_folders.clear();
    AppContext::instance().setActiveLocale(m_previousLocale);
    Clock::reset();
}

// Gives the completion date of the one task with this name, or an empty text if the task is open.
// A failed query or an unknown name gives "<missing>", and a name found more than once gives
// "<twice>". Both markers begin with '<', which is how the tour test tells them from a date.
QString TourScreenTest::completedOf(const QString &name) const
{
    QSqlQuery query(m_harness->library().database().db());
    query.prepare(QStringLiteral("select completed_dt from aiitems where name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return QStringLiteral("<missing>");
    // Must be read before the next() below, which moves the query off this row.
    const QString completed = query.value(0).toString();
    return query.next() ? QStringLiteral("<twice>") : completed;
}

void TourScreenTest::folderName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    // Without a language the name must still end in a language code, and that is "en".
    QTest::newRow("no language") << QString() << "tour_2026-03-01_09-30-00_ME_en";
    QTest::newRow("german") << "de"
                            << "tour_2026-03-01_09-30-00_ME_de";
    QTest::newRow("french") << "fr"
                            << "tour_2026-03-01_09-30-00_ME_fr";
}

void TourScreenTest::folderName()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    // The function is static and takes its time as an argument, so neither the window nor the
    // fixed clock matters here. This time is local while kStart is UTC, and both are expected to
    // appear as 09-30-00.
    QCOMPARE(MainWindowQMLIntegrated::tourFolderName(QDateTime(QDate(2026, 3, 1), QTime(9, 30)), locale), name);
}

void TourScreenTest::templateList()
{
    TemplateModel templates;
    // Checks the model's general contract, such as valid indexes and parents, and reports a breach
    // as a failure of this test.
    QAbstractItemModelTester tester(&templates, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(templates.rowCount() > 0);
    QCOMPARE(templates.columnCount(), 5);
    const QString file = templates.data(templates.index(0, TemplateModel::TemplateColumn)).toString();
    QVERIFY2(file.endsWith(QLatin1String(".otb")), qPrintable(file));
    // The field's role gives the field from any column.
    QCOMPARE(templates.data(templates.index(0, 0), TemplateModel::TemplateRole).toString(), file);
    QCOMPARE(templates.roleNames().value(TemplateModel::TemplateRole), QByteArray("template"));
    // A list that breaks off in the middle must give no entries at all, not the part read so far.
    QVERIFY(TemplateModel::parseTemplateList(QStringLiteral("<plist><array><dict>")).isEmpty());
}

void TourScreenTest::tutorialCommands()
{
    XATutorialManager *tutorial = m_controller->tutorialManager();
    QVERIFY(tutorial);
    FakeUrlOpener opener;
    m_controller->showTutorial();
    QCOMPARE(opener.openedUrls().size(), 1);
    // Only the path is compared, so the test does not depend on the host or the query.
    QCOMPARE(opener.openedUrls().first().path(), QStringLiteral("/support.php"));
    m_controller->createTutorial();
    // Comparing the whole list also fails if the command leaves a second request.
    QCOMPARE(tutorial->requests(), QStringList{QStringLiteral("createDatabaseEntries")});
}

void TourScreenTest::unknownTemplateSaysSoAndAddsNothing()
{
    QSqlQuery query(m_harness->library().database().db());
    const auto projects = [&query]() {
        return query.exec(QStringLiteral("select count(*) from aiprojects")) && query.next() ? query.value(0).toInt()
                                                                                             : -1;
    };
    const int before = projects();
    ScriptedDialogs dialogs;
    // The name climbs out of its folder and ends at a file that is not included. The request must
    // end in exactly one message and leave the number of projects as it was.
    m_controller->taskView()->importProjectFromIncludedTemplateRequested(QStringLiteral("../missing.otb"));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("Add Project from included Template failed"));
    QCOMPARE(projects(), before);
}

void TourScreenTest::tourWritesPicturesAndSamples_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("english") << QString() << "_ME_en";
    QTest::newRow("german") << "de"
                            << "_ME_de";
}

void TourScreenTest::tourWritesPicturesAndSamples()
{
    QFETCH(QString, locale);
    QFETCH(QString, suffix);
    AppContext::instance().setActiveLocale(locale);
    // Built here independently of tourFolderName(), from the documents folder, the time in kStart
    // and the row's suffix.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QStringLiteral("/tour_2026-03-01_09-30-00") + suffix;
    m_folders.append(folder);
    // Pictures left by an aborted run would otherwise count in the exact list of files below.
    QDir(folder).removeRecursively();

    auto *window = qobject_cast<QQuickWindow *>(m_harness->root());
    QVERIFY(window);
    QQmlComponent component(m_harness->engine());
    // With kMarker filled in, the text reads x: 40; y: 60; width: 120; height: 80. An empty URL
    // marks the text as standing alone, so create() can follow directly.
    component.setData(QStringLiteral("import QtQuick 2.12\nRectangle { color: \"#ff0000\"; x: %1; y: %2; "
                                     "width: %3; height: %4 }")
                          .arg(kMarker.x())
                          .arg(kMarker.y())
                          .arg(kMarker.width())
                          .arg(kMarker.height())
                          .toUtf8(),
                      QUrl());
    auto *marker = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(marker, qPrintable(component.errorString()));
    // Sets only the visual parent. The item becomes the last child of the content item and is
    // therefore drawn over siblings of the same z value. The test still owns it and deletes it
    // after the tour.
    marker->setParentItem(window->contentItem());

    // The opener and the one scripted answer must be in place before the request, since the tour
    // begins with a question and ends by opening the folder.
    FakeUrlOpener opener;
    ScriptedDialogs dialogs({1});
    preferencesHandler()->defaultResetAllTablesAndCreateTourRequested();
    // The opened folder is the sign that the tour is through. The macro keeps processing events
    // while it waits, for at most a minute.
    QTRY_VERIFY_WITH_TIMEOUT(!opener.openedUrls().isEmpty(), 60000);
    delete marker;

    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    QCOMPARE(window->width(), 1440);
    QCOMPARE(window->height(), 900);
    QStringList pictures = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The list must match completely, so an additional file fails as well as a missing one. The
    // station numbers have gaps, and 08 has two pictures.
    QCOMPARE(pictures, QStringList({"01_TaskTree.png", "03_KanbanView.png", "05_ProjectFromTemplate.png",
                                    "06_TaskInspector.png", "08_NextSteps.png", "08_NextSteps_Calendar.png"}));
    // Pictures are measured in device pixels: at a ratio of 2 the window of 1440 by 900 gives a
    // picture of 2880 by 1800.
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QRect drawn(kMarker.topLeft() * ratio, kMarker.size() * ratio);
    for (const QString &picture : qAsConst(pictures)) {
        const QImage image(folder + QLatin1Char('/') + picture);
        QCOMPARE(image.size(), QSize(1440, 900) * ratio);
        // The marker is where the window draws it, and nowhere else.
        int red = 0;
        // QRect's right() and bottom() still belong to the rectangle, hence <=. At a ratio of 1
        // the loops cover x from 40 to 159 and y from 60 to 139.
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        }
        // At a ratio of 1 the marker has 9600 pixels, of which at least 9120 must be pure red.
        QVERIFY2(red * 100 >= drawn.width() * drawn.height() * 95, qPrintable(picture));
        // A point just outside the lower right corner, (169, 149) at a ratio of 1, must not be
        // red. A picture that is red all over would otherwise pass.
        QVERIFY(image.pixelColor(drawn.right() + 10, drawn.bottom() + 10) != QColor(Qt::red));
    }

    // The sample tasks: the first two completed, the third open.
    // The interface texts stay English: only the folder names the language.
    const QString meeting = QStringLiteral("Meeting with Eric");
    // Not being empty rules out an open task, and not beginning with '<' rules out a missing or
    // doubled one.
    QVERIFY(!completedOf(QStringLiteral("Pick up Beamer")).isEmpty());
    QVERIFY(!completedOf(QStringLiteral("Pick up Beamer")).startsWith(QLatin1Char('<')));
    QVERIFY(!completedOf(meeting).isEmpty());
    QVERIFY(!completedOf(meeting).startsWith(QLatin1Char('<')));
    // An empty text also proves that the task exists exactly once, since completedOf() would
    // otherwise return one of its markers.
    QCOMPARE(completedOf(QStringLiteral("Prepare Tax Review")), QString());
    QCOMPARE(QSettings().value(QStringLiteral("defaultThemeAppliedForVersion")).toInt(), 5);
    // After the reset only the fixed projects were left; the first built-in
    // template added its project tree.
    QSqlQuery projects(m_harness->library().database().db());
    QVERIFY(projects.exec(QStringLiteral("select count(*) from aiprojects where uid not like 'GLOBAL%'")));
    QVERIFY(projects.next());
    QVERIFY2(projects.value(0).toInt() > 0, "no project from the template");
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at the
// end.
KESTRUNE_TEST(TourScreenTest)
#include "tourscreentest.moc"
