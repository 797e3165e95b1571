/*
 * Starts the real program as a child process on a temporary home, once per language, and steers it
 * from outside with xdotool. The program writes its windows and items as JSON to a dump file,
 * which waitForWindow() polls until the wanted window is there. The positions from that dump are
 * then checked against a screenshot of the X root window, so the test needs an X display and the
 * import tool.
 */
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The program itself on an empty home: Ctrl+, opens the preferences on the
// General section, in the interface language.
class PreferencesProgramScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void controlCommaOpensGeneral_data();
    void controlCommaOpensGeneral();

private:
    // The first window of the dump for which `accept` holds; empty when the
    // program ended or a minute passed.
    QJsonObject waitForWindow(const std::function<bool(const QJsonObject &)> &accept);
    // The first visible item with exactly this text, or an empty object. Two visible items with
    // the same text cannot be told apart.
    static QJsonObject itemWithText(const QJsonObject &window, const QString &text);
    static bool hasVisible(const QJsonObject &window, const QString &objectName);
    // Relative to the item's window; callers add the window's position to get screen coordinates.
    static QRect rectOf(const QJsonObject &entry);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    QString m_dumpPath;
};

void PreferencesProgramScreenTest::cleanup()
{
    // The program has to be gone before its home directory is removed, or it could go on writing
    // there. This also runs after a failed check, so no process is left behind.
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
    m_program.reset();
    m_home.reset();
}

QJsonObject PreferencesProgramScreenTest::waitForWindow(const std::function<bool(const QJsonObject &)> &accept)
{
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&]() {
            QFile file(m_dumpPath);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            // The file is read afresh on each poll. One that is incomplete or not valid JSON
            // parses to an empty list, and the next poll tries again.
            const auto windows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("windows")).toArray();
            for (const QJsonValue &value : windows) {
                if (accept(value.toObject())) {
                    found = value.toObject();
                    return true;
                }
            }
            // True ends the wait early when the program has exited; found is still empty then,
            // which callers take as failure.
            return m_program->state() == QProcess::NotRunning;
        },
        60000);
    return found;
}

QJsonObject PreferencesProgramScreenTest::itemWithText(const QJsonObject &window, const QString &text)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("text")).toString() == text && entry.value(QStringLiteral("visible")).toBool())
            return entry;
    }
    return QJsonObject();
}

bool PreferencesProgramScreenTest::hasVisible(const QJsonObject &window, const QString &objectName)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("objectName")).toString() == objectName && entry.value(QStringLiteral("visible")).toBool())
            return true;
    }
    return false;
}

QRect PreferencesProgramScreenTest::rectOf(const QJsonObject &entry)
{
    // Rounds outwards to whole pixels so that no edge of the text is lost: x 10.4 with width 20.3
    // ends at 30.7 and becomes x 10, width 21.
    return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                  entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

void PreferencesProgramScreenTest::controlCommaOpensGeneral_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    // Listed from left to right, since the test checks the buttons' positions in this order.
    QTest::addColumn<QStringList>("sections");
    // No text may stand in both lists: it would be taken for a section button a second time and
    // fail the order check.
    QTest::addColumn<QStringList>("shown"); // the General panel's marked segments, among others
    QTest::newRow("English") << 1 << "Preferences"
                             << QStringList{"General", "Library", "Task View", "Integration", "Review", "Storage", "Network"}
                             << QStringList{"Show on Startup", "Show", "Today", "System", "UI Scaling"};
    QTest::newRow("German") << 2 << "Einstellungen"
                            << QStringList{"Allgemein", "Bibliothek", "Aufgabenansicht", "Integration", "\u00dcberpr\u00fcfung",
                                           "Speicher", "Netzwerk"}
                            << QStringList{"Beim Start anzeigen", "Anzeigen", "Heute", "System", "Skalierung"};
}

void PreferencesProgramScreenTest::controlCommaOpensGeneral()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, shown);

    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    const QString home = m_home->path();
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/tallyforge")));
    {
        // Scoped so that the destructor writes the file to disk before the program starts and
        // reads its language.
        QSettings settings(home + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("appLanguage"), language);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The home and the XDG directories all point into the temporary one, so the program neither
    // reads nor changes the settings and data of whoever runs the test.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(env);
    // Error output of the program appears in the test's own, which helps when it never shows a
    // window.
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QVERIFY(m_program->waitForStarted(30000));

    // A visible list title shows that the scene is there, not just the bare window, before any key
    // is sent.
    const QJsonObject main = waitForWindow([](const QJsonObject &window) {
        return window.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow")
               && hasVisible(window, QStringLiteral("listTitle"));
    });
    QVERIFY2(!main.isEmpty(), "the main window never showed");
    const QString id = main.value(QStringLiteral("windowId")).toString();
    // The key press below names no window and goes to whichever has the focus, so --sync waits
    // until the focus has really moved.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+comma")}), 0);

    // The translated title ties the window to the row's language, and the visible button shows
    // that its content has been built.
    const QJsonObject preferences = waitForWindow([&title](const QJsonObject &window) {
        return window.value(QStringLiteral("title")).toString() == title
               && hasVisible(window, QStringLiteral("sectionButton_GENERAL"));
    });
    QVERIFY2(!preferences.isEmpty(), "the preferences never showed");
    // The window's place on the screen, needed to find its items in a shot of the whole root
    // window.
    const QRect frame(preferences.value(QStringLiteral("x")).toInt(), preferences.value(QStringLiteral("y")).toInt(),
                      preferences.value(QStringLiteral("width")).toInt(), preferences.value(QStringLiteral("height")).toInt());
    QCOMPARE(frame.size(), QSize(640, 480));

    // The row's name is part of the file name, so one language does not overwrite the other's
    // picture.
    const QString shot = kestrune::test::screenshotPath(QStringLiteral("preferences-program-%1.png").arg(QTest::currentDataTag()));
    // The X server may show the window a little after the program drew it.
    QImage screen;
    // Takes a new shot on each try, while the item positions stay those of the dump read above. It
    // holds once each text's rectangle has enough ink, and leaves the last shot in screen for the
    // checks below.
    const auto everyTextInked = [&]() {
        QProcess grab;
        grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
        if (!grab.waitForFinished(30000) || grab.exitCode() != 0)
            return false;
        screen = QImage(shot);
        for (const QString &text : sections + shown) {
            const QJsonObject entry = itemWithText(preferences, text);
            // An item at x 20 in a window at x 100 is looked for at x 120 of the shot.
            if (entry.isEmpty() || screen.isNull()
                || kestrune::test::inkShare(screen, rectOf(entry).translated(frame.topLeft())) < kestrune::test::kMinimumInk)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyTextInked(), 30000);
    const QRect inWindow(QPoint(0, 0), frame.size());
    // Below any valid position, so that a first button at x 0 passes too.
    int lastX = -1;
    for (const QString &text : sections + shown) {
        const QJsonObject entry = itemWithText(preferences, text);
        QVERIFY2(!entry.isEmpty(), qPrintable(text));
        const QRect rect = rectOf(entry);
        // Both rectangles are in window coordinates here, so a label cut off by the window's edge
        // fails.
        QVERIFY2(inWindow.contains(rect), qPrintable(text));
        const double ink = kestrune::test::inkShare(screen, rect.translated(frame.topLeft()));
        QVERIFY2(ink >= kestrune::test::kMinimumInk, qPrintable(text + QLatin1Char(' ') + QString::number(ink)));
        // The section buttons stand in their order along the top.
        if (sections.contains(text)) {
            QVERIFY2(rect.x() > lastX, qPrintable(text));
            // Keeps the match in the top strip, so that the same word further down the panel is
            // not taken for the button.
            QVERIFY(rect.y() < 80);
            lastX = rect.x();
        }
    }
}

KESTRUNE_TEST(PreferencesProgramScreenTest)
#include "preferencesprogramscreentest.moc"
