/*
 * Runs the built program as a separate process in a temporary home folder and lets tests work it
 * from outside. What the windows show is read from a JSON file that the program writes, input goes
 * through xdotool, pictures come from the import command, and saved data is read from the library
 * file with SQLite. A test writes the library first, then calls start(), waits for a window entry
 * and passes that entry on to the lookups and clicks. Entries are snapshots, so after an action a
 * new one has to be fetched.
 */
#include "runningprogram.h"

#include "core/clock.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

RunningProgram::RunningProgram()
    : m_home(std::make_unique<QTemporaryDir>())
{
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
}

RunningProgram::~RunningProgram()
{
    // The body of a destructor runs before the members are destroyed, so the program has been
    // stopped before its temporary home is removed.
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
}

QString RunningProgram::libraryPath() const
{
    // The first part must agree with the XDG_DATA_HOME that start() sets, or the program would
    // open a different library from the one written and read here.
    return m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/kestruneme.odb");
}

// Returns an empty string on success and otherwise a description of the problem. Call it before
// start(), and once per home: QFile::copy does not overwrite, so a second call reports that the
// library cannot be copied.
QString RunningProgram::writeKitchenLibrary()
{
    if (!m_home->isValid())
        return QStringLiteral("no home folder");
    if (!QDir().mkpath(QFileInfo(libraryPath()).path()))
        return QStringLiteral("no data folder");
    QString problem;
    {
        // The library is built in a test database of its own and copied into the home folder only
        // when it is complete.
        TestDatabase database(TestDatabase::Content::Schema, QStringLiteral("kitchenlibrary"));
        if (!database.isValid())
            return database.errorText();
        problem = KitchenFixture::populate(database.db(), Clock::now());
        if (problem.isEmpty())
            problem = KitchenFixture::extendForSelection(database.db(), Clock::now());
        // The connection is closed before the copy, so that the file is not copied while this
        // process still has it open. The argument false keeps the lookup from opening the
        // connection again.
        QSqlDatabase::database(database.connectionName(), false).close();
        if (problem.isEmpty() && !QFile::copy(database.filePath(), libraryPath()))
            problem = QStringLiteral("cannot copy the library");
    }
    // A user who has started the program before and kept its light look.
    QSettings settings(m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("defaultThemeAppliedForVersion"), 5);
    settings.setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    // Writes the file now, so that it is there when the program starts.
    settings.sync();
    return problem;
}

bool RunningProgram::start()
{
    // Starts from the environment of the test, which keeps settings such as the display, and
    // replaces only the folders and the path of the dump.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(env);
    // Error output of the program appears among that of the test, while its standard output stays
    // with the QProcess.
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    // True means only that the process was launched. Its windows come later and have to be waited
    // for.
    return m_program->waitForStarted(30000);
}

bool RunningProgram::isRunning() const
{
    return m_program && m_program->state() != QProcess::NotRunning;
}

QJsonArray RunningProgram::shownWindows() const
{
    // A file that is missing, or caught half written and so not valid JSON, gives an empty array.
    // Callers take that as nothing known yet and poll again.
    QFile file(m_dumpPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
}

QJsonObject RunningProgram::windowWhen(const QString &objectName, const std::function<bool(const QJsonObject &)> &ready,
                                       int timeout) const
{
    // Stays empty unless a window with this name satisfies ready, so an empty result means that
    // the time ran out or the program ended.
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&]() {
            for (const QJsonValue &value : shownWindows()) {
                const QJsonObject window = value.toObject();
                if (window.value(QStringLiteral("objectName")).toString() == objectName && ready(window)) {
                    found = window;
                    return true;
                }
            }
            // Ends the wait early once the program has stopped, since no new dump can follow. The
            // dump is searched first, so a last state written before the end is still found.
            return !isRunning();
        },
        timeout);
    return found;
}

QJsonObject RunningProgram::mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("mainWindow"), ready, timeout);
}

QJsonObject RunningProgram::popupMenuWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("popupMenu"), ready, timeout);
}

QJsonObject RunningProgram::myDayWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("myDayWindow"), ready, timeout);
}

QJsonObject RunningProgram::preferencesWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("preferencesWindow"), ready, timeout);
}

QJsonObject RunningProgram::noteWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("noteWindow"), ready, timeout);
}

QJsonObject RunningProgram::aboutWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout) const
{
    return windowWhen(QStringLiteral("aboutWindow"), ready, timeout);
}

bool RunningProgram::windowGoneWithin(const QString &objectName, int timeout) const
{
    return QTest::qWaitFor(
        [&]() {
            const QJsonArray windows = shownWindows();
            for (const QJsonValue &value : windows) {
                if (value.toObject().value(QStringLiteral("objectName")).toString() == objectName)
                    return false;
            }
            // An empty list does not count as gone, because an unreadable dump looks the same.
            // With mainWindow and noteWindow listed, noteWindow is still there; with mainWindow
            // alone it is gone; with nothing listed the wait goes on. Some other window must
            // therefore remain open.
            return !windows.isEmpty();
        },
        timeout);
}

// Returns the visible entries with this name, in the order of the dump; hidden ones are left out,
// so an empty list does not prove that the item does not exist.
QList<QJsonObject> RunningProgram::items(const QJsonObject &window, const QString &objectName)
{
    QList<QJsonObject> found;
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("objectName")).toString() == objectName
            && entry.value(QStringLiteral("visible")).toBool())
            found.append(entry);
    }
    return found;
}

// Returns the first visible entry whose text matches exactly, or an empty object, which click()
// and shownProblem() recognise as missing.
QJsonObject RunningProgram::itemWithText(const QJsonObject &window, const QString &text)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            return entry;
    }
    return {};
}

QJsonObject RunningProgram::itemInRowOf(const QJsonObject &window, const QString &objectName, const QJsonObject &row)
{
    const QRect reference = rectOf(row);
    for (const QJsonObject &entry : items(window, objectName)) {
        const QRect rect = rectOf(entry);
        // Two entries share a row if their centres are at most half the taller height apart. For a
        // row at y 100 with height 40 the centre is 119. An item at y 110 with height 16 has
        // centre 117, and 2 * 2 = 4 is within 40. One at y 150 has centre 157, and 38 * 2 = 76 is
        // not.
        if (std::abs(rect.center().y() - reference.center().y()) * 2 <= std::max(reference.height(), rect.height()))
            return entry;
    }
    return {};
}

QRect RunningProgram::rectOf(const QJsonObject &entry)
{
    // Rounds outwards to whole pixels so that nothing of the entry is cut off: x 10.4 with width
    // 20.2 ends at 30.6 and becomes x 10 with width 21.
    return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                  entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

QRect RunningProgram::frameOf(const QJsonObject &window)
{
    // The position of a window is on the screen, while the entries inside it are placed relative
    // to the window's corner.
    return rectOf(window);
}

namespace {

// Moves the pointer to the centre of entry, then clicks as `clicks` says.
bool clickOn(const QJsonObject &window, const QJsonObject &entry, const QStringList &clicks)
{
    // An empty entry would have a rectangle at 0, 0, and the click would land in the corner of the
    // window. Failing here lets callers pass on a lookup result unchecked.
    if (entry.isEmpty())
        return false;
    const QPoint point = RunningProgram::rectOf(entry).center();
    // The pointer is where the click is meant before the button goes down.
    return kestrune::test::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                                    window.value(QStringLiteral("windowId")).toString(), QString::number(point.x()),
                                    QString::number(point.y())})
               == 0
           && kestrune::test::xdotool(QStringList{QStringLiteral("click")} + clicks) == 0;
}

} // namespace

bool RunningProgram::click(const QJsonObject &window, const QJsonObject &entry)
{
    return clickOn(window, entry, {QStringLiteral("1")});
}

bool RunningProgram::doubleClick(const QJsonObject &window, const QJsonObject &entry)
{
    // Two clicks of button 1, 80 ms apart, close enough together to be taken as one double click.
    return clickOn(window, entry,
                   {QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                    QStringLiteral("1")});
}

bool RunningProgram::rightClick(const QJsonObject &window, const QJsonObject &entry)
{
    return clickOn(window, entry, {QStringLiteral("3")});
}

bool RunningProgram::key(const QString &combination)
{
    // No window is named, so the keys go to the one that has the focus. Click into the intended
    // window first.
    return kestrune::test::xdotool({QStringLiteral("key"), combination}) == 0;
}

// Returns an empty string if the entries lie inside the window and can be seen on the screen,
// otherwise the reason. The positions are checked once, from the dump; the picture is taken again
// until it passes or 15 seconds are over.
QString RunningProgram::shownProblem(const QString &shotName, const QJsonObject &window, const QList<QJsonObject> &entries)
{
    const QRect frame = frameOf(window);
    const QRect inside(QPoint(0, 0), frame.size());
    for (const QJsonObject &entry : entries) {
        if (entry.isEmpty())
            return QStringLiteral("an entry is missing from the dump");
        if (!inside.contains(rectOf(entry)))
            return entry.value(QStringLiteral("objectName")).toString() + QLatin1Char(' ')
                   + entry.value(QStringLiteral("text")).toString() + QStringLiteral(" lies outside the window");
    }
    const QString shot = kestrune::test::screenshotPath(shotName);
    QString problem;
    // The dump follows a frame; the X server may show it a moment later.
    (void)QTest::qWaitFor(
        [&]() {
            // Each attempt starts afresh, so the text returned describes the last picture only.
            problem.clear();
            if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0) {
                problem = QStringLiteral("no picture");
                return false;
            }
            const QImage screen(shot);
            for (const QJsonObject &entry : entries) {
                // The picture shows the whole screen, so the entry is moved by the window's
                // position: an entry at 20, 30 in a window at 100, 50 is looked for at 120, 80.
                const double ink = kestrune::test::inkShare(screen, rectOf(entry).translated(frame.topLeft()));
                if (ink < kestrune::test::kMinimumInk)
                    problem += entry.value(QStringLiteral("objectName")).toString() + QLatin1Char(' ')
                               + entry.value(QStringLiteral("text")).toString() + QStringLiteral(" has ink ")
                               + QString::number(ink) + QLatin1Char(';');
            }
            return problem.isEmpty();
        },
        15000);
    return problem;
}

QString RunningProgram::stored(const QString &uid, const QString &column) const
{
    // A column name cannot be bound as a value and is joined into the statement, so only names
    // from this list are accepted.
    static const QStringList columns = {QStringLiteral("completed_dt"), QStringLiteral("deleted_flag"),
                                        QStringLiteral("aiprojects_uid"), QStringLiteral("flagged")};
    if (!columns.contains(column))
        return QStringLiteral("unknown column");
    // Stays as it is if there is no such task or the library cannot be read. A NULL column gives
    // the text NULL, so the two can be told apart.
    QString value = QStringLiteral("missing");
    const QString name = QStringLiteral("runningprogramcheck");
    {
        // The connection and its query live in this inner block because removeDatabase() needs
        // them gone; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(libraryPath());
        // Read-only, so a check can neither change the library of the running program nor create
        // an empty file where there is none.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid = :uid"));
            query.bindValue(QStringLiteral(":uid"), uid);
            if (query.exec() && query.next())
                value = query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QString RunningProgram::storedWhen(const QString &uid, const QString &column,
                                   const std::function<bool(const QString &)> &expected, int timeout) const
{
    QString value;
    (void)QTest::qWaitFor(
        [&]() {
            // The last value read is returned even after a timeout, so a failing test can show
            // what was stored instead. The end of the program does not cut this wait short.
            value = stored(uid, column);
            return expected(value);
        },
        timeout);
    return value;
}

QString RunningProgram::homePath() const
{
    return m_home->path();
}

// Returns a null image if no picture could be taken. The fixed pixel format lets callers compare
// pictures without regard to how the file was encoded.
QImage RunningProgram::screenPicture(const QString &shotName)
{
    const QString shot = kestrune::test::screenshotPath(shotName);
    if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0)
        return {};
    return QImage(shot).convertToFormat(QImage::Format_RGB32);
}

// Returns the first column of each row, with NULL as the text NULL. The values fill the
// placeholders in order. A query that fails gives an empty list, as one without matches does.
QStringList RunningProgram::storedRows(const QString &query, const QVariantList &values) const
{
    QStringList rows;
    const QString name = QStringLiteral("runningprogramrows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(libraryPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery read(db);
            read.prepare(query);
            for (const QVariant &value : values)
                read.addBindValue(value);
            if (read.exec()) {
                while (read.next())
                    rows.append(read.value(0).isNull() ? QStringLiteral("NULL") : read.value(0).toString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

bool RunningProgram::changeLibrary(const QString &statement, const QVariantList &values) const
{
    bool changed = false;
    const QString name = QStringLiteral("runningprogramchange");
    {
        // Unlike the reading methods, this connection is opened for writing. The result says
        // whether the statement ran, not whether it touched a row: an update that matches nothing
        // still returns true.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(libraryPath());
        if (db.open()) {
            QSqlQuery write(db);
            write.prepare(statement);
            for (const QVariant &value : values)
                write.addBindValue(value);
            changed = write.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return changed;
}

QJsonObject RunningProgram::mainWindowAtRest(const std::function<QJsonObject(const QJsonObject &)> &pick, int timeout) const
{
    // These two carry over from one poll to the next: where the entry was last seen, and how long
    // it has stayed there.
    QRect last;
    QElapsedTimer still;
    return mainWindowWhen(
        [&](const QJsonObject &shown) {
            const QJsonObject entry = pick(shown);
            if (entry.isEmpty()) {
                // If the entry disappears, the time counted so far is void, and it has to stay
                // still anew once it is back.
                still.invalidate();
                return false;
            }
            // The timer starts at the first sighting and again after each move. Seen at 0 ms,
            // moved at 100 ms and unchanged since, the entry is accepted from 500 ms on, so a
            // click does not aim at something still sliding.
            if (!still.isValid() || rectOf(entry) != last) {
                last = rectOf(entry);
                still.start();
                return false;
            }
            return still.elapsed() >= 400;
        },
        timeout);
}

bool RunningProgram::waitUntilEnded(int timeout) const
{
    // waitForFinished() also returns false when the process had already ended, so the state is
    // asked as well. A program that was never started counts as ended.
    return !m_program || m_program->waitForFinished(timeout) || m_program->state() == QProcess::NotRunning;
}

namespace {

// Runs `read` on a read-only connection to the library file.
template<typename Read>
void readLibrary(const QString &path, Read read)
{
    // If the library cannot be opened, read is not called and the caller keeps its starting value.
    // read must not keep the connection or a query on it, as both have to be gone before the
    // connection is removed.
    const QString name = QStringLiteral("runningprogramstory");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            read(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Live tasks, not the reserved rows the file may also hold.
const char kLiveTasks[] = "from aiitems where (deleted_flag is null or deleted_flag = 0) "
                          "and uid not like 'GLOBAL%' and uid not like 'INTERNAL%' ";

} // namespace

QString RunningProgram::storedForTitle(const QString &title, const QString &column) const
{
    static const QStringList columns = {QStringLiteral("aiprojects_uid"), QStringLiteral("completed_dt"),
                                        QStringLiteral("end_dt"), QStringLiteral("flagged"),
                                        QStringLiteral("repeat"), QStringLiteral("review_dt"),
                                        QStringLiteral("super_uid"), QStringLiteral("start_dt")};
    if (!columns.contains(column))
        return QStringLiteral("unknown column");
    QString value = QStringLiteral("missing");
    readLibrary(libraryPath(), [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // The column was checked against the list above and is joined in; the title is bound.
        // kLiveTasks ends inside its where clause, with a space, so a further condition can follow
        // directly. If several live tasks share the title, the first row returned is used.
        query.prepare(QStringLiteral("select ") + column + QLatin1Char(' ') + QLatin1String(kLiveTasks)
                      + QStringLiteral("and name = :name"));
        query.bindValue(QStringLiteral(":name"), title);
        if (query.exec() && query.next())
            value = query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString();
    });
    return value;
}

QStringList RunningProgram::storedTitles() const
{
    QStringList titles;
    readLibrary(libraryPath(), [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Sorted by id, so that repeated reads can be compared as lists. If the library cannot be
        // read, the list is empty.
        if (query.exec(QStringLiteral("select name ") + QLatin1String(kLiveTasks) + QStringLiteral("order by id"))) {
            while (query.next())
                titles << query.value(0).toString();
        }
    });
    return titles;
}

// For texts that may appear more than once, where itemWithText() would return only the first
// match.
QList<QJsonObject> RunningProgram::itemsWithText(const QJsonObject &window, const QString &text)
{
    QList<QJsonObject> found;
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            found.append(entry);
    }
    return found;
}

bool RunningProgram::restart()
{
    // Refuses while the program still runs, because both would share the same home and dump. End
    // it first and wait with waitUntilEnded().
    if (isRunning())
        return false;
    // The old dump would otherwise be read as the windows of the new run. The library and settings
    // stay, so the program comes back with what it saved.
    QFile::remove(m_dumpPath);
    return start();
}
