/*
 * Runs the built program as a child process on a temporary home folder and checks how it takes
 * kestrune: links from xdg-open, from a second start and from its own command line. Before each
 * test init() makes the folder with a small library in it, and environment() points the child
 * processes of the test at that folder. The tests then judge the result from outside:
 * mainWindowWhen() polls the JSON dump at m_dumpPath, and inboxTasks() queries the library file.
 * cleanup() ends the program before the folder goes away.
 */
#include "support/projectbuilder.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

// The real program and the desktop's link handling: the first start claims
// the kestrune: scheme, xdg-open and later starts hand links to the running
// program, and a link on the command line of a cold start waits for the
// window. Watched from outside through the visible-item dump.
class SchemeLinksScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void runningProgramTakesLinks();
    void coldStartWithLinkAddsTask();

private:
    QString writeLibrary();
    QProcessEnvironment environment() const;
    void startProgram(const QStringList &arguments);
    // The main window's entry of the dump once `ready` holds for it.
    QJsonObject mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 60000);
    static QJsonObject itemWithText(const QJsonObject &window, const QString &text);
    static QRect rectOf(const QJsonObject &entry);
    // `where` is raw SQL put after "and", so it must be a complete condition. The result is -1
    // when the library can't be opened or the query fails, which keeps a failed read apart from a
    // true count of 0.
    int inboxTasks(const QString &where) const;

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    QString m_dumpPath;
};

void SchemeLinksScreenTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("runtime"))));
    // The XDG base directory rules want the runtime folder open to its owner alone (mode 0700).
    // The folder must exist before its permissions can be set.
    QFile::setPermissions(m_home->filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString problem = writeLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void SchemeLinksScreenTest::cleanup()
{
    // The state check also guards the signal: processId() is 0 for a process that isn't running,
    // and kill(0, ...) would signal the test's own process group. SIGTERM leaves the program 30
    // seconds to end by itself before it is killed.
    if (m_program && m_program->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_program->processId()), SIGTERM);
        if (!m_program->waitForFinished(30000))
            m_program->kill();
    }
    // The process goes first, because destroying m_home deletes the folder the program works in.
    m_program.reset();
    m_home.reset();
}

QString SchemeLinksScreenTest::writeLibrary()
{
    // This path must agree with XDG_DATA_HOME in environment() and with the path inboxTasks()
    // opens.
    const QString folder = m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
    if (!QDir().mkpath(folder))
        return QStringLiteral("no data folder");
    QString problem;
    {
        TestDatabase database(TestDatabase::Content::Schema, QStringLiteral("schemelibrary"));
        if (!database.isValid())
            return database.errorText();
        const QSqlDatabase db = database.db();
        // The texts tell the views apart: "Buy milk" lies in the inbox and "Draft outline" only in
        // the project, so seeing the latter shows that the project was opened. The project is
        // inserted before the task that refers to it.
        QList<RowBuilder> rows{
            TaskBuilder(db, QStringLiteral("I1")).name(QStringLiteral("Buy milk")).project(QStringLiteral("GLOBAL INBOX")),
            ProjectBuilder(db, QStringLiteral("P PLAN")).name(QStringLiteral("Plan")),
            TaskBuilder(db, QStringLiteral("P1")).name(QStringLiteral("Draft outline")).project(QStringLiteral("P PLAN")),
        };
        for (RowBuilder &row : rows) {
            if (!row.insert())
                return row.lastError();
        }
        // Closed before the copy, so that SQLite is done with the file and the copy is complete.
        // The `false` keeps the lookup from opening the connection again.
        QSqlDatabase::database(database.connectionName(), false).close();
        if (!QFile::copy(database.filePath(), folder + QStringLiteral("/kestruneme.odb")))
            problem = QStringLiteral("cannot copy the library");
    }
    return problem;
}

QProcessEnvironment SchemeLinksScreenTest::environment() const
{
    // Starts from the test's own environment so that values such as DISPLAY and PATH remain; the
    // inserts below replace only the folders and the dump path.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    return env;
}

void SchemeLinksScreenTest::startProgram(const QStringList &arguments)
{
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment());
    // The program's error output appears among the test's own, where it helps to explain a
    // failure.
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), arguments);
    QVERIFY(m_program->waitForStarted(30000));
}

// Reads the dump afresh on each try. A file that is absent or caught half written yields no
// windows, so it only means another try. The result is empty after the timeout or when the program
// has ended without a match.
QJsonObject SchemeLinksScreenTest::mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout)
{
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&]() {
            QFile file(m_dumpPath);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const auto windows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
            for (const QJsonValue &value : windows) {
                const QJsonObject window = value.toObject();
                if (window.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow") && ready(window)) {
                    found = window;
                    return true;
                }
            }
            // A program that has ended writes no further dump, so the wait stops here with `found`
            // still empty instead of using up the timeout.
            return m_program->state() == QProcess::NotRunning;
        },
        timeout);
    return found;
}

// Gives the first visible entry whose text matches exactly, or an empty object, which the callers
// test with isEmpty().
QJsonObject SchemeLinksScreenTest::itemWithText(const QJsonObject &window, const QString &text)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            return entry;
    }
    return {};
}

QRect SchemeLinksScreenTest::rectOf(const QJsonObject &entry)
{
    // Rounds outwards so that no part of the item is cut off: x 10.4 with width 20.2 ends at 30.6
    // and becomes x 10 with width 21.
    return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                  entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

int SchemeLinksScreenTest::inboxTasks(const QString &where) const
{
    int count = -1;
    {
        // A named connection leaves the default one alone. The inner block ends before
        // removeDatabase(), since Qt needs the query and the handle gone by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schemecheck"));
        db.setDatabaseName(m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/kestruneme.odb"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select count(*) from aiitems where aiprojects_uid = 'GLOBAL INBOX' and ")
                           + where)
                && query.next())
                count = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schemecheck"));
    return count;
}

void SchemeLinksScreenTest::runningProgramTakesLinks()
{
    startProgram(QStringList());
    QVERIFY(!mainWindowWhen([](const QJsonObject &w) { return !itemWithText(w, QStringLiteral("Buy milk")).isEmpty(); })
                 .isEmpty());

    // The first start claimed the scheme for this very program.
    QFile entry(m_home->path() + QStringLiteral("/.local/share/applications/kestruneme.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString entryText = QString::fromUtf8(entry.readAll());
    // arg() fills in %1 only; %u stays in the text as the desktop entry's placeholder for one
    // link.
    QVERIFY(entryText.contains(QStringLiteral("Exec=%1 %u").arg(QStringLiteral(KESTRUNE_PROGRAM))));
    QVERIFY(entryText.contains(QLatin1String("MimeType=x-scheme-handler/kestrune;")));
    // The lambda is called again on each try, so the list is reopened until the line is there or
    // 20 seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            QFile list(m_home->path() + QStringLiteral("/.config/mimeapps.list"));
            return list.open(QIODevice::ReadOnly)
                   && list.readAll().contains("x-scheme-handler/kestrune=kestruneme.desktop");
        }(),
        20000);

    // The desktop opens a link: the running program shows the project.
    QProcess opener;
    // xdg-open needs the same home, or it would look up the handler in the settings of the user
    // running the tests.
    opener.setProcessEnvironment(environment());
    // %20 stands for the space, so the uid is "P PLAN" as in writeLibrary().
    opener.start(QStringLiteral("xdg-open"), {QStringLiteral("kestrune:///openproject?uid=P%20PLAN")});
    QVERIFY(opener.waitForFinished(30000));
    QCOMPARE(opener.exitCode(), 0);
    const QJsonObject plan =
        mainWindowWhen([](const QJsonObject &w) { return !itemWithText(w, QStringLiteral("Draft outline")).isEmpty(); });
    QVERIFY(!plan.isEmpty());
    const QString shot = kestrune::test::screenshotPath(QStringLiteral("scheme-openproject-plan.png"));
    const QRect frame = rectOf(plan);
    const QRect row = rectOf(itemWithText(plan, QStringLiteral("Draft outline")));
    // The row is relative to the window while the frame is in screen coordinates. The containment
    // check therefore uses a frame moved to 0,0, and the picture check below shifts the row: a
    // frame at 100,50 and a row at 10,20 give 110,70 on the screen.
    QVERIFY(QRect(QPoint(0, 0), frame.size()).contains(row));
    // The dump can name the row before it is painted, so a new picture is taken until the row
    // carries enough ink.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) == 0
                   && kestrune::test::inkShare(QImage(shot), row.translated(frame.topLeft())) >= kestrune::test::kMinimumInk;
        },
        15000));

    // A later start hands its link over and ends.
    QProcess later;
    later.setProcessEnvironment(environment());
    later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    later.start(QStringLiteral(KESTRUNE_PROGRAM), {QStringLiteral("kestrune:///add?name=Call%20the%20plumber")});
    QVERIFY(later.waitForFinished(30000));
    // The time is only logged; the limit that counts is the 30 seconds above.
    qInfo("second start with a link: %lld ms from start to exit", clock.elapsed());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QVERIFY(!mainWindowWhen([](const QJsonObject &w) {
                 return !itemWithText(w, QStringLiteral("Call the plumber")).isEmpty();
             }).isEmpty());

    // Without a link it asks the running program to come forward.
    later.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(later.exitCode(), 0);
    // The first process must still be the one running, not ended in favour of the later start.
    QCOMPARE(m_program->state(), QProcess::Running);
}

void SchemeLinksScreenTest::coldStartWithLinkAddsTask()
{
    const QString untitled = QStringLiteral("(name is null or name = '')");
    // Zero at first, as the only inbox task has a name; the one counted later must then come from
    // the link.
    QCOMPARE(inboxTasks(untitled), 0);
    startProgram({QStringLiteral("kestrune:///addtask")});
    QVERIFY(!mainWindowWhen([](const QJsonObject &w) { return !itemWithText(w, QStringLiteral("Buy milk")).isEmpty(); })
                 .isEmpty());
    // Handled once start-up is over: a new task at the top of the inbox.
    QTRY_COMPARE_WITH_TIMEOUT(inboxTasks(untitled), 1, 20000);
}

KESTRUNE_TEST(SchemeLinksScreenTest)
#include "schemelinksscreentest.moc"
