#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <memory>

// The real program on a home folder of its own, watched from outside as a
// user sees it: its visible-item dump, pictures of the screen, real pointer
// and keyboard input through the X server, and the library file it writes.
class RunningProgram
{
public:
    RunningProgram();
    ~RunningProgram();

    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // The kitchen library (with the selection additions) as the stored
    // library of the home folder, and the settings of a user who has started
    // the program before. The empty text, or what went wrong.
    QString writeKitchenLibrary();
    // Starts the program; false when it did not start.
    bool start();
    bool isRunning() const;

    // The main window's dump entry once `ready` holds for it; empty after
    // the timeout or when the program ended.
    QJsonObject mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 60000) const;

    // The open pop-up menu's dump entry once `ready` holds for it; empty
    // after timeout ms.
    QJsonObject popupMenuWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 30000) const;
    // The My Day window's dump entry once `ready` holds for it; empty after
    // timeout ms.
    QJsonObject myDayWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 30000) const;
    // The preferences window's dump entry once `ready` holds for it; empty
    // after timeout ms.
    QJsonObject preferencesWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 30000) const;
    // A note window's entry once `ready` holds for it.
    QJsonObject noteWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 30000) const;
    // The About window's entry once `ready` holds for it.
    QJsonObject aboutWindowWhen(const std::function<bool(const QJsonObject &)> &ready, int timeout = 30000) const;
    // True once no shown window has this object name; false after timeout ms.
    bool windowGoneWithin(const QString &objectName, int timeout = 30000) const;
    // Visible entries of a window with this object name, in dump order.
    static QList<QJsonObject> items(const QJsonObject &window, const QString &objectName);
    // The first visible entry with exactly this text.
    static QJsonObject itemWithText(const QJsonObject &window, const QString &text);
    // The first visible entry with this object name whose rectangle lies in
    // the same row as `row` (their vertical centres within half a row).
    static QJsonObject itemInRowOf(const QJsonObject &window, const QString &objectName, const QJsonObject &row);
    static QRect rectOf(const QJsonObject &entry);
    static QRect frameOf(const QJsonObject &window);

    // Moves the real pointer to the centre of `entry` and clicks the left
    // button; false when xdotool failed.
    static bool click(const QJsonObject &window, const QJsonObject &entry);
    // The same with two clicks, as quick as a user's double click.
    static bool doubleClick(const QJsonObject &window, const QJsonObject &entry);
    // The same with the right button.
    static bool rightClick(const QJsonObject &window, const QJsonObject &entry);
    // Presses a key combination ("ctrl+z") into the focused window.
    static bool key(const QString &combination);

    // Takes a picture of the screen under `shotName` until every entry is
    // inside the window and carries ink; the empty text, or what is wrong.
    static QString shownProblem(const QString &shotName, const QJsonObject &window, const QList<QJsonObject> &entries);

    // A column of a task as the library file holds it now ("NULL" for a NULL).
    QString stored(const QString &uid, const QString &column) const;
    // Waits until `stored(uid, column)` satisfies `expected`; the last value read.
    QString storedWhen(const QString &uid, const QString &column,
                       const std::function<bool(const QString &)> &expected, int timeout = 30000) const;

    // The home folder the program runs on (settings, library, documents).
    QString homePath() const;
    // A picture of the whole screen as the X server shows it now.
    static QImage screenPicture(const QString &shotName);
    // ---- For the user stories ---------------------------------------------
    // Waits until the program has ended; false after the timeout.
    bool waitUntilEnded(int timeout = 30000) const;
    // A column of the live (not trashed) task with this title as the library
    // file holds it now: "missing" without such a task, "NULL" for a NULL.
    QString storedForTitle(const QString &title, const QString &column) const;
    // The titles of the live tasks of the library file, in the order they
    // were added.
    QStringList storedTitles() const;
    // Every visible entry of a window whose text is exactly `text`.
    static QList<QJsonObject> itemsWithText(const QJsonObject &window, const QString &text);
    // Starts the program again on the same home folder once it has ended;
    // the last session's item dump is removed first, so nothing read later
    // comes from the window that is gone.
    bool restart();

    // The first column of every row a query of the test's own reads from
    // the library file now, each value as text ("NULL" for a NULL).
    QStringList storedRows(const QString &query, const QVariantList &values = {}) const;
    // Runs one writing statement on the library file, while the program is
    // not running; false when it did not take.
    bool changeLibrary(const QString &statement, const QVariantList &values = {}) const;
    // The main window's dump entry once the entry `pick` finds in it has
    // kept its place for a moment: a view that scrolls, opens or lays its
    // rows out again has come to rest, so a click aimed at the entry lands
    // on it. Empty after the timeout or when the program ended.
    QJsonObject mainWindowAtRest(const std::function<QJsonObject(const QJsonObject &)> &pick, int timeout = 60000) const;

    // The library file the program opens in its home folder.
    QString libraryPath() const;

private:

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    // The dump entry of the shown window named objectName once `ready`
    // holds for it.
    QJsonObject windowWhen(const QString &objectName, const std::function<bool(const QJsonObject &)> &ready,
                           int timeout) const;
    // The shown windows of the latest item dump; empty while there is none.
    QJsonArray shownWindows() const;

    QString m_dumpPath;
};
