#include "runningprogram.h"
#include "story.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using P = RunningProgram;

// Quitting while a long list is shown: a user opens a project of three
// thousand tasks, adds one more with the keyboard and quits with Ctrl+Q at
// once; or shows the same project as a mind map and quits. The program ends
// without taking the list or the map apart first, and the library file it
// leaves is whole: the new task stored in its project, the file's own check
// clean, its write-ahead log folded back in.
class QuitWithLargeListTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void quitRightAfterAnEditKeepsTheFileWhole();
    void quitWithALargeMindMapShownKeepsTheFileWhole();

private:
    // The kitchen project with its three thousand stocked tasks shown, the
    // window focused for keys; empty (and the test failed) otherwise.
    QJsonObject showKitchen();
    // Ctrl+Q, and the program ending within its time; then the file whole,
    // with every stocked task in the kitchen project.
    void quitAndCheckTheFile();
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

constexpr int kStockedTasks = 3000;
const QString kStockedPrefix = QStringLiteral("Stocked item ");

int stockedRowsShown(const QJsonObject &window)
{
    int shown = 0;
    for (const QJsonObject &row : P::items(window, QStringLiteral("taskRowText")))
        shown += row.value(QStringLiteral("text")).toString().startsWith(kStockedPrefix) ? 1 : 0;
    return shown;
}

// Stocked titles shown anywhere, as the mind map's nodes show them.
int stockedTitlesShown(const QJsonObject &window)
{
    int shown = 0;
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        shown += entry.value(QStringLiteral("visible")).toBool()
                         && entry.value(QStringLiteral("text")).toString().startsWith(kStockedPrefix)
                     ? 1
                     : 0;
    }
    return shown;
}

// Adds the stocked tasks to the kitchen project of the library at path.
QString stockKitchen(const QString &path)
{
    QString problem;
    const QString name = QStringLiteral("quitwithlargeliststock");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            problem = QStringLiteral("cannot open the library");
        } else {
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, priority, flagged,"
                                          " created_dt, deleted_flag) values (?, ?, ?, ?, ?, ?, 0)"));
            for (int i = 0; i < kStockedTasks && problem.isEmpty(); ++i) {
                insert.addBindValue(QStringLiteral("T STOCKED %1").arg(i, 4, 10, QLatin1Char('0')));
                insert.addBindValue(kStockedPrefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
                insert.addBindValue(KitchenFixture::kProject);
                insert.addBindValue(i % 10);
                insert.addBindValue(i % 4);
                insert.addBindValue(QStringLiteral("2026-01-01 10:00:00 +0000"));
                if (!insert.exec())
                    problem = QStringLiteral("cannot stock the kitchen project");
            }
            if (problem.isEmpty() && !db.commit())
                problem = QStringLiteral("cannot commit the stocked tasks");
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

} // namespace

void QuitWithLargeListTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = stockKitchen(m_program->libraryPath());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void QuitWithLargeListTest::cleanup()
{
    m_program.reset();
}

void QuitWithLargeListTest::quitRightAfterAnEditKeepsTheFileWhole()
{
    const QString added = QStringLiteral("Order the grout");

    // Given the kitchen project with its three thousand stocked tasks shown.
    if (showKitchen().isEmpty())
        return;

    // When a task is added with the keyboard ...
    QVERIFY(P::key(QStringLiteral("ctrl+n")));
    QVERIFY2(!m_program->mainWindowWhen([](const QJsonObject &shown) {
                           return !P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
                       })
                  .isEmpty(),
             "Ctrl+N opened no title editor");
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), added}), 0);
    QVERIFY(P::key(QStringLiteral("Return")));
    QVERIFY2(!m_program->mainWindowWhen([&](const QJsonObject &shown) {
                           return !taskRow(shown, added).isEmpty()
                                  && P::items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
                       })
                  .isEmpty(),
             "the added task never showed");

    // ... and the user quits at once.
    quitAndCheckTheFile();
    if (QTest::currentTestFailed())
        return;
    // The new task is stored in the kitchen project.
    QCOMPARE(m_program->storedForTitle(added, QStringLiteral("aiprojects_uid")), KitchenFixture::kProject);
}

void QuitWithLargeListTest::quitWithALargeMindMapShownKeepsTheFileWhole()
{
    // Given the kitchen project with its three thousand stocked tasks shown.
    QJsonObject window = showKitchen();
    if (window.isEmpty())
        return;

    // When the user shows it as a mind map ("Diagram" in the top bar's view
    // style picker) ...
    QVERIFY(P::click(window, named(window, QStringLiteral("topBarViewStyleButton"))));
    // The picker is placed beside its button once it shows: the click waits
    // until the entry keeps its place.
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Diagram")); });
    QVERIFY2(!window.isEmpty(), "the view style picker offered no diagram");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Diagram"))));
    // (the map's nodes frame their titles; the list's rows are gone)
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return stockedRowsShown(shown) == 0 && P::items(shown, QStringLiteral("nodeFrame")).size() >= 10
               && stockedTitlesShown(shown) >= 5;
    });
    QVERIFY2(!window.isEmpty(), "the mind map never showed the stocked tasks");

    // ... and quits with the map shown.
    quitAndCheckTheFile();
}

QJsonObject QuitWithLargeListTest::showKitchen()
{
    QString failure;
    const QJsonObject window = openProject(
        *m_program, QStringLiteral("Kitchen renovation"),
        [](const QJsonObject &shown) { return stockedRowsShown(shown) >= 10; },
        &failure);
    if (window.isEmpty()) {
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        return {};
    }
    const QString windowId = window.value(QStringLiteral("windowId")).toString();
    if (kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId}) != 0) {
        QTest::qFail("the window could not be focused", __FILE__, __LINE__);
        return {};
    }
    return window;
}

void QuitWithLargeListTest::quitAndCheckTheFile()
{
    QElapsedTimer quitting;
    quitting.start();
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    const qint64 ended = quitting.elapsed();
    qInfo("the program ended %lld ms after Ctrl+Q", ended);
    // Generous: the story looks at what quitting does, the benchmark at how
    // fast; a program that took its scene apart item by item took seconds
    // more than this even on an idle machine.
    QVERIFY2(ended < 15000, qPrintable(QStringLiteral("the program took %1 ms to end").arg(ended)));

    // Then the file is whole (the log is looked at before anything else
    // opens the file).
    const QFileInfo log(m_program->libraryPath() + QStringLiteral("-wal"));
    QVERIFY2(!log.exists() || log.size() == 0, "the write-ahead log was left behind");
    QCOMPARE(m_program->storedRows(QStringLiteral("pragma integrity_check")), QStringList{QStringLiteral("ok")});
    QCOMPARE(m_program->storedRows(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"
                                                  " and name like 'Stocked item %'"),
                                   {KitchenFixture::kProject}),
             QStringList{QString::number(kStockedTasks)});
}

KESTRUNE_TEST(QuitWithLargeListTest)
#include "quitwithlargelisttest.moc"
