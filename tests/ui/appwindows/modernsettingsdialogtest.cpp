/*
 * Builds a ModernSettingsDialog for each case and reads the result back from its QML scene: the
 * root's selectedButton number, the marked buttons of the section bar and the visible panel. Most
 * cases start with open(), which sets the handlers, loads the scene and waits for the window to be
 * exposed. The size and broken scene cases build the window themselves, because their settings or
 * scene address must be in place before createPropertiesView(). The settings are shared by the
 * whole process, so init() empties them before a case, and cleanup() destroys the window after it.
 */
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// The preferences window offscreen: sections, the section bar, its size by
// the UI scale, and a scene that fails to load.
class ModernSettingsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnGeneral();
    void selectSection_data();
    void selectSection();
    void clickOnSectionButton();
    void sizeFollowsUiScale_data();
    void sizeFollowsUiScale();
    void hidingKeepsThePanel();
    void brokenSceneLeavesAnEmptyWindow();
    void speaksTheInterfaceLanguage_data();
    void speaksTheInterfaceLanguage();

private:
    void open();
    QQuickItem *item(const QString &name) const;
    QStringList markedButtons() const;

    // The window is handed plain pointers to these two objects. It is declared after them, so it
    // is also destroyed before them.
    PreferencesHandler m_preferences;
    QObject m_taskView;
    std::unique_ptr<ModernSettingsDialog> m_dialog;
};

void ModernSettingsDialogTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// Runs before each data row too, so a scale factor written by one row of sizeFollowsUiScale()
// cannot change the window size in the next.
void ModernSettingsDialogTest::init()
{
    QSettings().clear();
}

void ModernSettingsDialogTest::cleanup()
{
    m_dialog.reset();
}

void ModernSettingsDialogTest::open()
{
    m_dialog = std::make_unique<ModernSettingsDialog>();
    m_dialog->setHandler(&m_taskView);
    m_dialog->initPropertiesForQML();
    m_dialog->setPreferencesHandler(&m_preferences);
    // Called a second time because the preferences handler was set after the first call;
    // opensOnGeneral() expects both handlers in the context. Both calls come before
    // createPropertiesView(), so the scene finds the properties when it loads.
    m_dialog->initPropertiesForQML();
    m_dialog->createPropertiesView();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

QQuickItem *ModernSettingsDialogTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_dialog->contentItem(), name);
}

// Asks the buttons by name and returns the marked sections in the order of this list, not the
// order on screen. A button that is not found counts as unmarked, so a renamed button shows up as
// a missing entry in the comparison.
QStringList ModernSettingsDialogTest::markedButtons() const
{
    QStringList marked;
    for (const char *section : {"GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK"}) {
        QQuickItem *button = item(QStringLiteral("sectionButton_") + QLatin1String(section));
        if (button && button->property("marked").toBool())
            marked.append(QLatin1String(section));
    }
    return marked;
}

void ModernSettingsDialogTest::opensOnGeneral()
{
    open();
    QQuickItem *root = m_dialog->rootObject();
    QVERIFY(root);
    // The numbers are those of the table in selectSection_data(), where GENERAL is 1.
    QCOMPARE(root->property("selectedButton").toInt(), 1);
    QCOMPARE(markedButtons(), QStringList{QStringLiteral("GENERAL")});
    QCOMPARE(m_dialog->title(), QStringLiteral("Preferences"));
    QVERIFY(item(QStringLiteral("panelGeneral"))->isVisible());
    QVERIFY(!item(QStringLiteral("panelNetwork"))->isVisible());
    // The four context properties.
    QQmlContext *context = m_dialog->rootContext();
    QCOMPARE(context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(), &m_taskView);
    QCOMPARE(context->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>(), &m_preferences);
    QVERIFY(context->contextProperty(QStringLiteral("xaGlobalsHandler")).isValid());
    // A QML function with one untyped argument appears in the meta object as name(QVariant). The
    // lookup therefore fails when a function is renamed and also when its number of arguments
    // changes.
    for (const char *function : QmlNames::Preferences::rootFunctions)
        QVERIFY2(root->metaObject()->indexOfMethod(qPrintable(QLatin1String(function) + QStringLiteral("(QVariant)"))) >= 0, function);
    for (const char *property : QmlNames::Preferences::rootProperties)
        QVERIFY2(root->metaObject()->indexOfProperty(property) >= 0, property);
    QVERIFY(root->metaObject()->indexOfSignal(QmlNames::Preferences::toolbarItemTriggered) >= 0);
    QCOMPARE(context->contextProperty(QStringLiteral("qtPixelScaleFactor")).toDouble(), 1.0);
    // The section bar sits above the content area.
    QQuickItem *bar = item(QStringLiteral("preferencesSectionBar"));
    QQuickItem *content = item(QStringLiteral("preferencesContent"));
    QVERIFY(content->y() >= bar->y() + bar->height());
    QCOMPARE(int(content->x()), 12);
}

void ModernSettingsDialogTest::selectSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("visiblePanel");
    // The panel numbers do not follow the order of the buttons: LIBRARY is 3 and TASKLIST is 2.
    // They are fixed values of the scene, so a new section needs its own number here.
    QTest::newRow("GENERAL") << "GENERAL" << 1 << QStringList{"GENERAL"} << "panelGeneral";
    QTest::newRow("LIBRARY") << "LIBRARY" << 3 << QStringList{"LIBRARY"} << "panelLibrary";
    QTest::newRow("TASKLIST") << "TASKLIST" << 2 << QStringList{"TASKLIST"} << "panelTaskView";
    QTest::newRow("INTEGRATION") << "INTEGRATION" << 11 << QStringList{"INTEGRATION"} << "panelIntegration";
    QTest::newRow("REVIEW") << "REVIEW" << 4 << QStringList{"REVIEW"} << "panelReview";
    QTest::newRow("STORAGE") << "STORAGE" << 5 << QStringList{"STORAGE"} << "panelStorage";
    QTest::newRow("NETWORK") << "NETWORK" << 6 << QStringList{"NETWORK"} << "panelNetwork";
    // SECURITY shows a panel but leaves no button marked, so the GENERAL mark that open() left
    // behind has to be cleared.
    QTest::newRow("SECURITY marks none") << "SECURITY" << 9 << QStringList() << "panelSecurity";
    // Section names are matched with their case. A name that is not known sets selectedButton to 0
    // and hides the panels, while the mark stays on GENERAL, where open() had put it.
    QTest::newRow("lower case") << "network" << 0 << QStringList{"GENERAL"} << "";
    QTest::newRow("unknown") << "PRINT" << 0 << QStringList{"GENERAL"} << "";
}

void ModernSettingsDialogTest::selectSection()
{
    QFETCH(QString, section);
    QFETCH(int, panel);
    QFETCH(QStringList, marked);
    QFETCH(QString, visiblePanel);
    open();
    m_dialog->selectSection(section);
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), panel);
    QCOMPARE(markedButtons(), marked);
    // Goes through the eight panels, not just the expected one, so two panels shown at once fail.
    // An empty visiblePanel equals none of the names and thus demands that all eight are hidden.
    for (const char *name : {"panelGeneral", "panelTaskView", "panelLibrary", "panelIntegration", "panelReview",
                             "panelStorage", "panelNetwork", "panelSecurity"})
        QCOMPARE(item(QLatin1String(name))->isVisible(), visiblePanel == QLatin1String(name));
    // Showing a section alone leaves the marked button.
    m_dialog->setCurrentSection(QStringLiteral("REVIEW"));
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), 4);
    QCOMPARE(markedButtons(), marked);
}

void ModernSettingsDialogTest::clickOnSectionButton()
{
    open();
    // Starts from SECURITY, which marks no button, so the mark on STORAGE and panel 5 can come
    // from the click alone.
    m_dialog->selectSection(QStringLiteral("SECURITY"));
    QQuickItem *button = item(QStringLiteral("sectionButton_STORAGE"));
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), 5);
    QCOMPARE(markedButtons(), QStringList{QStringLiteral("STORAGE")});
    QCOMPARE(m_dialog->selectedToolbarItem(), QStringLiteral("QtMacTBIdentifierStorageButton"));
}

void ModernSettingsDialogTest::sizeFollowsUiScale_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // With source 0 the stored factor is ignored: the row sets factor 2 and still expects the base
    // size of 640 x 480.
    QTest::newRow("system") << 0 << 2 << QSize(640, 480) << QSize(500, 285) << QSize(780, 680);
    QTest::newRow("manual 2x") << 1 << 2 << QSize(1280, 960) << QSize(1000, 570) << QSize(1560, 1360);
    // The factor is a step, not a multiplier: 1 means 1.5 and 2 means 2.0. Products are cut down
    // to whole pixels, as the minimum height shows: 285 * 1.5 = 427.5 becomes 427.
    QTest::newRow("manual 1.5x") << 1 << 1 << QSize(960, 720) << QSize(750, 427) << QSize(1170, 1020);
}

void ModernSettingsDialogTest::sizeFollowsUiScale()
{
    QFETCH(int, source);
    QFETCH(int, factor);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
    settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
    settings.sync();
    // The window is made after the settings are written and is never shown, so the sizes must be
    // right as soon as createPropertiesView() returns.
    m_dialog = std::make_unique<ModernSettingsDialog>();
    m_dialog->setPreferencesHandler(&m_preferences);
    m_dialog->createPropertiesView();
    QCOMPARE(m_dialog->size(), size);
    QCOMPARE(m_dialog->minimumSize(), minimum);
    QCOMPARE(m_dialog->maximumSize(), maximum);
}

void ModernSettingsDialogTest::hidingKeepsThePanel()
{
    open();
    m_dialog->selectSection(QStringLiteral("NETWORK"));
    m_dialog->hide();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Still 6 for NETWORK: showing the window again must not send it back to GENERAL, as a new
    // window would be.
    QCOMPARE(m_dialog->rootObject()->property("selectedButton").toInt(), 6);
    QVERIFY(item(QStringLiteral("panelNetwork"))->isVisible());
}

void ModernSettingsDialogTest::brokenSceneLeavesAnEmptyWindow()
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("broken.qml")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick 2.12\nRectangle { this is not QML }\n");
    broken.close();
    m_dialog = std::make_unique<ModernSettingsDialog>();
    m_dialog->setPreferencesHandler(&m_preferences);
    m_dialog->setSceneUrl(QUrl::fromLocalFile(broken.fileName()));
    // Must stand before the call that loads the scene, since the warning is printed there. It also
    // works as a check: QTest fails the case if no such message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ModernSettingsDialog: .*broken.qml")));
    m_dialog->createPropertiesView();
    QVERIFY(!m_dialog->rootObject());
    // Without a root object there is nothing to select in, yet both calls must return without a
    // crash, and the window must still open with its title.
    m_dialog->selectSection(QStringLiteral("NETWORK"));
    m_dialog->setCurrentSection(QStringLiteral("GENERAL"));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QCOMPARE(m_dialog->title(), QStringLiteral("Preferences"));
}

void ModernSettingsDialogTest::speaksTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("showOnStartup");
    QTest::newRow("de") << "de"
                        << "Einstellungen"
                        << "Allgemein"
                        << "Anzeigen";
    QTest::newRow("fr") << "fr"
                        << "Pr\u00e9f\u00e9rences"
                        << "G\u00e9n\u00e9ral"
                        << "Afficher";
}

void ModernSettingsDialogTest::speaksTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, general);
    QFETCH(QString, showOnStartup);
    QTranslator translator;
    // For the row "de" this loads tallyforge_de from the program's resources; QTranslator adds the
    // .qm suffix by itself.
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&translator);
    open();
    // The translator is needed only while the window is built, and the checks below read texts
    // fixed by then. It is removed before the first check, because a failing check returns at once
    // and would leave the later cases to run in this language.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_dialog->title(), title);
    QVERIFY(kestrune::test::findItemWithText(m_dialog->contentItem(), general));
    QQuickItem *picker = item(QStringLiteral("displayRibbonUIShowOnStartupPicker"));
    QCOMPARE(picker->property("segment1Title").toString(), showOnStartup);
}

// The class with Q_OBJECT stands in a .cpp file, so the output of moc is included below, after the
// class is complete.
KESTRUNE_TEST(ModernSettingsDialogTest)
#include "modernsettingsdialogtest.moc"
