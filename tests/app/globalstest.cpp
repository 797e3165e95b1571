/*
 * Checks application-wide helpers: the UI scale factor, the short version string, the QML root
 * item, XAGlobalsHandler, XAQMLHelper and the XADebug stream. The tests share process-wide state
 * such as QSettings, the application version, _activeLocale and appBaseDirPath. The cleanup slot,
 * which Qt Test runs after each test function, resets the first two, while the tests that set the
 * other two clear them again themselves. Table-driven tests get their rows from the slot of the
 * same name ending in _data.
 */
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "core/xadebug.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class GlobalsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void uiScaleFactorFollowsSettings_data();
    void uiScaleFactorFollowsSettings();
    void shortVersionString_data();
    void shortVersionString();
    void rootItemIsNullUntilSet();
    void globalsHandlerServices();
    void qmlPathsAreAddedToQtsOwn();
    void sharedFilesFolder();
    void debugStreamIsSilentByDefault();
};

void GlobalsTest::cleanup()
{
    // Scale settings written by one row would otherwise still be there for the next row that
    // leaves a key out.
    QSettings().clear();
    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.71.0"));
}

void GlobalsTest::uiScaleFactorFollowsSettings_data()
{
    // An invalid QVariant in source or factor means that the key is not written at all, which is
    // different from storing 0.
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<double>("expected");
    QTest::newRow("unset") << QVariant() << QVariant() << 1.0;
    // Factor 1 stands for 1.5 rather than 1.0, while 2, 3 and 4 give their own value.
    QTest::newRow("source 1, factor 1") << QVariant(1) << QVariant(1) << 1.5;
    QTest::newRow("source 1, factor 2") << QVariant(1) << QVariant(2) << 2.0;
    QTest::newRow("source 1, factor 3") << QVariant(1) << QVariant(3) << 3.0;
    QTest::newRow("source 1, factor 4") << QVariant(1) << QVariant(4) << 4.0;
    // Source 1 lets the factor count, but 5 and 0 lie outside the accepted 1 to 4, so the result
    // falls back to 1.0.
    QTest::newRow("source 1, factor 5") << QVariant(1) << QVariant(5) << 1.0;
    QTest::newRow("source 1, factor 0") << QVariant(1) << QVariant(0) << 1.0;
    QTest::newRow("source 0, factor 3") << QVariant(0) << QVariant(3) << 1.0;
    QTest::newRow("text values") << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("2")) << 2.0;
    // Text that does not convert to a number does not select source 1, so the valid factor "2" is
    // ignored and 1.0 is expected.
    QTest::newRow("non-numeric text") << QVariant(QStringLiteral("yes")) << QVariant(QStringLiteral("2")) << 1.0;
}

void GlobalsTest::uiScaleFactorFollowsSettings()
{
    QFETCH(QVariant, source);
    QFETCH(QVariant, factor);
    QFETCH(double, expected);
    QSettings settings;
    if (source.isValid())
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
    if (factor.isValid())
        settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
    // Writes the pending values out before uiScaleFactor reads the settings.
    settings.sync();
    QCOMPARE(uiScaleFactor(), expected);
}

void GlobalsTest::shortVersionString_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << QStringLiteral("4.9.71.0") << QStringLiteral("KestruneMe 4.9");
    QTest::newRow("major only") << QStringLiteral("5") << QStringLiteral("KestruneMe 5");
    QTest::newRow("two parts") << QStringLiteral("4.8") << QStringLiteral("KestruneMe 4.8");
}

void GlobalsTest::shortVersionString()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCoreApplication::setApplicationVersion(version);
    QCOMPARE(globalShortVersionString(), expected);
}

void GlobalsTest::rootItemIsNullUntilSet()
{
    // Holds only as long as nothing run earlier in this process has left a living root item
    // behind.
    QCOMPARE(qmlRootItem(), nullptr);
    {
        // The inner block ends the life of root before the last check of qmlRootItem.
        QObject root;
        setQMLRootItem(&root);
        QCOMPARE(qmlRootItem(), &root);
    }
    // A destroyed scene does not leave a dangling root behind.
    QCOMPARE(qmlRootItem(), nullptr);
    QVERIFY(!globalSettingsViewIsVisible());
}

void GlobalsTest::globalsHandlerServices()
{
    XAGlobalsHandler handler;
    // The input already has alpha 17, so the check on 128 shows that alpha is replaced and not
    // combined with the old value.
    const QColor result = handler.addAlphaToColor(QColor(255, 128, 0, 17), 128);
    QCOMPARE(result.red(), 255);
    QCOMPARE(result.green(), 128);
    QCOMPARE(result.blue(), 0);
    QCOMPARE(result.alpha(), 128);
    QCOMPARE(handler.systemLanguageString(), QLocale::languageToString(QLocale::system().language()));
    QCOMPARE(handler.activeLanguage(), QString());
    // Sets the global directly, because activeLanguage reports its current value at the time of
    // the call.
    _activeLocale = QStringLiteral("fr");
    QCOMPARE(handler.activeLanguage(), QStringLiteral("fr"));
    _activeLocale.clear();
}

void GlobalsTest::qmlPathsAreAddedToQtsOwn()
{
    // The engine keeps only folders that exist, in canonical form.
    QTemporaryDir bundle;
    QVERIFY(bundle.isValid());
    for (const char *folder : {"bin", "Resources/qml/QtQuick/Controls", "PlugIns/quick"})
        QVERIFY(QDir().mkpath(bundle.path() + QLatin1Char('/') + QLatin1String(folder)));
    // The temporary directory may be reached through a symbolic link, so the expected paths are
    // built from its canonical form.
    const QString canonical = QDir(bundle.path()).canonicalPath();
    // The base directory is the bin folder, yet the expected import paths lie beside it, so the
    // helper has to go one level up.
    appBaseDirPath = bundle.path() + QStringLiteral("/bin");
    QQmlEngine engine;
    // Taken before the helper runs, to show afterwards that Qt's own import paths were extended
    // and not replaced.
    const QStringList qtImports = engine.importPathList();
    XAQMLHelper().setAppImportPath(&engine);
    const QStringList imports = engine.importPathList();
    for (const QString &path : qtImports)
        QVERIFY2(imports.contains(path), qPrintable(path));
    QVERIFY(imports.contains(canonical + QStringLiteral("/Resources/qml")));
    QVERIFY(imports.contains(canonical + QStringLiteral("/PlugIns/quick")));
    QVERIFY(engine.pluginPathList().size() > 7);
    appBaseDirPath.clear();

    QCOMPARE(XAQMLHelper().getPathFromQMLFolder(QStringLiteral("Map/MapExtContainer.qml"), false),
             QStringLiteral("qrc:/QMLUI/Map/MapExtContainer.qml"));
    QCOMPARE(XAQMLHelper().getPathFromQMLFolder(QStringLiteral("AIAboutDialog.qml"), true),
             QStringLiteral("qrc:/QMLUI/AIAboutDialog.qml"));
}

void GlobalsTest::sharedFilesFolder()
{
    const QString expected = QDir::homePath() + QStringLiteral("/shared-files");
    // Starts without the folder, so the first call below has to create it.
    QDir(expected).removeRecursively();
    QCOMPARE(XAQMLHelper().getSharedFilesFolder(), expected);
    QVERIFY(QDir(expected).exists());
    // The marker file must survive the second call, which shows that an existing folder is kept
    // with its content.
    QFile marker(expected + QStringLiteral("/keep"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QCOMPARE(XAQMLHelper().getSharedFilesFolder(), expected);
    QVERIFY(marker.exists());
    // Without hiding any picker, a missing scene is a no-op.
    XAQMLHelper().hideAllPicker();
}

void GlobalsTest::debugStreamIsSilentByDefault()
{
    // Static because a lambda can be passed as a plain message handler only if it captures
    // nothing. The value would outlast one run, hence the reset on the next line.
    static int messages = 0;
    messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { ++messages; });
    XADebug() << "silent" << 1 << QStringList{QStringLiteral("a")};
    QCOMPARE(messages, 0);
    XADebug::setEnabled(true);
    XADebug() << "heard" << 2;
    XADebug::setEnabled(false);
    // Put back before the final comparison, since a failing QCOMPARE returns from the function at
    // once.
    qInstallMessageHandler(previous);
    QCOMPARE(messages, 1);
}

KESTRUNE_TEST(GlobalsTest)
#include "globalstest.moc"
