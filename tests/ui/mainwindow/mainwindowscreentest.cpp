#include "app/xathemecolors.h"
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

#include <memory>

// The real program on the screen, watched from outside as a user sees it:
// through the visible-item dump it writes on request, a picture of the
// screen, the keyboard focus and the window manager. Runs in the rendering
// lane under a window manager.
class MainWindowScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsInboxAndClosesThroughWindowManager();
    void minimiseRaiseAndFullScreen();
    void closeButtonAndQuitShutDownOnce_data();
    void closeButtonAndQuitShutDownOnce();

private:
    // Starts the program on the test's home folder.
    void startProgram(const QStringList &arguments = {});
    QString windowId(const QJsonObject &window) const
    {
        return window.value(QStringLiteral("windowId")).toString();
    }
    QByteArray windowState(const QString &id) const
    {
        return run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
    }
    // The lane's screen, as xdotool reports it.
    static QSize screenSize()
    {
        QByteArray output;
        if (kestrune::test::xdotool({QStringLiteral("getdisplaygeometry")}, &output) != 0)
            return {};
        const QList<QByteArray> parts = output.trimmed().split(' ');
        return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize();
    }
    QString settingsFile() const { return m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"); }
    // The main window's entry in the dump, once it shows `objectName`.
    QJsonObject mainWindowShowing(const QString &objectName);
    static QJsonObject item(const QJsonObject &window, const QString &objectName);
    static QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
    QString m_dumpPath;
};

void MainWindowScreenTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_dumpPath = m_home->filePath(QStringLiteral("items.json"));
    {
        // A user who has started the program before and kept its look: the
        // first start's dark preset (a black task area) is not applied again,
        // so the task area shows the light ground. Every quit makes a backup.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("defaultThemeAppliedForVersion"), 5);
        settings.setValue(QStringLiteral("prefBackupFrequencySelection"), 1);
    }
    startProgram();
}

void MainWindowScreenTest::startProgram(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("KESTRUNE_ITEM_DUMP"), m_dumpPath);
    QFile::remove(m_dumpPath);
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(env);
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(KESTRUNE_PROGRAM), arguments);
    QVERIFY(m_program->waitForStarted(30000));
}

void MainWindowScreenTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(30000);
    }
    m_program.reset();
    m_home.reset();
}

QByteArray MainWindowScreenTest::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QJsonObject MainWindowScreenTest::item(const QJsonObject &window, const QString &objectName)
{
    for (const QJsonValue &value : window.value(QStringLiteral("items")).toArray()) {
        if (value.toObject().value(QStringLiteral("objectName")).toString() == objectName)
            return value.toObject();
    }
    return QJsonObject();
}

QJsonObject MainWindowScreenTest::mainWindowShowing(const QString &objectName)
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
                if (window.value(QStringLiteral("objectName")).toString() == QLatin1String("mainWindow")
                    && item(window, objectName).value(QStringLiteral("visible")).toBool()) {
                    found = window;
                    return true;
                }
            }
            return m_program->state() == QProcess::NotRunning;
        },
        60000);
    return found;
}

void MainWindowScreenTest::showsInboxAndClosesThroughWindowManager()
{
    const QJsonObject window = mainWindowShowing(QStringLiteral("listTitle"));
    QVERIFY2(!window.isEmpty(), "the main window never showed its list title");
    QCOMPARE(window.value(QStringLiteral("title")).toString(), QStringLiteral("Kestrune:Me 4"));
    const QRect frame(window.value(QStringLiteral("x")).toInt(), window.value(QStringLiteral("y")).toInt(),
                      window.value(QStringLiteral("width")).toInt(), window.value(QStringLiteral("height")).toInt());
    QVERIFY(frame.width() >= 400 && frame.height() >= 300);

    // The dump names each text with its place in the window.
    const auto rectOf = [](const QJsonObject &entry) {
        return QRectF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble(),
                      entry.value(QStringLiteral("width")).toDouble(), entry.value(QStringLiteral("height")).toDouble())
            .toAlignedRect();
    };
    const QJsonObject title = item(window, QStringLiteral("listTitle"));
    const QJsonObject inbox = item(window, QStringLiteral("sidebarInboxLabel"));
    QCOMPARE(title.value(QStringLiteral("text")).toString(), QStringLiteral("Inbox"));
    QCOMPARE(inbox.value(QStringLiteral("text")).toString(), QStringLiteral("Inbox"));
    QVERIFY(inbox.value(QStringLiteral("visible")).toBool());
    const QRect inWindow(QPoint(0, 0), frame.size());
    QVERIFY(inWindow.contains(rectOf(title)));
    QVERIFY(inWindow.contains(rectOf(inbox)));

    // The screen as the user sees it. The dump follows the scene; the X
    // server shows the frame that draws it a moment later on a busy machine,
    // so the picture is taken again until both texts have ink.
    const QString shot = kestrune::test::screenshotPath(QStringLiteral("mainwindow-program.png"));
    int exitCode = -1;
    QImage screen;
    const auto inkOf = [&](const QJsonObject &text) {
        return kestrune::test::inkShare(screen, rectOf(text).translated(frame.topLeft()));
    };
    (void)QTest::qWaitFor(
        [&]() {
            run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}, &exitCode);
            screen = exitCode == 0 ? QImage(shot) : QImage();
            return !screen.isNull() && inkOf(title) >= kestrune::test::kMinimumInk
                   && inkOf(inbox) >= kestrune::test::kMinimumInk;
        },
        15000);
    QCOMPARE(exitCode, 0);
    QVERIFY(!screen.isNull());
    for (const QJsonObject &text : {title, inbox}) {
        const double ink = inkOf(text);
        QVERIFY2(ink >= kestrune::test::kMinimumInk, qPrintable(QString::number(ink)));
    }
    const XAThemeColors colors = XAThemeColors::light();
    const QPoint sidebarProbe = frame.topLeft() + QPoint(120, frame.height() - 10);
    // The task area's own ground, left of the task inspector.
    const QRect taskArea = rectOf(item(window, QStringLiteral("taskViewContainer")));
    QVERIFY(!taskArea.isEmpty());
    const QPoint taskViewProbe = frame.topLeft() + taskArea.bottomRight() - QPoint(10, 10);
    // With no look stored the library takes its dark glass style beside the
    // light set: the dark dock that goes with its white icons.
    QVERIFY2(kestrune::test::sameColor(screen.pixelColor(sidebarProbe), colors.sidebarDarkBackground),
             qPrintable(kestrune::test::colorText(screen.pixelColor(sidebarProbe))));
    QVERIFY2(kestrune::test::sameColor(screen.pixelColor(taskViewProbe), colors.contentBackground),
             qPrintable(kestrune::test::colorText(screen.pixelColor(taskViewProbe))));

    // The window manager knows the window; the keyboard focus can go to it.
    const QByteArray id = window.value(QStringLiteral("windowId")).toString().toLatin1();
    QVERIFY(!id.isEmpty());
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Kestrune:Me 4$")})
                .split('\n')
                .contains(id));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)}), 0);
    QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed(), id);
    QVERIFY(run(QStringLiteral("wmctrl"), {QStringLiteral("-l")}).contains(" Kestrune:Me 4\n"));

    // Minimised, the manager marks it hidden.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::fromLatin1(id)}), 0);
    QTRY_VERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(id), QStringLiteral("_NET_WM_STATE")})
                    .contains("_NET_WM_STATE_HIDDEN"));
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), QString::fromLatin1(id)}, &exitCode);
    QCOMPARE(exitCode, 0);
    QTRY_VERIFY(!run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(id), QStringLiteral("_NET_WM_STATE")})
                     .contains("_NET_WM_STATE_HIDDEN"));

    // Closed by the window manager, the program ends cleanly.
    run(QStringLiteral("wmctrl"), {QStringLiteral("-c"), QStringLiteral("Kestrune:Me 4")}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
}

void MainWindowScreenTest::minimiseRaiseAndFullScreen()
{
    const QJsonObject window = mainWindowShowing(QStringLiteral("listTitle"));
    QVERIFY2(!window.isEmpty(), "the main window never showed its list title");
    const QString id = windowId(window);
    QVERIFY(!id.isEmpty());
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}), 0);

    // Minimize (Ctrl+M) goes through the root window: the manager hides it.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+m")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(windowState(id).contains("_NET_WM_STATE_HIDDEN"), 10000);

    // A later start without a link brings the running window back and ends.
    QProcess later;
    later.setProcessEnvironment(m_program->processEnvironment());
    later.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!windowState(id).contains("_NET_WM_STATE_HIDDEN"), 10000);
    QCOMPARE(m_program->state(), QProcess::Running);

    // Full screen both ways (Ctrl+Shift+F), as the manager sees it.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}), 0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+shift+f")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(windowState(id).contains("_NET_WM_STATE_FULLSCREEN"), 10000);
    const QSize screen = screenSize();
    QVERIFY(!screen.isEmpty());
    const QByteArray fullSize = QByteArray("Geometry: ") + QByteArray::number(screen.width()) + 'x'
                                + QByteArray::number(screen.height());
    QByteArray geometry;
    QTRY_VERIFY2_WITH_TIMEOUT(kestrune::test::xdotool({QStringLiteral("getwindowgeometry"), id}, &geometry) == 0
                                  && geometry.contains(fullSize),
                              geometry.constData(), 10000);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+shift+f")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!windowState(id).contains("_NET_WM_STATE_FULLSCREEN"), 10000);

    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitCode(), 0);
}

void MainWindowScreenTest::closeButtonAndQuitShutDownOnce_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("close button") << true;
    QTest::newRow("Quit") << false;
}

void MainWindowScreenTest::closeButtonAndQuitShutDownOnce()
{
    QFETCH(bool, closeButton);
    const QJsonObject window = mainWindowShowing(QStringLiteral("listTitle"));
    QVERIFY2(!window.isEmpty(), "the main window never showed its list title");
    const QString id = windowId(window);
    // 1500 x 900 where the screen has room for it, else a little less.
    const QSize screen = screenSize();
    QVERIFY(!screen.isEmpty());
    const int width = qMin(1500, screen.width() - 80);
    const int height = qMin(900, screen.height() - 124);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), id,
                                      QString::number(width), QString::number(height)}),
             0);
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}), 0);

    if (closeButton) {
        // What the title bar's close button sends: WM_DELETE_WINDOW.
        int exitCode = -1;
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id}, &exitCode);
        QCOMPARE(exitCode, 0);
    } else {
        QCOMPARE(kestrune::test::xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+q")}), 0);
    }
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);

    // The shutdown ran once: one backup, and the size it wrote.
    const QString backups = m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe/Backup");
    QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("MainWindow/width")).toInt(), width);
        QCOMPARE(settings.value(QStringLiteral("MainWindow/height")).toInt(), height);
        // Past the first run, whose window has a place of its own.
        settings.setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    }

    // The next start shows that size, centred across the screen and near
    // its top (the manager's frame may shift it a little).
    startProgram();
    const QJsonObject again = mainWindowShowing(QStringLiteral("listTitle"));
    QVERIFY2(!again.isEmpty(), "the main window never came back");
    QCOMPARE(again.value(QStringLiteral("width")).toInt(), width);
    QCOMPARE(again.value(QStringLiteral("height")).toInt(), height);
    // Centred across, 60 above the middle and at least 30 below the top.
    const int x = again.value(QStringLiteral("x")).toInt();
    const int y = again.value(QStringLiteral("y")).toInt();
    const int expectedY = qMax(30, screen.height() / 2 - height / 2 - 60);
    QVERIFY2(qAbs(x - (screen.width() - width) / 2) <= 40, qPrintable(QString::number(x)));
    QVERIFY2(qAbs(y - expectedY) <= 40, qPrintable(QString::number(y)));
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId(again)});
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitCode(), 0);
}

KESTRUNE_TEST(MainWindowScreenTest)
#include "mainwindowscreentest.moc"
