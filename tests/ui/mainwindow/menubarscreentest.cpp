/*
 * Runs the built program as a separate process with a throwaway home and steers it through the
 * display. Keys go in through xdotool; what the window shows comes back through a JSON dump that
 * is read again until it holds the expected texts, and one screenshot confirms that an entry is
 * really painted. The steps build on each other: the process must be running before the dump is
 * polled, and the window id must be found before a key can be sent. Each wait then takes the state
 * left by the key before it.
 */
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
const QString kTitleMenubarscreen = QStringLiteral("Kestrune:Me 4");
}

// The real program's menu bar, watched from outside: the bar shows in the
// window, Alt with a mnemonic opens a menu whose entries are drawn, Escape
// closes it, and the keys of the View menu show their lists.
class MenuBarScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menusOpenAndKeysReachTheirLists();

private:
    // The main window's entry in the dump once `ready` holds for it.
    QJsonObject mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready);
    // The first visible entry with exactly this text, or an empty object. The ampersand of a
    // mnemonic counts: "&Help" finds the menu title, "Help" does not.
    static QJsonObject visibleText(const QJsonObject &window, const QString &text);
    static QRect rectOf(const QJsonObject &entry);
    void key(const QString &keys);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    QString m_dumpPath;
    // The window id as xdotool prints it; key() needs it, so the test fills it before the first
    // key.
    QByteArray m_window;
};

void MenuBarScreenTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
}

// Qt Test calls this after a failed test too, so m_program may still be null. The process is ended
// before its home is removed, or it could go on writing there.
void MenuBarScreenTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
    m_program.reset();
    m_home.reset();
}

QJsonObject MenuBarScreenTest::mainWindowWhen(const std::function<bool(const QJsonObject &)> &ready)
{
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&]() {
            QFile file(m_dumpPath);
            // No dump yet means another try. A half-written one parses to an empty document,
            // matches no window and is likewise read again.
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
            // A program that has ended writes no further dump, so the wait stops here instead of
            // running out its minute; `found` stays empty, as it does on a timeout. The dump is
            // looked at first, so a match in the last one still counts.
            return m_program->state() == QProcess::NotRunning;
        },
        60000);
    return found;
}

QJsonObject MenuBarScreenTest::visibleText(const QJsonObject &window, const QString &text)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            return entry;
    }
    return {};
}

QRect MenuBarScreenTest::rectOf(const QJsonObject &entry)
{
    // Rounded outwards to cover the whole entry: x 10.4 with width 20.2 spans 10.4 to 30.6 and
    // becomes 10 to 31, width 21.
    return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                  entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

void MenuBarScreenTest::key(const QString &keys)
{
    // xdotool sends the key to whichever window has the focus, so --sync waits until the focus has
    // arrived.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(m_window)}),
             0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), keys}), 0);
}

void MenuBarScreenTest::menusOpenAndKeysReachTheirLists()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    // Set along with HOME because values inherited from the session would take precedence over it.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(env);
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QVERIFY(m_program->waitForStarted(30000));

    // The bar shows its seven menus.
    QJsonObject window = mainWindowWhen([](const QJsonObject &w) {
        return !visibleText(w, QStringLiteral("&Help")).isEmpty() && !visibleText(w, QStringLiteral("Inbox")).isEmpty();
    });
    for (const char *title : {"&File", "&Edit", "&View", "&Actions", "&Share", "&Window", "&Help"})
        QVERIFY2(!visibleText(window, QString::fromLatin1(title)).isEmpty(), title);
    QVERIFY(QTest::qWaitFor(
        [&]() {
            QByteArray output;
            kestrune::test::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     QLatin1Char('^') + kTitleMenubarscreen + QLatin1Char('$')},
                                    &output);
            // One id per line, the first is taken: "123\n456\n" gives "123". No match gives an
            // empty id and another search.
            m_window = output.trimmed().split('\n').value(0);
            return !m_window.isEmpty();
        },
        30000));

    // Alt+E opens the Edit menu; its entries are drawn.
    key(QStringLiteral("alt+e"));
    window = mainWindowWhen([](const QJsonObject &w) { return !visibleText(w, QStringLiteral("Select &All")).isEmpty(); });
    const QJsonObject selectAll = visibleText(window, QStringLiteral("Select &All"));
    QVERIFY(!selectAll.isEmpty());
    QVERIFY(!visibleText(window, QStringLiteral("&Undo")).isEmpty());
    const QString shot = kestrune::test::screenshotPath(QStringLiteral("menubar-edit-open.png"));
    QVERIFY(QTest::qWaitFor(
        [&]() {
            if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0)
                return false;
            // The shot covers the whole screen while the entry is placed within its window: an
            // entry at (30, 40) in a window at (100, 50) is looked for at (130, 90).
            const QRect frame = rectOf(window);
            return kestrune::test::inkShare(QImage(shot), rectOf(selectAll).translated(frame.topLeft()))
                   >= kestrune::test::kMinimumInk;
        },
        15000));

    // Escape closes it.
    key(QStringLiteral("Escape"));
    window = mainWindowWhen([](const QJsonObject &w) { return visibleText(w, QStringLiteral("Select &All")).isEmpty(); });
    QVERIFY(visibleText(window, QStringLiteral("Select &All")).isEmpty());

    // Ctrl+5 shows the projects, Ctrl+1 the inbox again.
    key(QStringLiteral("ctrl+5"));
    window = mainWindowWhen([](const QJsonObject &w) { return !visibleText(w, QStringLiteral("TRASH")).isEmpty(); });
    QVERIFY(!visibleText(window, QStringLiteral("TRASH")).isEmpty());
    key(QStringLiteral("ctrl+1"));
    window = mainWindowWhen([](const QJsonObject &w) {
        // Both conditions are needed: a dump from before the key still shows TRASH and must not be
        // accepted.
        return visibleText(w, QStringLiteral("TRASH")).isEmpty() && !visibleText(w, QStringLiteral("Next Actions")).isEmpty();
    });
    QVERIFY(!visibleText(window, QStringLiteral("Next Actions")).isEmpty());
}

KESTRUNE_TEST(MenuBarScreenTest)
#include "menubarscreentest.moc"
