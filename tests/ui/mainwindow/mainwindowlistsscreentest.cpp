/*
 * Starts the built program as a separate process in a temporary home folder and checks it through
 * what it leaves outside itself. The program writes its visible items as JSON to the path given in
 * KESTRUNE_ITEM_DUMP; mainWindowWhen() polls that dump until a condition holds, and xdotool sends
 * real pointer and key input. Positions from the dump are then held against xwininfo and
 * screenshots, and stored results against the settings file and the database. The library and any
 * settings must be written before startProgram(). Nearly every step is a wait with a limit, since
 * the program draws and saves in its own time.
 */
#include "core/clock.h"
#include "support/contextbuilder.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Must match the window's title exactly: it is compared with the dump and also names the window
// for xwininfo.
const QString kTitle = QStringLiteral("Kestrune:Me 4");
}

// The real program on a home folder that holds nothing but a small library,
// watched from outside: where its window comes up, what the sidebar and the
// list show, and what clicks on the sidebar open. Runs in the rendering lane
// without a window manager, so the window lies where the program puts it.
class MainWindowListsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstRunShowsInboxAndOpensLists();
    void laterRunWithoutSavedSize();
    void unreadableDatabaseAsksAndQuits();
    void newTaskIsTypedWithTheKeyboard();
    void libraryDockIsWidenedAndHidesAfterAChoice();

private:
    // Gives the empty text on success, else what went wrong, as writeKitchenLibrary() does.
    QString writeLibrary();
    // Replaces the library with the kitchen of the task view's tests.
    QString writeKitchenLibrary();
    QVariant storedSetting(const QString &key) const;
    // The settings file as it lies on disk, for a failure's message.
    QString settingsFileText() const;
    // What the newest dump shows of the main window, for a failure's
    // message: the list, its rows, the dock and whether the program runs.
    QString shownText() const;
    void startProgram();
    // The main window's entry in the dump once `ready` holds for it.
    QJsonObject mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready);
    // Finds visible entries only, so an empty result means either hidden or absent.
    static QList<QJsonObject> items(const QJsonObject &window, const QString &objectName);
    static QJsonObject itemWithText(const QJsonObject &window, const QString &text);
    static QRect rectOf(const QJsonObject &entry);
    static QRect windowRect(const QJsonObject &window);
    QRect xwininfoRect();
    void click(const QJsonObject &window, const QJsonObject &entry);
    // Clicks the entry where the latest dump has it and waits until the dump
    // shows `ready`: the window then, else an empty object.
    QJsonObject clickUntil(const QJsonObject &window, const QJsonObject &entry,
                           const std::function<bool(const QJsonObject &)> &ready);
    void verifyInk(const QString &shotName, const QJsonObject &window, const QList<QJsonObject> &entries);

    // Holds the library, the settings and the dump, so it has to outlive the running program.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    // Handed to the program through its environment; each read of the shown state goes through
    // this path.
    QString m_dumpPath;
};

void MainWindowListsScreenTest::init()
{
    // Each test gets a home of its own. The program is not started here, so a test can still
    // change settings or replace the library.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
    const QString problem = writeLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void MainWindowListsScreenTest::cleanup()
{
    // The program has to be gone before its home folder is deleted, or it could still write into
    // it. kill() does not depend on the program reacting, so a hanging one ends as well.
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
    m_program.reset();
    m_home.reset();
}

QString MainWindowListsScreenTest::writeLibrary()
{
    // Lies below the folder that startProgram() sets as XDG_DATA_HOME; the two paths have to be
    // changed together.
    const QString folder = m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
    if (!QDir().mkpath(folder))
        return QStringLiteral("no data folder");
    QString problem;
    {
        TestDatabase database(TestDatabase::Content::Schema, QStringLiteral("screenlibrary"));
        if (!database.isValid())
            return database.errorText();
        const QSqlDatabase db = database.db();
        const QString inbox = QStringLiteral("GLOBAL INBOX");
        const QString plan = QStringLiteral("P PLAN");
        // The insertion order is the order the first test expects on the screen. The inbox gives
        // four rows, since the subtask I2A shows below I2, and Plan gives four as well.
        QList<RowBuilder> rows{
            TaskBuilder(db, QStringLiteral("I1")).name(QStringLiteral("Buy milk")).project(inbox),
            TaskBuilder(db, QStringLiteral("I2")).name(QStringLiteral("Call Anna")).project(inbox),
            TaskBuilder(db, QStringLiteral("I2A")).name(QStringLiteral("Find number")).project(inbox).parent(QStringLiteral("I2")),
            TaskBuilder(db, QStringLiteral("I3")).name(QStringLiteral("Water plants")).project(inbox),
            ProjectBuilder(db, plan).name(QStringLiteral("Plan")),
            TaskBuilder(db, QStringLiteral("P1")).name(QStringLiteral("Draft outline")).project(plan),
            TaskBuilder(db, QStringLiteral("P2")).name(QStringLiteral("Ask for budget")).project(plan),
            TaskBuilder(db, QStringLiteral("P3")).name(QStringLiteral("Book the room")).project(plan),
            TaskBuilder(db, QStringLiteral("P4")).name(QStringLiteral("Send invitations")).project(plan),
            ContextBuilder(db, QStringLiteral("C OFFICE")).subject(QStringLiteral("Office")),
            ContextBuilder(db, QStringLiteral("C HOME")).subject(QStringLiteral("Home")),
        };
        for (RowBuilder &row : rows) {
            if (!row.insert())
                return row.lastError();
        }
        // Closed before the copy, so that the file on disk is complete. db is const and cannot be
        // closed itself; the connection fetched by name is the same one.
        QSqlDatabase::database(database.connectionName(), false).close();
        if (!QFile::copy(database.filePath(), folder + QStringLiteral("/kestruneme.odb")))
            problem = QStringLiteral("cannot copy the library");
    }
    return problem;
}

QString MainWindowListsScreenTest::writeKitchenLibrary()
{
    const QString file = m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/kestruneme.odb");
    // Built in a database of its own, then put in place of the file that init() wrote. The program
    // must not be running yet, as it would have the old file open.
    TestDatabase database(TestDatabase::Content::Schema, QStringLiteral("screenkitchen"));
    if (!database.isValid())
        return database.errorText();
    // The extension builds on the kitchen's rows, so it runs only after populate() reported no
    // problem.
    QString problem = KitchenFixture::populate(database.db(), Clock::now());
    if (problem.isEmpty())
        problem = KitchenFixture::extendForSelection(database.db(), Clock::now());
    if (!problem.isEmpty())
        return problem;
    QSqlDatabase::database(database.connectionName(), false).close();
    // QFile::copy does not overwrite, so the earlier library has to be removed first.
    if (!QFile::remove(file) || !QFile::copy(database.filePath(), file))
        return QStringLiteral("cannot copy the library");
    return {};
}

QVariant MainWindowListsScreenTest::storedSetting(const QString &key) const
{
    // Read from a copy under a name of its own: QSettings keeps what it read
    // of a file per path and reads it again only when the file's size or time
    // differ, so a program that rewrites the file within the time's grain
    // at the same size could leave this test reading an old version.
    QFile file(m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"));
    // Before the program first saves there is no file. The invalid value returned then is the same
    // as for a missing key, which lets callers poll until the value becomes valid.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTemporaryFile copy;
    // The text has to be flushed, since QSettings opens the copy by its name and would not see
    // buffered bytes. An empty settings file writes zero bytes and is still accepted.
    if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush())
        return {};
    // Values read from an INI file come back as text, so a stored false arrives as "false".
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    return settings.value(key);
}

QString MainWindowListsScreenTest::settingsFileText() const
{
    QFile file(m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"));
    const QString running = m_program && m_program->state() == QProcess::Running ? QStringLiteral("running")
                                                                                 : QStringLiteral("not running");
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no settings file; the program is ") + running;
    // The window's own group only: a failure's message is cut after a few
    // hundred characters.
    const QString text = QString::fromUtf8(file.readAll());
    // Without the group indexOf() gives -1 and the message says "none"; otherwise up to 300
    // characters are shown from the group's heading on.
    const int group = text.indexOf(QLatin1String("[MainWindow]"));
    return QStringLiteral("the program is %1; the settings file has %2 bytes, its window group: %3")
        .arg(running)
        .arg(text.size())
        .arg(group < 0 ? QStringLiteral("none") : text.mid(group, 300));
}

QString MainWindowListsScreenTest::shownText() const
{
    const QString running = m_program && m_program->state() == QProcess::Running ? QStringLiteral("running")
                                                                                 : QStringLiteral("not running");
    QFile file(m_dumpPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no dump; the program is ") + running;
    const QFileInfo info(file);
    // A missing or half-written document parses to an empty list of windows, reported below as "no
    // window".
    const auto windows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
    QStringList shown;
    for (const QJsonValue &value : windows) {
        const QJsonObject window = value.toObject();
        QString line = QStringLiteral("window \"%1\" %2x%3")
                           .arg(window.value(QStringLiteral("objectName")).toString())
                           .arg(window.value(QStringLiteral("width")).toInt())
                           .arg(window.value(QStringLiteral("height")).toInt());
        if (window.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow")) {
            const QList<QJsonObject> titles = items(window, QStringLiteral("listTitle"));
            // value(0) gives an empty object when the dock is hidden or absent. Its rectangle is
            // empty too, so the message then says 0 wide instead of failing.
            const QRect dock = rectOf(items(window, QStringLiteral("projectDock_")).value(0));
            const QRect edge = rectOf(items(window, QStringLiteral("projectDock_Resizer_")).value(0));
            line += QStringLiteral(": list \"%1\", %2 rows, dock %3 wide, edge at %4,%5")
                        .arg(titles.isEmpty() ? QString() : titles.first().value(QStringLiteral("text")).toString())
                        .arg(items(window, QStringLiteral("taskRowText")).size())
                        .arg(dock.width())
                        .arg(edge.x())
                        .arg(edge.y());
        }
        shown.append(line);
    }
    // The age of the dump tells a program that stopped drawing from one that draws the wrong
    // thing.
    return QStringLiteral("the program is %1; the dump of %2 ms ago shows %3")
        .arg(running)
        .arg(info.lastModified().msecsTo(QDateTime::currentDateTime()))
        .arg(shown.isEmpty() ? QStringLiteral("no window") : shown.join(QStringLiteral("; ")));
}

void MainWindowListsScreenTest::startProgram()
{
    // Starts from the test's own environment, so that the program reaches the same display, and
    // changes only the entries below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    // HOME and the three XDG folders all point into the temporary home; a folder left out could
    // lead the program to the settings or data of the user who runs the tests.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    // One line each time the program writes the library's width: a failed
    // drag then shows whether the release reached the program.
    const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
    // Rules that are already set are kept and ours goes last, because a later rule wins. With
    // "a.debug=false" set, the program gets "a.debug=false;kestrune.ui.taskview.dock.debug=true".
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               (rules.isEmpty() ? QString() : rules + QLatin1Char(';'))
                   + QStringLiteral("kestrune.ui.taskview.dock.debug=true"));
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(env);
    // What the program writes to its error channel appears in the test's own output, next to the
    // failure it may explain.
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    // A failure here leaves only this helper. The test goes on to mainWindowWhen(), which sees
    // that no program runs and returns an empty object.
    QVERIFY(m_program->waitForStarted(30000));
}

QJsonObject MainWindowListsScreenTest::mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready)
{
    // Stays empty when time runs out or the program ends, so callers test the result with
    // isEmpty(). The result of the wait itself does not tell these cases from success.
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&]() {
            // Opened afresh on each attempt. A dump caught in the middle of being written does not
            // parse, yields no windows and is simply read again.
            QFile file(m_dumpPath);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const auto windows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
            for (const QJsonValue &value : windows) {
                const QJsonObject window = value.toObject();
                // ready is called once for each poll that finds the main window, so a condition
                // may keep state between calls, as the wait for the resting dock edge does.
                if (window.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow") && ready(window)) {
                    found = window;
                    return true;
                }
            }
            // Ends the wait early when the program is gone. The dump was looked at before this, so
            // a last state that fits is still found.
            return m_program->state() == QProcess::NotRunning;
        },
        60000);
    return found;
}

QList<QJsonObject> MainWindowListsScreenTest::items(const QJsonObject &window, const QString &objectName)
{
    // Entries keep the order of the dump, which the row checks rely on.
    QList<QJsonObject> found;
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("objectName")).toString() == objectName
            && entry.value(QStringLiteral("visible")).toBool())
            found.append(entry);
    }
    return found;
}

QJsonObject MainWindowListsScreenTest::itemWithText(const QJsonObject &window, const QString &text)
{
    // Looks at the text alone, whatever the item's name, and takes the first visible match. A text
    // that appears twice, such as a list's name in sidebar and title, gives the earlier one in the
    // dump.
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            return entry;
    }
    return {};
}

QRect MainWindowListsScreenTest::rectOf(const QJsonObject &entry)
{
    // Rounds outwards to whole pixels, so the result covers the item: x 10.4 with width 20.2
    // reaches 30.6 and becomes left 10, width 21. Keys that are missing read as 0 and give an
    // empty rectangle.
    return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                  entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

QRect MainWindowListsScreenTest::windowRect(const QJsonObject &window)
{
    // A window's entry uses the same keys as an item's, but its place is on the screen, while
    // items are placed relative to their window.
    return rectOf(window);
}

QRect MainWindowListsScreenTest::xwininfoRect()
{
    // Asks the X server, so the answer does not depend on what the program says about itself.
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), kTitle});
    process.waitForFinished(30000);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto number = [&text](const char *label) {
        // The minus sign is allowed because a window may begin left of or above the screen.
        // "Width:  900" gives 900; a label that is not found gives 0, so a missing window shows up
        // as an empty rectangle.
        const QRegularExpression pattern(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(text).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

void MainWindowListsScreenTest::click(const QJsonObject &window, const QJsonObject &entry)
{
    // Relative to the window, which is why the window's id goes along with the coordinates.
    const QPoint point = rectOf(entry).center();
    // The pointer is where the click is meant before the button goes down.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                      window.value(QStringLiteral("windowId")).toString(), QString::number(point.x()),
                                      QString::number(point.y())}),
             0);
    // A failed comparison returns only from here, so callers that go on have to ask
    // QTest::currentTestFailed().
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("1")}), 0);
}

QJsonObject MainWindowListsScreenTest::clickUntil(const QJsonObject &window, const QJsonObject &entry,
                                                  const std::function<bool(const QJsonObject &)> &ready)
{
    Q_UNUSED(window)
    const QString name = entry.value(QStringLiteral("objectName")).toString();
    // Name and text together identify the entry, since its position may have changed after the
    // caller's dump. Rows of one list share their name and differ only in the text.
    const QString text = entry.value(QStringLiteral("text")).toString();
    {
        // Where the entry is now: the dump of an earlier frame may hold
        // rows that were not yet laid out.
        const QJsonObject current = mainWindowWhen([&](const QJsonObject &shown) {
            for (const QJsonObject &candidate : items(shown, name)) {
                if (candidate.value(QStringLiteral("text")).toString() == text)
                    return true;
            }
            return false;
        });
        // Picked again from the very dump that was accepted, so the click uses the position that
        // goes with current. Among several equal entries the last one wins.
        QJsonObject target;
        for (const QJsonObject &candidate : items(current, name)) {
            if (candidate.value(QStringLiteral("text")).toString() == text)
                target = candidate;
        }
        // Empty when the entry never appeared or the program ended during the wait; nothing is
        // clicked then.
        if (target.isEmpty())
            return {};
        click(current, target);
        if (QTest::currentTestFailed())
            return {};
        QJsonObject shown;
        // There is one click and then up to 30 seconds of reading the dump. A condition that
        // already held before the click is met by the first dump read, so ready should describe
        // something the click changes when the effect matters.
        const bool done = QTest::qWaitFor(
            [&]() {
                QFile file(m_dumpPath);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                for (const QJsonValue &value :
                     QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray()) {
                    const QJsonObject candidate = value.toObject();
                    if (candidate.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow")
                        && ready(candidate)) {
                        shown = candidate;
                        return true;
                    }
                }
                return false;
            },
            30000);
        if (done)
            return shown;
    }
    return {};
}

void MainWindowListsScreenTest::verifyInk(const QString &shotName, const QJsonObject &window,
                                          const QList<QJsonObject> &entries)
{
    const QString shot = kestrune::test::screenshotPath(shotName);
    // The window's place on the screen, needed below to move the entries from window to screen
    // coordinates.
    const QRect frame = windowRect(window);
    for (const QJsonObject &entry : entries)
        QVERIFY2(QRect(QPoint(0, 0), frame.size()).contains(rectOf(entry)),
                 qPrintable(entry.value(QStringLiteral("text")).toString() + QLatin1Char(' ')
                            + QString::number(rectOf(entry).x()) + QLatin1Char(',')
                            + QString::number(rectOf(entry).y()) + QLatin1Char(' ')
                            + QString::number(rectOf(entry).width()) + QLatin1Char('x')
                            + QString::number(rectOf(entry).height()) + QStringLiteral(" in ")
                            + QString::number(frame.width()) + QLatin1Char('x') + QString::number(frame.height())));
    // The dump follows a frame; the X server may show it a moment later.
    QString problem;
    const bool inked = QTest::qWaitFor(
        [&]() {
            // Cleared for each picture, so the message describes the last attempt and not the sum
            // of all.
            problem.clear();
            // Takes the whole screen, which is why the entries must be translated before
            // measuring.
            if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0) {
                problem = QStringLiteral("no picture");
                return false;
            }
            const QImage screen(shot);
            for (const QJsonObject &entry : entries) {
                // An entry at 20,30 in a window at 100,50 is measured at 120,80 of the picture.
                const double ink = kestrune::test::inkShare(screen, rectOf(entry).translated(frame.topLeft()));
                if (ink < kestrune::test::kMinimumInk)
                    problem += entry.value(QStringLiteral("text")).toString() + QLatin1Char(' ') + QString::number(ink);
            }
            return problem.isEmpty();
        },
        15000);
    // Every entry must reach the minimum in one and the same picture; the message lists those that
    // fell short in the last one, with their share.
    QVERIFY2(inked, qPrintable(problem));
}

void MainWindowListsScreenTest::firstRunShowsInboxAndOpensLists()
{
    startProgram();
    // Collects the texts in dump order, so one comparison covers content, number and order of the
    // rows.
    const auto rowTexts = [](const QJsonObject &window, const QString &name) {
        QStringList texts;
        for (const QJsonObject &entry : items(window, name))
            texts.append(entry.value(QStringLiteral("text")).toString());
        return texts;
    };
    // Builds a condition for mainWindowWhen() and clickUntil(). title and rows are copied into the
    // inner lambda because they are gone when the outer one returns. The title is needed beside
    // the count: the inbox and Plan both show four rows.
    const auto titled = [&](const QString &title, int rows) {
        return [&, title, rows](const QJsonObject &window) {
            const QList<QJsonObject> titles = items(window, QStringLiteral("listTitle"));
            return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == title
                   && items(window, QStringLiteral("taskRowText")).size() == rows;
        };
    };

    // The inbox: three tasks, the subtask below its parent and indented.
    QJsonObject window = mainWindowWhen(titled(QStringLiteral("Inbox"), 4));
    QVERIFY2(!window.isEmpty(), "the inbox never showed its four rows");
    QCOMPARE(window.value(QStringLiteral("title")).toString(), kTitle);
    // The test runs on the same display as the program, so its own primary screen gives the size
    // the expected rectangle is computed from.
    const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
    QCOMPARE(xwininfoRect(), MainWindowQMLIntegrated::firstRunRectFor(screen, 1.0));
    QCOMPARE(rowTexts(window, QStringLiteral("taskRowText")),
             (QStringList{QStringLiteral("Buy milk"), QStringLiteral("Call Anna"), QStringLiteral("Find number"),
                          QStringLiteral("Water plants")}));
    const QList<QJsonObject> inboxRows = items(window, QStringLiteral("taskRowText"));
    // Row 2 is the subtask and has to start further right than its parent in row 1. The next line
    // checks that row 3 is back at the parent's edge, so the indent ends with the subtask.
    QVERIFY(rectOf(inboxRows.at(2)).left() > rectOf(inboxRows.at(1)).left());
    QCOMPARE(rectOf(inboxRows.at(3)).left(), rectOf(inboxRows.at(1)).left());
    const QJsonObject focusTab = items(window, QStringLiteral("libraryTabFocusText")).value(0);
    const QJsonObject inboxLabel = items(window, QStringLiteral("sidebarInboxLabel")).value(0);
    QCOMPARE(inboxLabel.value(QStringLiteral("text")).toString(), QStringLiteral("Inbox"));
    verifyInk(QStringLiteral("lists-inbox.png"), window,
              {focusTab, inboxLabel, items(window, QStringLiteral("listTitle")).first(), inboxRows.at(0), inboxRows.at(2)});
    // verifyInk() can fail without ending this function, so the test has to stop itself here and
    // after the later pictures.
    if (QTest::currentTestFailed())
        return;

    // The projects tab, then the project.
    window = clickUntil(window, items(window, QStringLiteral("libraryTabProjectText")).value(0), [](const QJsonObject &shown) {
        return !itemWithText(shown, QStringLiteral("TRASH")).isEmpty()
               && itemWithText(shown, QStringLiteral("Next Actions")).isEmpty();
    });
    // The condition asks for an entry of the new tab and for the absence of one from the focus
    // tab, so a frame that still shows the old tab is not accepted.
    QVERIFY2(!window.isEmpty(), "the projects tab never showed the project");
    window = clickUntil(window, itemWithText(window, QStringLiteral("Plan")), titled(QStringLiteral("Plan"), 4));
    QVERIFY2(!window.isEmpty(), "the project never showed its four tasks");
    QCOMPARE(rowTexts(window, QStringLiteral("taskRowText")),
             (QStringList{QStringLiteral("Draft outline"), QStringLiteral("Ask for budget"), QStringLiteral("Book the room"),
                          QStringLiteral("Send invitations")}));
    verifyInk(QStringLiteral("lists-plan.png"), window,
              {items(window, QStringLiteral("listTitle")).first(), items(window, QStringLiteral("taskRowText")).first()});
    if (QTest::currentTestFailed())
        return;

    // Next Actions in the focus tab opens Next Steps on today.
    window = clickUntil(window, items(window, QStringLiteral("libraryTabFocusText")).value(0), [](const QJsonObject &shown) {
        return !itemWithText(shown, QStringLiteral("Next Actions")).isEmpty()
               && itemWithText(shown, QStringLiteral("TRASH")).isEmpty();
    });
    QVERIFY(!window.isEmpty());
    // Month, Week, Overdue, Upcoming and yesterday come before today, once
    // the bar is laid out (a frame may show its entries before their places).
    const auto entriesBeforeToday = [](const QJsonObject &shown) {
        // The selected day carries a different objectName from the other entries and is not
        // counted itself. While there is no selection, -1 keeps the condition from holding.
        const QList<QJsonObject> selection = items(shown, QStringLiteral("dayBarSelected"));
        if (selection.isEmpty())
            return -1;
        int before = 0;
        // As long as the entries all stand at one place none lies further left than the selection,
        // the count is 0 and the wait goes on.
        for (const QJsonObject &entry : items(shown, QStringLiteral("dayBarEntry")))
            before += rectOf(entry).left() < rectOf(selection.first()).left() ? 1 : 0;
        return before;
    };
    window = clickUntil(window, itemWithText(window, QStringLiteral("Next Actions")), [&](const QJsonObject &shown) {
        const QList<QJsonObject> titles = items(shown, QStringLiteral("listTitle"));
        return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == QLatin1String("Next Actions")
               && entriesBeforeToday(shown) == 5;
    });
    QVERIFY2(!window.isEmpty(), "Next Steps never showed with today selected after five entries");
    const QJsonObject selected = items(window, QStringLiteral("dayBarSelected")).first();
    verifyInk(QStringLiteral("lists-next-steps.png"), window, {items(window, QStringLiteral("listTitle")).first(), selected});
    if (QTest::currentTestFailed())
        return;
}

void MainWindowListsScreenTest::laterRunWithoutSavedSize()
{
    // The settings are written before the program first runs, so their folder has to be made here.
    QDir().mkpath(m_home->path() + QStringLiteral("/.config/tallyforge"));
    {
        QSettings settings(m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
        // The block around this ends the life of settings, which writes the file to disk before
        // the program starts. No window size is stored, and that is the case under test.
        settings.setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    }
    startProgram();
    const QJsonObject window = mainWindowWhen(
        [](const QJsonObject &shown) { return !items(shown, QStringLiteral("listTitle")).isEmpty(); });
    QVERIFY(!window.isEmpty());
    // Names a file that is never written, so each value asked of it is the default. The expected
    // rectangle therefore comes from the same function a saved size would go through.
    QSettings none(m_home->filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
    QCOMPARE(xwininfoRect(), MainWindowQMLIntegrated::windowRectFor(none, QGuiApplication::primaryScreen()->size(), 1.0,
                                                                    Qt::NoModifier));
}

void MainWindowListsScreenTest::unreadableDatabaseAsksAndQuits()
{
    QFile file(m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/kestruneme.odb"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 65 bytes repeated 64 times make 4160 bytes, and the text does not begin as an SQLite file
    // does.
    QVERIFY(file.write(QByteArray("This file is no database, only text that looks nothing like one.\n").repeated(64)) > 0);
    file.close();
    startProgram();
    const QString title = QStringLiteral("Database Not Accessible");
    QByteArray id;
    // The box is searched for by its title among the visible windows, as this test does not look
    // at the dump. The anchors demand the whole title, and of several ids the first line is taken.
    QVERIFY(QTest::qWaitFor(
        [&]() {
            QByteArray output;
            kestrune::test::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     QLatin1Char('^') + title + QLatin1Char('$')},
                                    &output);
            id = output.trimmed().split('\n').value(0);
            return !id.isEmpty();
        },
        60000));
    // The question shows on the screen with its three buttons' worth of ink.
    // Its place is read again with each picture: a busy machine may map the
    // box before it has taken its final size and place.
    const auto boxNow = [&id]() {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(id)});
        // An empty rectangle fails the size check in the loop below, so a slow answer only costs
        // another round.
        if (!info.waitForFinished(30000))
            return QRect();
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        const auto number = [&text](const char *label) {
            return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(text).captured(1).toInt();
        };
        return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
    };
    const QString shot = kestrune::test::screenshotPath(QStringLiteral("database-not-accessible.png"));
    QRect box;
    const bool inked = QTest::qWaitFor(
        [&]() {
            box = boxNow();
            // Anything this small is taken for a box that has not reached its final size, and no
            // picture is made of it.
            if (box.width() <= 200 || box.height() <= 100)
                return false;
            if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0)
                return false;
            const QImage screen(shot);
            // The button row along the bottom edge.
            const QRect buttons(box.left(), box.bottom() - 40, box.width(), 40);
            // The place is read once more after the picture. Only when it is unchanged does box
            // describe where the question stood in that picture.
            return boxNow() == box && kestrune::test::inkShare(screen, box) >= kestrune::test::kMinimumInk
                   && kestrune::test::inkShare(screen, buttons) >= kestrune::test::kMinimumInk;
        },
        60000);
    // Checked apart from the ink, so that a box that never grew is reported by its size.
    QVERIFY2(box.width() > 200 && box.height() > 100,
             qPrintable(QStringLiteral("the question is %1x%2").arg(box.width()).arg(box.height())));
    QVERIFY2(inked, qPrintable(QStringLiteral("the question at %1,%2 %3x%4 has too little ink")
                                   .arg(box.x())
                                   .arg(box.y())
                                   .arg(box.width())
                                   .arg(box.height())));
    // Quit: the program ends at once with -1.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)}), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}), 0);
    QVERIFY(m_program->waitForFinished(30000));
    // A crash would also end the program, so the kind of exit is checked before the code.
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    // The system keeps only the low eight bits of an exit code, so -1 arrives as 255.
    QCOMPARE(m_program->exitCode(), 255);
}

// A user's first keystrokes: Ctrl+N starts a new task with its title open for
// typing, Return stores what was typed. The library on disk holds it after.
void MainWindowListsScreenTest::newTaskIsTypedWithTheKeyboard()
{
    startProgram();
    // Used for start-up and for the click below. It already holds before that click, whose purpose
    // is to place the pointer, so the click's own effect is not checked.
    const auto inboxRows = [](const QJsonObject &window) {
        const QList<QJsonObject> titles = items(window, QStringLiteral("listTitle"));
        return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == QLatin1String("Inbox")
               && !itemWithText(window, QStringLiteral("Water plants")).isEmpty();
    };
    QJsonObject window = mainWindowWhen(inboxRows);
    QVERIFY2(!window.isEmpty(), "the inbox never showed its tasks");
    // The pointer rests on the list, so the keys go to the program's window.
    window = clickUntil(window, itemWithText(window, QStringLiteral("Water plants")), inboxRows);
    QVERIFY(!window.isEmpty());
    // No window id is given here or for the typing below, so the keys go to whichever window has
    // the focus.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}), 0);
    // The new task's title editor opens before anything is typed.
    QVERIFY2(!mainWindowWhen([](const QJsonObject &shown) {
                  return !items(shown, QStringLiteral("itemViewTreeTitleEditor")).isEmpty();
              }).isEmpty(),
             "Ctrl+N opened no title editor");
    // Typing starts only after the editor was seen in the dump. The delay puts 30 milliseconds
    // between the keystrokes.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                      QStringLiteral("Pay rent")}),
             0);
    // Stores the title; the list and then the file are checked for it.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("Return")}), 0);
    window = mainWindowWhen(
        [](const QJsonObject &shown) { return !itemWithText(shown, QStringLiteral("Pay rent")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the typed task never showed in the list");

    const QString file = m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/kestruneme.odb");
    QStringList stored;
    QVERIFY(QTest::qWaitFor(
        [&]() {
            // Each attempt starts with an empty list, so rows are never counted twice over several
            // rounds.
            stored.clear();
            const QString name = QStringLiteral("newtaskcheck");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                // Has to be set before open(). Read-only access lets the test look into the file
                // while the program uses it, without changing it.
                db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                if (db.open()) {
                    QSqlQuery query(db);
                    // A query that fails, for instance while the file is locked, adds nothing, and
                    // the next round tries again.
                    query.exec(QStringLiteral("select aiprojects_uid from aiitems where name = 'Pay rent'"));
                    while (query.next())
                        stored.append(query.value(0).toString());
                }
                db.close();
            }
            // Removed on each round, after the block has ended db and its query, so the same name
            // can be added again.
            QSqlDatabase::removeDatabase(name);
            return !stored.isEmpty();
        },
        30000));
    // Compares the whole list: the task has to be stored once, in the inbox. A second copy would
    // fail here.
    QCOMPARE(stored, QStringList{QStringLiteral("GLOBAL INBOX")});
}

void MainWindowListsScreenTest::libraryDockIsWidenedAndHidesAfterAChoice()
{
    // Swaps the library that init() wrote for the kitchen, whose inbox shows two tasks.
    const QString problem = writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QDir().mkpath(m_home->path() + QStringLiteral("/.config/tallyforge"));
    {
        QSettings settings(m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
        // Written to disk when settings leaves the block, so the program reads it at its start.
        // The end of this test expects the dock to hide after a choice.
        settings.setValue(QStringLiteral("displayLibraryUIAutohideSelection"), 1);
    }
    startProgram();
    // Started once the inbox shows its tasks.
    QJsonObject window = mainWindowWhen([](const QJsonObject &shown) {
        const QList<QJsonObject> titles = items(shown, QStringLiteral("listTitle"));
        return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == QLatin1String("Inbox")
               && items(shown, QStringLiteral("taskRowText")).size() == 2
               && !items(shown, QStringLiteral("projectDock_Resizer_")).isEmpty()
               && !items(shown, QStringLiteral("sidebarInboxLabel")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the library never showed: ") + shownText()));
    // The edge is six pixels wide: the press goes where it stands once the
    // window has stopped laying itself out (the stored dock width, the
    // inbox's rows), not where an earlier frame drew it.
    QRect edge;
    // Invalid until start() is first called, so the first look at the edge can only begin the
    // measurement and never end it.
    QElapsedTimer still;
    window = mainWindowWhen([&](const QJsonObject &shown) {
        const QRect now = rectOf(items(shown, QStringLiteral("projectDock_Resizer_")).value(0));
        // A missing edge or a changed position starts the half second anew. When the wait
        // succeeds, edge holds the place that stayed the same throughout.
        if (now.isEmpty() || now != edge || !still.isValid()) {
            edge = now;
            still.start();
            return false;
        }
        return still.elapsed() >= 500;
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the dock's edge never came to rest: ") + shownText()));
    // The width before the drag; all the widths expected below are counted from it.
    const QRect dock = rectOf(items(window, QStringLiteral("projectDock_")).value(0));
    QVERIFY(dock.width() > 0);

    // Drag the dock's edge 80 pixels to the right with the real pointer,
    // each step once the window has drawn the one before: on a busy
    // machine the program may take seconds to read its input.
    const QPoint from = edge.center();
    const QString id = window.value(QStringLiteral("windowId")).toString();
    const auto move = [&](const QPoint &to) {
        return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                        id, QString::number(to.x()), QString::number(to.y())});
    };
    // Waits for the drawn dock and not only for the pointer. From a width of 240, step one expects
    // 260 and accepts 258 to 262.
    const auto dockFollowed = [&](int widened) {
        return !mainWindowWhen([&](const QJsonObject &shown) {
                    return qAbs(rectOf(items(shown, QStringLiteral("projectDock_")).value(0)).width()
                                - (dock.width() + widened))
                           <= 2;
                }).isEmpty();
    };
    // The pointer has to rest on the edge before the button goes down, or the press would land on
    // something else.
    QCOMPARE(move(from), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}), 0);
    // Every target is counted from the starting point, so errors do not add up: 20, 40, 60 and 80
    // pixels to the right.
    for (int step = 1; step <= 4; ++step) {
        QCOMPARE(move(from + QPoint(20 * step, 0)), 0);
        QVERIFY2(dockFollowed(20 * step),
                 qPrintable(QStringLiteral("the dock, %1 wide before the drag, did not follow the pointer %2 px: %3")
                                .arg(dock.width())
                                .arg(20 * step)
                                .arg(shownText())));
    }
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}), 0);
    // A failure says what the settings file held, and whether the program
    // still ran.
    QVERIFY2(QTest::qWaitFor([&]() { return storedSetting(QStringLiteral("MainWindow/projectDockWidth")).isValid(); }, 60000),
             qPrintable(settingsFileText() + QStringLiteral("; ") + shownText()));
    // The key did not need to exist before the drag; the wait above ended when it could be read,
    // so the number is there now.
    const int stored = storedSetting(QStringLiteral("MainWindow/projectDockWidth")).toInt();
    // Allows six pixels between pointer and stored width: a dock of 240 may be stored as 314 to
    // 326.
    QVERIFY2(qAbs(stored - (dock.width() + 80)) <= 6,
             qPrintable(QStringLiteral("stored %1 for a dock %2 wide before the drag; ").arg(stored).arg(dock.width())
                        + shownText()));
    // The drawn dock is then held against the stored number itself, within one pixel, so screen
    // and settings have to agree.
    window = mainWindowWhen([&](const QJsonObject &shown) {
        return qAbs(rectOf(items(shown, QStringLiteral("projectDock_")).value(0)).width() - stored) <= 1;
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the dock never took the stored width: ") + shownText()));

    // Garden on the projects tab: its empty list shows and the dock hides.
    window = clickUntil(window, items(window, QStringLiteral("libraryTabProjectText")).value(0), [](const QJsonObject &shown) {
        return !itemWithText(shown, QStringLiteral("Garden")).isEmpty()
               && !itemWithText(shown, QStringLiteral("Kitchen renovation")).isEmpty();
    });
    // Two projects of the kitchen have to be visible, which also shows that the replaced library
    // is the one in use.
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("the projects tab never showed the kitchen's projects: ") + shownText()));
    window = clickUntil(window, itemWithText(window, QStringLiteral("Garden")), [](const QJsonObject &shown) {
        const QList<QJsonObject> titles = items(shown, QStringLiteral("listTitle"));
        return !titles.isEmpty() && titles.first().value(QStringLiteral("text")).toString() == QLatin1String("Garden")
               && items(shown, QStringLiteral("projectDock_")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("Garden never showed with the dock hidden: ") + shownText()));
    // The condition above covers title and dock only; the empty list is checked here.
    QVERIFY(items(window, QStringLiteral("taskRowText")).isEmpty());
    // The sidebar's label must have gone with the dock, since items() returns visible entries
    // only.
    QVERIFY(items(window, QStringLiteral("sidebarInboxLabel")).isEmpty());
    // The INI file gives the value back as text, so it is compared with "false" and not with a
    // boolean. Saving may come after the frame that hides the dock, hence the wait.
    QVERIFY2(QTest::qWaitFor([&]() { return storedSetting(QStringLiteral("MainWindow/projectDock")) == QVariant(QStringLiteral("false")); },
                             15000),
             qPrintable(settingsFileText()));
    // The title must really be drawn in the window that now shows the list without the dock.
    verifyInk(QStringLiteral("lists-garden-dock-hidden.png"), window, {items(window, QStringLiteral("listTitle")).first()});
}

KESTRUNE_TEST(MainWindowListsScreenTest)
#include "mainwindowlistsscreentest.moc"
