#include "app/preferenceshandler.h"
#include "app/xahelper.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "support/fakecalendarstore.h"
#include "support/fakesecretstore.h"
#include "support/masterconnection.h"
#include "support/scripteddialogs.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The task view controller as the panels use it.
class TaskViewStandIn : public QObject
{
    Q_OBJECT
public:
    // The value turns up again in calendarFilterListsAndToggles(), which expects the calendar
    // switch to have a radius of 1.
    Q_INVOKABLE int pickerButtonRadius() const { return 1; }
};

// Every change signal of the handler, by name, in the order emitted.
void recordChangeSignals(PreferencesHandler &handler, QStringList &log)
{
    // The pointer type admits only signals without arguments. Other handler signals, such as
    // proxyPasswordStored or runTourRequested, are not recorded here, and tests that need them use
    // a QSignalSpy. A new change signal must be added to this list, or a stray emission of it goes
    // unnoticed by the tests that compare the log.
    const QList<QPair<void (PreferencesHandler::*)(), const char *>> signalList{
        {&PreferencesHandler::reviewSettingsChanged, "review"},
        {&PreferencesHandler::calSidebarSettingsChanged, "calSidebar"},
        {&PreferencesHandler::iconSettingsChanged, "icon"},
        {&PreferencesHandler::networkSettingsChanged, "network"},
        {&PreferencesHandler::displaySettingsChanged, "display"},
        {&PreferencesHandler::taskListSettingsChanged, "taskList"},
        {&PreferencesHandler::inspectorSettingsChanged, "inspector"},
        {&PreferencesHandler::languageSettingsChanged, "language"},
    };
    for (const auto &[signal, name] : signalList) {
        const QString text = QString::fromLatin1(name);
        QObject::connect(&handler, signal, &handler, [&log, text] { log.append(text); });
    }
}

// Builds one entry for the fake store. The order is title, identifier, colour, and since the first
// two are both strings, swapping them would still compile.
CalendarStore::Calendar calendar(const char *title, const char *identifier, const char *color)
{
    return {QString::fromLatin1(title), QString::fromLatin1(identifier), QColor(QLatin1String(color))};
}

} // namespace

// The preference panels offscreen, on a temporary settings store, driven
// through their pickers' signals and read back through the handler.
class PreferencePanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pickerRowReadsAndWrites_data();
    void pickerRowReadsAndWrites();
    void storedValueWithoutSegment_data();
    void storedValueWithoutSegment();
    void generalPanelOnEmptyStore();
    void manualLanguageShowsUiLanguageAndNote();
    void proxyRowsFollowManualAndLogin();
    void proxyTextRowsCheckAndStore();
    void proxyPasswordRowUsesTheKeyring_data();
    void proxyPasswordRowUsesTheKeyring();
    void reviewDefaults();
    void backupNowUpdatesLastBackup();
    void failedBackupSaysSo();
    void resetAndTourRunsTheTour();
    void calendarFilterListsAndToggles();
    void hiddenPanelShowsNewValueWhenShown();
    void optionRowLayout_data();
    void optionRowLayout();
    void panelMargins();
    void narrowPanelCollapsesThenAsksToHide();
    void sectionHeaderCollapses_data();
    void sectionHeaderCollapses();
    void securityFlows_data();
    void securityFlows();

private:
    // Replaces whatever an earlier call loaded, so item pointers taken before a second load() in
    // the same test are dangling afterwards and must be looked up again.
    QQuickWindow *load(const QString &body, int width = 640, int height = 2000);
    QQuickItem *item(const QString &name) const;
    QQuickItem *itemWithText(const QString &text) const;
    void emitTrigger(QQuickItem *picker, int segment);
    void clickItem(QQuickItem *target);
    bool shown(QQuickItem *target) const;

    // The objects handed to QML are declared before the engine and the root object. Members are
    // destroyed in reverse order, so the QML side goes first here too, as it does in cleanup().
    std::unique_ptr<PreferencesHandler> m_handler;
    std::unique_ptr<TaskViewStandIn> m_taskView;
    std::unique_ptr<FakeSecretStore> m_secrets;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // Not owned: it points at the same object as m_root and is valid only as long as m_root holds
    // it.
    QQuickWindow *m_window = nullptr;
    // Names of the change signals since the last clear(). Tests clear it right before the action
    // they check, so that signals from the setup don't count.
    QStringList m_log;
};

// Qt Test calls this once before the first test, whereas init() and cleanup() run around every
// test function and around every data row.
void PreferencePanelsTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// Clearing the store first means that a test sees the handler's defaults unless it writes values
// itself. The fake secret store is installed before any panel is loaded, so password rows work
// against it from the start.
void PreferencePanelsTest::init()
{
    QSettings().clear();
    m_handler = std::make_unique<PreferencesHandler>();
    m_taskView = std::make_unique<TaskViewStandIn>();
    m_secrets = std::make_unique<FakeSecretStore>();
    SecretStore::setInstance(m_secrets.get());
    m_log.clear();
    recordChangeSignals(*m_handler, m_log);
}

void PreferencePanelsTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    m_window = nullptr;
    SecretStore::setInstance(nullptr);
    m_secrets.reset();
    m_handler.reset();
}

// Wraps the body in a Window, creates it and waits until the window is exposed. Returns null when
// the QML does not compile, when the root is not a window or when the window is not exposed in
// time, so callers put the call inside QVERIFY.
QQuickWindow *PreferencePanelsTest::load(const QString &body, int width, int height)
{
    // The old root belongs to the old engine, which the next line destroys, so it has to go first.
    m_root.reset();
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    // The names must match those the panels' QML uses. A context property does not take ownership,
    // so m_handler and m_taskView stay the owners and must live longer than the engine. Both are
    // set before the component is created, because its bindings are evaluated during create().
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_handler.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_taskView.get());
    QQmlComponent component(m_engine.get());
    // The body is filled in last, so a percent sign followed by a digit inside it can't be taken
    // for a placeholder by a later arg(). The URL serves as the base for relative names in the QML
    // text and appears in its error messages.
    component.setData(QStringLiteral("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Map.Settings 1.0\n"
                                     "Window {\n id: window\n width: %1; height: %2; visible: true\n%3\n}\n")
                          .arg(width)
                          .arg(height)
                          .arg(body)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/QMLUI/preferencepanelstest.qml")));
    m_root.reset(component.create());
    if (!m_root) {
        // Printed because the caller's QVERIFY only reports that the load failed, not which QML
        // line caused it.
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

// Looks up by name from the window's content item. There is no check on m_window, so a successful
// load() must come first.
QQuickItem *PreferencePanelsTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_window->contentItem(), name);
}

QQuickItem *PreferencePanelsTest::itemWithText(const QString &text) const
{
    return kestrune::test::findItemWithText(m_window->contentItem(), text);
}

// Emits the picker's own signal by name, as if the user had picked the segment, so the test needs
// no pixel positions. The checks return from this helper only: after a failure the calling test is
// marked as failed but runs on.
void PreferencePanelsTest::emitTrigger(QQuickItem *picker, int segment)
{
    QVERIFY(picker);
    QVERIFY(QMetaObject::invokeMethod(picker, "triggered", Q_ARG(int, segment)));
}

// Clicks the centre of the item, so the target must lie inside the window and must not be covered
// there. As in emitTrigger(), a failed check leaves the helper but not the calling test.
void PreferencePanelsTest::clickItem(QQuickItem *target)
{
    QVERIFY(target);
    // Positioners place new rows when the next frame is made.
    (void)kestrune::test::grabFrame(m_window);
    // Mapped after the frame was made, since a position read earlier could be the one from before
    // the layout. An item 32 high whose top is at 100 is clicked at y 116.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// isVisible() is false as well when a parent is hidden, and the height test catches rows that are
// folded to nothing while still visible. A null target counts as not shown, so this alone does not
// prove that a hidden row exists.
bool PreferencePanelsTest::shown(QQuickItem *target) const
{
    return target && target->isVisible() && target->height() > 0;
}

// Each row names a panel, a picker in it, the settings needed to make that picker visible, the
// segment it shows by default, the value each segment stores, and the one signal a pick must emit.
void PreferencePanelsTest::pickerRowReadsAndWrites_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<int>("defaultSegment");
    QTest::addColumn<QList<int>>("stored"); // value stored per segment
    QTest::addColumn<QString>("signal");    // "" for none

    const QVariantMap none;
    // Covers the usual case, where the picker is named after its settings key and each segment
    // stores its own index. "appIconBadge" with 4 segments gives "appIconBadgePicker" and the
    // stored values 0, 1, 2, 3.
    auto add = [](const char *panel, const char *key, int defaultSegment, int segments, const char *signal,
                  const QVariantMap &setup = {}) {
        QList<int> stored;
        for (int i = 0; i < segments; ++i)
            stored << i;
        QTest::newRow(key) << QString::fromLatin1(panel) << QString::fromLatin1(key) + QStringLiteral("Picker") << setup
                           << defaultSegment << stored << QString::fromLatin1(signal);
    };
    add("General", "displayRibbonUIShowOnStartup", 1, 3, "");
    add("General", "appIconBadge", 1, 4, "icon");
    add("General", "appUIScaleFactorSource", 0, 2, "");
    // This picker is hidden while the source is 0, so the row stores 1 for the source first. The
    // manual proxy rows below need their setup for the same reason.
    add("General", "appUIScaleFactor", 0, 5, "icon", {{QStringLiteral("appUIScaleFactorSource"), 1}});
    add("General", "appLanguage", 0, 2, "language");
    // Written out by hand because this picker shares the key appLanguage with another one and its
    // segments are shifted by one: segments 0, 1 and 2 store 1, 2 and 3. The value 0 belongs to
    // the first segment of appLanguagePicker.
    QTest::newRow("appLanguage UI") << QStringLiteral("General") << QStringLiteral("appLanguageUIPicker")
                                    << QVariantMap{{QStringLiteral("appLanguage"), 1}} << 0 << QList<int>{1, 2, 3}
                                    << QStringLiteral("language");
    add("TaskView", "itemDefaultEditor", 1, 2, "display");
    add("TaskView", "itemInspectorUIStyle", 0, 6, "inspector");
    add("TaskView", "dateTimeSelectorUIStyle", 0, 6, "inspector");
    add("TaskView", "topBarUIStyle", 0, 6, "inspector");
    add("TaskView", "itemUIShowInspectorOnStartup", 1, 3, "display");
    add("TaskView", "itemUIAutoshowInspector", 0, 2, "display");
    add("TaskView", "itemUIAutohideInspector", 0, 2, "display");
    add("TaskView", "itemValueSelectionUIStyle", 0, 3, "display");
    add("Library", "displayLibraryUITabSize5Selection", 1, 2, "display");
    add("Library", "displayLibraryUIFontSize5Selection", 1, 3, "display");
    add("Library", "displayLibraryUIShowOnStartup", 2, 3, "display");
    add("Library", "displayLibraryUIAutohideSelection", 0, 2, "display");
    add("Integration", "calsidebarScopeSelection", 1, 2, "calSidebar");
    add("Integration", "calsidebarPeriodeSelection", 0, 4, "calSidebar");
    add("Integration", "displayCalSidebarUIShowOnStartup", 2, 3, "display");
    add("Integration", "calsidebarFilterEnabledSelection", 0, 2, "calSidebar");
    add("Review", "reviewPreSelection", 5, 8, "review");
    add("Review", "reviewScopeOnStartDate", 1, 2, "review");
    add("Review", "reviewScopeOnDueDate", 1, 2, "review");
    add("Review", "reviewByDurationPreSelection", 2, 8, "review");
    add("Network", "networkUseSystemProxy", 1, 3, "network");
    add("Network", "networkManualProxyConnectionType", 0, 2, "network", {{QStringLiteral("networkUseSystemProxy"), 2}});
    add("Network", "networkManualProxyConnectionNeedsAuthentication", 0, 2, "network",
        {{QStringLiteral("networkUseSystemProxy"), 2}});
}

// Checks the default segment, then picks every segment and compares the stored value, the emitted
// signals and the segment shown afterwards.
void PreferencePanelsTest::pickerRowReadsAndWrites()
{
    QFETCH(QString, panel);
    QFETCH(QString, picker);
    QFETCH(QVariantMap, setup);
    QFETCH(int, defaultSegment);
    QFETCH(QList<int>, stored);
    QFETCH(QString, signal);

    QSettings settings;
    for (auto it = setup.cbegin(); it != setup.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // The setup has to be in the store before load(), or the panel would read the defaults and
    // keep the picker hidden.
    settings.sync();
    QVERIFY(load(QStringLiteral("SettingsPanel%1 { anchors.fill: parent }").arg(panel)));
    QQuickItem *pickerItem = item(picker);
    QVERIFY(shown(pickerItem));
    QCOMPARE(pickerItem->property("segmentSelected").toInt(), defaultSegment);

    // Gets the settings key back from the picker's name by cutting the six letters of "Picker", so
    // "appIconBadgePicker" gives "appIconBadge". Only appLanguageUIPicker ends in "UIPicker", and
    // it writes to appLanguage. Another picker with that ending would need its own case.
    const QString key = picker.endsWith(QLatin1String("UIPicker")) ? QStringLiteral("appLanguage") : picker.chopped(6);
    // Goes from the last segment to the first. For itemDefaultEditor, with default 1 of 2
    // segments, the first pick is the one already selected, and its signal is expected all the
    // same.
    for (int segment = stored.size() - 1; segment >= 0; --segment) {
        m_log.clear();
        emitTrigger(pickerItem, segment);
        QCOMPARE(QSettings().value(key).toInt(), stored.at(segment));
        // Compares the whole log, so a pick that emits its signal twice, or one of the other
        // recorded signals as well, fails. Rows with an empty name expect none of them.
        QCOMPARE(m_log, signal.isEmpty() ? QStringList() : QStringList{signal});
        QCOMPARE(pickerItem->property("segmentSelected").toInt(), segment);
    }
}

// Rows for appIconBadge, which has the four segments 0 to 3 and the default 1. A number outside
// that range selects nothing and gives -1, while text that is no number falls back to 1.
void PreferencePanelsTest::storedValueWithoutSegment_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shownSegment");
    QTest::newRow("beyond the segments") << QVariant(9) << -1;
    QTest::newRow("negative") << QVariant(-1) << -1;
    QTest::newRow("text") << QVariant(QStringLiteral("lots")) << 1; // reads as the default
}

void PreferencePanelsTest::storedValueWithoutSegment()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shownSegment);
    QSettings().setValue(QStringLiteral("appIconBadge"), stored);
    QVERIFY(load(QStringLiteral("SettingsPanelGeneral { anchors.fill: parent }")));
    QCOMPARE(item(QStringLiteral("appIconBadgePicker"))->property("segmentSelected").toInt(), shownSegment);
    // Nothing is written until the user picks.
    QCOMPARE(QSettings().value(QStringLiteral("appIconBadge")), stored);
}

// With nothing stored, the dependent rows and both restart notes must be hidden, and showing the
// defaults must not write them to the store.
void PreferencePanelsTest::generalPanelOnEmptyStore()
{
    QVERIFY(load(QStringLiteral("SettingsPanelGeneral { anchors.fill: parent }")));
    QCOMPARE(item(QStringLiteral("displayRibbonUIShowOnStartupPicker"))->property("segmentSelected").toInt(), 1);
    QCOMPARE(item(QStringLiteral("appIconBadgePicker"))->property("segmentSelected").toInt(), 1);
    QCOMPARE(item(QStringLiteral("appUIScaleFactorSourcePicker"))->property("segmentSelected").toInt(), 0);
    QCOMPARE(item(QStringLiteral("appLanguagePicker"))->property("segmentSelected").toInt(), 0);
    QVERIFY(!shown(item(QStringLiteral("appUIScaleFactorPicker"))));
    QVERIFY(!shown(item(QStringLiteral("appLanguageUIPicker"))));
    QVERIFY(!shown(item(QStringLiteral("scalingRestartNote"))));
    QVERIFY(!shown(item(QStringLiteral("languageRestartNote"))));
    // A touch-device row stays hidden on the desktop.
    QVERIFY(!shown(item(QStringLiteral("displayRibbonUIHideOnSmallScreenPicker"))));
    // Checked after all the reads above, so a default that gets saved while the panel is built or
    // read would be caught here.
    QVERIFY(QSettings().allKeys().isEmpty());

    // A stored source above 1 shows "Manual".
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 2);
    // Loaded anew so that the panel reads the value just written. Here 2 shows as segment 1,
    // unlike appIconBadge, where a value beyond the segments selects nothing.
    QVERIFY(load(QStringLiteral("SettingsPanelGeneral { anchors.fill: parent }")));
    QCOMPARE(item(QStringLiteral("appUIScaleFactorSourcePicker"))->property("segmentSelected").toInt(), 1);
    QVERIFY(shown(item(QStringLiteral("appUIScaleFactorPicker"))));
}

// Two pickers share the key appLanguage. Picking manual stores 1, which is segment 0 (English) of
// the second picker. Segment 1 there stores 2, and the first picker must stay on manual, since it
// shows segment 1 for 2 just as for 1.
void PreferencePanelsTest::manualLanguageShowsUiLanguageAndNote()
{
    QVERIFY(load(QStringLiteral("SettingsPanelGeneral { anchors.fill: parent }")));
    QSignalSpy language(m_handler.get(), &PreferencesHandler::languageSettingsChanged);
    emitTrigger(item(QStringLiteral("appLanguagePicker")), 1);
    QCOMPARE(QSettings().value(QStringLiteral("appLanguage")).toInt(), 1);
    QQuickItem *uiLanguage = item(QStringLiteral("appLanguageUIPicker"));
    QVERIFY(shown(uiLanguage));
    QCOMPARE(uiLanguage->property("segmentSelected").toInt(), 0);
    QCOMPARE(uiLanguage->property("segment0Title").toString(), QStringLiteral("English"));
    QVERIFY(shown(item(QStringLiteral("languageRestartNote"))));
    QVERIFY(!shown(item(QStringLiteral("scalingRestartNote"))));

    emitTrigger(uiLanguage, 1);
    QCOMPARE(QSettings().value(QStringLiteral("appLanguage")).toInt(), 2);
    QCOMPARE(item(QStringLiteral("appLanguagePicker"))->property("segmentSelected").toInt(), 1);
    // One signal for each of the two picks: updating the other picker to match must not emit
    // another.
    QCOMPARE(language.count(), 2);
}

// The manual rows depend on networkUseSystemProxy being 2, and the login rows depend on that and
// on networkManualProxyConnectionNeedsAuthentication being 1. Turning manual off must hide both
// groups, and turning it on again must bring the login rows back without a new pick.
void PreferencePanelsTest::proxyRowsFollowManualAndLogin()
{
    QVERIFY(load(QStringLiteral("SettingsPanelNetwork { anchors.fill: parent }")));
    const QStringList manualRows{QStringLiteral("manualProxyHeader"), QStringLiteral("networkManualProxyConnectionTypePicker"),
                                 QStringLiteral("networkManualProxyConnectionAddressField"),
                                 QStringLiteral("networkManualProxyConnectionPortField"),
                                 QStringLiteral("networkManualProxyConnectionNeedsAuthenticationPicker")};
    const QStringList loginRows{QStringLiteral("networkManualProxyConnectionUserField"),
                                QStringLiteral("networkManualProxyConnectionPasswordField")};
    // With expected set to false this returns true only if none of the rows is shown; a mixed
    // group gives false either way.
    auto allShown = [this](const QStringList &names, bool expected) {
        for (const QString &name : names) {
            if (shown(item(name)) != expected)
                return false;
        }
        return true;
    };
    QVERIFY(allShown(manualRows, false));
    emitTrigger(item(QStringLiteral("networkUseSystemProxyPicker")), 2);
    QVERIFY(allShown(manualRows, true));
    QVERIFY(allShown(loginRows, false));
    emitTrigger(item(QStringLiteral("networkManualProxyConnectionNeedsAuthenticationPicker")), 1);
    QVERIFY(allShown(loginRows, true));
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication")).toInt(), 1);

    emitTrigger(item(QStringLiteral("networkUseSystemProxyPicker")), 1);
    QVERIFY(allShown(manualRows, false));
    QVERIFY(allShown(loginRows, false));
    // Hidden rows keep their values.
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication")).toInt(), 1);
    emitTrigger(item(QStringLiteral("networkUseSystemProxyPicker")), 2);
    QVERIFY(allShown(loginRows, true));
}

// Text rows check their input before they store it. A rejected value shows a note, leaves the
// setting unwritten and emits nothing; an accepted value hides the note again.
void PreferencePanelsTest::proxyTextRowsCheckAndStore()
{
    QSettings().setValue(QStringLiteral("networkUseSystemProxy"), 2);
    QVERIFY(load(QStringLiteral("SettingsPanelNetwork { anchors.fill: parent }")));
    QQuickItem *port = item(QStringLiteral("networkManualProxyConnectionPortField"));
    QQuickItem *portNote = item(QStringLiteral("networkManualProxyConnectionPortNote"));
    QVERIFY(!shown(portNote));
    m_log.clear();
    // 99999 is a number but lies above 65535, so this tests the range rather than the digits.
    QVERIFY(QMetaObject::invokeMethod(port, "titleUpdated", Q_ARG(QString, QStringLiteral("99999"))));
    QVERIFY(shown(portNote));
    QCOMPARE(portNote->property("text").toString(), QStringLiteral("The port is a number from 1 to 65535."));
    QVERIFY(!QSettings().contains(QStringLiteral("networkManualProxyConnectionPort")));
    QVERIFY(m_log.isEmpty());
    QVERIFY(QMetaObject::invokeMethod(port, "titleUpdated", Q_ARG(QString, QStringLiteral("8080"))));
    QVERIFY(!shown(portNote));
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionPort")).toString(), QStringLiteral("8080"));
    QCOMPARE(m_log, QStringList{QStringLiteral("network")});

    // An address with a scheme in front is rejected, while spaces around a plain host name are
    // trimmed before it is stored.
    QQuickItem *address = item(QStringLiteral("networkManualProxyConnectionAddressField"));
    QVERIFY(QMetaObject::invokeMethod(address, "titleUpdated", Q_ARG(QString, QStringLiteral("https://proxy"))));
    QVERIFY(shown(item(QStringLiteral("networkManualProxyConnectionAddressNote"))));
    QVERIFY(!QSettings().contains(QStringLiteral("networkManualProxyConnectionAddress")));
    QVERIFY(QMetaObject::invokeMethod(address, "titleUpdated", Q_ARG(QString, QStringLiteral(" proxy.local "))));
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionAddress")).toString(), QStringLiteral("proxy.local"));

    // A hand-written value shows as stored when the row is shown again.
    QSettings().setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("someone"));
    QSettings().setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
    emitTrigger(item(QStringLiteral("networkUseSystemProxyPicker")), 1);
    emitTrigger(item(QStringLiteral("networkUseSystemProxyPicker")), 2);
    QCOMPARE(item(QStringLiteral("networkManualProxyConnectionUserField"))->property("currentText").toString(),
             QStringLiteral("someone"));
}

void PreferencePanelsTest::proxyPasswordRowUsesTheKeyring_data()
{
    QTest::addColumn<bool>("keyring");
    QTest::newRow("keyring") << true;
    QTest::newRow("no keyring") << false;
}

// The password may reach the secret store but not the settings, with or without a keyring. Without
// one, the row shows a note and the password can still be read back through the same handler.
void PreferencePanelsTest::proxyPasswordRowUsesTheKeyring()
{
    QFETCH(bool, keyring);
    m_secrets->setAvailable(keyring);
    QSettings().setValue(QStringLiteral("networkUseSystemProxy"), 2);
    QSettings().setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
    QVERIFY(load(QStringLiteral("SettingsPanelNetwork { anchors.fill: parent }")));
    QQuickItem *field = item(QStringLiteral("networkManualProxyConnectionPasswordField"));
    QVERIFY(shown(field));
    QCOMPARE(field->property("echoMode").toInt(), 2);
    // The spy exists before the edit, and wait() counts only emissions that arrive while it is
    // waiting. The handler must therefore report the result through the event loop, not within the
    // titleUpdated call itself.
    QSignalSpy stored(m_handler.get(), &PreferencesHandler::proxyPasswordStored);
    QVERIFY(QMetaObject::invokeMethod(field, "titleUpdated", Q_ARG(QString, QStringLiteral("hidden pass"))));
    QVERIFY(stored.wait());
    QQuickItem *note = item(QStringLiteral("networkManualProxyConnectionPasswordNote"));
    QCOMPARE(shown(note), !keyring);
    QCOMPARE(m_secrets->secrets().contains(QStringLiteral("networkManualProxyConnectionPassword")), keyring);
    QVERIFY(!QSettings().contains(QStringLiteral("networkManualProxyConnectionPassword")));
    QSettings settings;
    // QSettings may hold writes back, so it is synced before the raw file is read. Searching the
    // whole file also catches the password under some other key, which the contains() check above
    // would not.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("hidden pass"));

    // Shown again (another panel, as after reopening), the row reads it back.
    QVERIFY(load(QStringLiteral("SettingsPanelNetwork { anchors.fill: parent }")));
    field = item(QStringLiteral("networkManualProxyConnectionPasswordField"));
    QTRY_COMPARE(field->property("currentText").toString(), QStringLiteral("hidden pass"));
    QCOMPARE(shown(item(QStringLiteral("networkManualProxyConnectionPasswordNote"))), !keyring);
    // The session's copy is dropped again for the next test.
    m_handler->setProxyPassword(QString());
    // Waiting lets the clearing finish while the fake store is still installed, before cleanup()
    // removes it.
    QVERIFY(stored.wait());
}

// Compares the titles of the default segments, which the picker table above does not look at.
// reviewPreSelection defaults to 5, for example, so the property read is segment5Title and it must
// be "Today".
void PreferencePanelsTest::reviewDefaults()
{
    QVERIFY(load(QStringLiteral("SettingsPanelReview { anchors.fill: parent }")));
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("reviewPreSelectionPicker"), QStringLiteral("Today")},
        {QStringLiteral("reviewScopeOnStartDatePicker"), QStringLiteral("Enabled")},
        {QStringLiteral("reviewScopeOnDueDatePicker"), QStringLiteral("Enabled")},
        {QStringLiteral("reviewByDurationPreSelectionPicker"), QStringLiteral("30 mins")},
    };
    for (const auto &[name, title] : expected) {
        QQuickItem *picker = item(name);
        QVERIFY(picker);
        const int segment = picker->property("segmentSelected").toInt();
        QCOMPARE(picker->property(qPrintable(QStringLiteral("segment%1Title").arg(segment))).toString(), title);
    }
}

// Opens a database first so that there is something to back up, then expects the line to change
// from "Never" to the stored time and the button to be marked as done.
void PreferencePanelsTest::backupNowUpdatesLastBackup()
{
    {
        DBHandler handler;
        QVERIFY2(handler.openMasterDBConnection(), qPrintable(handler.lastError()));
    }
    MasterConnection::close();
    QVERIFY(load(QStringLiteral("SettingsPanelStorage { anchors.fill: parent }")));
    QQuickItem *line = item(QStringLiteral("lastBackupText"));
    QCOMPARE(line->property("text").toString(), QStringLiteral("Last Backup: Never"));
    clickItem(item(QStringLiteral("backupDatabase")));
    // Read straight after the click without waiting, so the backup has to be finished by the time
    // clickItem() returns.
    const QString stored = QSettings().value(QStringLiteral("lastBackup")).toString();
    QVERIFY(!stored.isEmpty());
    QCOMPARE(line->property("text").toString(), QStringLiteral("Last Backup: ") + stored);
    QVERIFY(item(QStringLiteral("backupDatabase"))->property("segmentSelected").toBool());
}

// With the database file removed, the backup must ask exactly one question and record no time, so
// the line still says "Never".
void PreferencePanelsTest::failedBackupSaysSo()
{
    // No database file exists.
    QFile::remove(XADBHelper::pathForActiveDatabaseFile(false));
    // Created before the click, so that the dialog is answered by the script instead of blocking
    // the test.
    ScriptedDialogs dialogs;
    QVERIFY(load(QStringLiteral("SettingsPanelStorage { anchors.fill: parent }")));
    clickItem(item(QStringLiteral("backupDatabase")));
    QCOMPARE(dialogs.questions().size(), 1);
    const XADialogScript::Question question = dialogs.questions().constFirst();
    // The message is accepted either as the window title or as the text of the dialog.
    QVERIFY(question.windowTitle == QLatin1String("Backup failed") || question.text == QLatin1String("Backup failed"));
    QCOMPARE(item(QStringLiteral("lastBackupText"))->property("text").toString(), QStringLiteral("Last Backup: Never"));
}

// The one scripted answer, 1, lets the reset go ahead. The three spies are set up before the click
// so that no request is missed.
void PreferencePanelsTest::resetAndTourRunsTheTour()
{
    ScriptedDialogs dialogs({1});
    QSignalSpy hide(m_handler.get(), &PreferencesHandler::hidePreferencesRequested);
    QSignalSpy reset(m_handler.get(), &PreferencesHandler::resetAllTablesRequested);
    QSignalSpy tour(m_handler.get(), &PreferencesHandler::runTourRequested);
    QVERIFY(load(QStringLiteral("SettingsPanelStorage { anchors.fill: parent }")));
    QQuickItem *button = item(QStringLiteral("defaultResetAllTablesAndCreateTourRequested"));
    QVERIFY(button);
    QVERIFY(shown(button));
    clickItem(button);
    // Only this check waits. The two counts after it are compared at once, so the requests to hide
    // and to reset must have been emitted by the time the tour request is seen.
    QTRY_COMPARE(tour.count(), 1);
    QCOMPARE(hide.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(dialogs.questions().size(), 1);
}

void PreferencePanelsTest::calendarFilterListsAndToggles()
{
    FakeCalendarStore store({calendar("Work", "cal-work", "#ff0000"), calendar("Home", "cal-home", "#00ff00"),
                             calendar("Sport", "cal-sport", "#0000ff")});
    m_handler->setEventStore(&store);
    // Work and Home start enabled and Sport does not. Turning Work off must leave exactly
    // cal-home, which shows that the click changed one entry and kept the rest.
    XAHelper::writeEnabledCalendarIdentifiers({QStringLiteral("cal-work"), QStringLiteral("cal-home")});
    QVERIFY(load(QStringLiteral("SettingsPanelIntegration { objectName: \"panel\"; anchors.fill: parent }")));
    QQuickItem *list = item(QStringLiteral("calendarSelectionList"));
    QVERIFY(list);
    // The filter is off by default, which hides the list. Picking segment 1 turns it on and gives
    // the list 96 of height, 32 for each of the three calendars.
    QVERIFY(!list->isVisible());
    emitTrigger(item(QStringLiteral("calsidebarFilterEnabledSelectionPicker")), 1);
    QVERIFY(shown(list));
    QCOMPARE(list->height(), 3 * 32.0);
    QQuickItem *work = item(QStringLiteral("calendarLine_cal-work"));
    QVERIFY(work);
    QCOMPARE(work->height(), 32.0);
    // Searched from the Work row and not from the window, because the name calendarSwitch, unlike
    // calendarLine_cal-work, does not say which calendar it belongs to.
    QQuickItem *workSwitch = kestrune::test::findItem(work, QStringLiteral("calendarSwitch"));
    QQuickItem *workTitle = kestrune::test::findItem(work, QStringLiteral("calendarTitle"));
    // The switch colour tells the state: this one while the calendar is enabled, #9dc3ed after the
    // click has turned it off.
    QCOMPARE(workSwitch->property("color").value<QColor>(), QColor(QStringLiteral("#4d9adf")));
    QCOMPARE(workSwitch->property("radius").toInt(), 1);
    QCOMPARE(workTitle->property("text").toString(), QStringLiteral("Work"));

    m_log.clear();
    clickItem(work);
    QCOMPARE(workSwitch->property("color").value<QColor>(), QColor(QStringLiteral("#9dc3ed")));
    QCOMPARE(workTitle->property("color").value<QColor>(), QColor(QStringLiteral("#444444")));
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), QStringList{QStringLiteral("cal-home")});
    QCOMPARE(m_log, QStringList{QStringLiteral("calSidebar")});

    // Without calendar access the list is empty and takes no room.
    m_handler->setEventStore(nullptr);
    // Asks the panel to read the calendars again, now without a store.
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("panel")), "reloadSettings"));
    QCOMPARE(list->height(), 0.0);
}

// A hidden panel doesn't follow changes; it reads its values again when it becomes visible. The
// picker therefore still shows 0 after the write and shows 5 only after setVisible(true).
void PreferencePanelsTest::hiddenPanelShowsNewValueWhenShown()
{
    QVERIFY(load(QStringLiteral("SettingsPanelTaskView { objectName: \"panel\"; anchors.fill: parent }")));
    QQuickItem *panel = item(QStringLiteral("panel"));
    QQuickItem *picker = item(QStringLiteral("itemInspectorUIStylePicker"));
    QCOMPARE(picker->property("segmentSelected").toInt(), 0);
    panel->setVisible(false);
    // A second handler writes to the same settings, so m_handler, the one the panel knows, does
    // not emit anything for this change.
    PreferencesHandler elsewhere;
    elsewhere.setIntForSettings(QStringLiteral("itemInspectorUIStyle"), 5);
    QCOMPARE(picker->property("segmentSelected").toInt(), 0);
    panel->setVisible(true);
    QCOMPARE(picker->property("segmentSelected").toInt(), 5);
}

// The layout switches between 496 and 497. A narrow row puts the 48 high control under 32 of
// label, which makes 80 in all. A wide row is 48 high and starts the control 12 past the label
// column, which is a third of the width: 497 / 3 rounds to 166 and 900 / 3 is 300.
void PreferencePanelsTest::optionRowLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("controlX");
    QTest::addColumn<int>("controlY");
    QTest::newRow("narrow at 496") << 496 << false << 80 << 12 << 32;
    QTest::newRow("wide at 497") << 497 << true << 48 << 166 + 12 << 0;
    QTest::newRow("wide at 900") << 900 << true << 48 << 300 + 12 << 0;
    QTest::newRow("narrow at 300") << 300 << false << 80 << 12 << 32;
}

void PreferencePanelsTest::optionRowLayout()
{
    QFETCH(int, width);
    QFETCH(bool, wide);
    QFETCH(int, height);
    QFETCH(int, controlX);
    QFETCH(int, controlY);
    QVERIFY(load(QStringLiteral("SettingsOptionRow { objectName: \"row\"; width: %1; label: \"Label\" }").arg(width)));
    QQuickItem *row = item(QStringLiteral("row"));
    QCOMPARE(row->property("wideLayout").toBool(), wide);
    QCOMPARE(int(row->height()), height);
    QQuickItem *control = item(QStringLiteral("optionRowControl"));
    QCOMPARE(int(control->x()), controlX);
    QCOMPARE(int(control->y()), controlY);
    QCOMPARE(int(control->height()), 48);
    // The control fills the rest up to a margin of 12 on the right. At 497 that is 497 - 178 - 12
    // = 307, and at 496, in the narrow layout, 496 - 12 - 12 = 472.
    QCOMPARE(int(control->width()), width - controlX - 12);
    // A lower limit for the label column, checked at every width. A third of 300 would be only
    // 100.
    QVERIFY(row->property("labelColumnWidth").toInt() >= 128);
}

// The side margin applies on both sides, so a window 640 wide leaves 576 for the content. With
// autoLayoutEnabled off the margin must be 0 at the same width.
void PreferencePanelsTest::panelMargins()
{
    QVERIFY(load(QStringLiteral("SettingsPanelLibrary { objectName: \"panel\"; anchors.fill: parent }"), 640, 600));
    QQuickItem *panel = item(QStringLiteral("panel"));
    QCOMPARE(panel->property("sideMargin").toInt(), 32);
    QQuickItem *content = item(QStringLiteral("settingsPanelContent"));
    QCOMPARE(int(content->x()), 32);
    QCOMPARE(int(content->width()), 640 - 64);

    QVERIFY(load(QStringLiteral("SettingsPanelLibrary { objectName: \"panel\"; anchors.fill: parent;"
                                " autoLayoutEnabled: false }"),
                 640, 600));
    QCOMPARE(item(QStringLiteral("panel"))->property("sideMargin").toInt(), 0);
}

// Checks the order of leaving a narrow panel: the state becomes collapsed first, the content
// slides by the navigation width of 200, and only then is hideBackstage emitted.
void PreferencePanelsTest::narrowPanelCollapsesThenAsksToHide()
{
    QVERIFY(load(QStringLiteral("SettingsPanelReview { objectName: \"panel\"; anchors.fill: parent;"
                                " wideLayoutMode: false; navigationWidth: 200 }"),
                 400, 600));
    QQuickItem *panel = item(QStringLiteral("panel"));
    QCOMPARE(panel->property("state").toString(), QStringLiteral("expanded"));
    QCOMPARE(panel->property("sideMargin").toInt(), 0);
    // Uses the string form of the signal because hideBackstage is not available here as a C++
    // member pointer.
    QSignalSpy hide(panel, SIGNAL(hideBackstage()));
    clickItem(item(QStringLiteral("settingsBackButton")));
    // The back button answers after its highlight; the slide takes 140 ms.
    QTRY_COMPARE(panel->property("state").toString(), QStringLiteral("collapsed"));
    // This and the next check must follow the wait above directly. Events run only while the test
    // waits, so another wait here would let the slide go on and perhaps finish.
    QCOMPARE(hide.count(), 0);
    QVERIFY(panel->property("slideMargin").toDouble() < 200);
    QTRY_COMPARE(hide.count(), 1);
    QCOMPARE(panel->property("slideMargin").toInt(), 200);
}

// afterClicks holds the isCollapsed value expected after each click in turn. An open header goes
// to true and back to false; a header without collapse mode stays false both times.
void PreferencePanelsTest::sectionHeaderCollapses_data()
{
    QTest::addColumn<bool>("collapseMode");
    QTest::addColumn<bool>("startCollapsed");
    QTest::addColumn<QList<bool>>("afterClicks");
    QTest::newRow("collapsible, open") << true << false << QList<bool>{true, false};
    QTest::newRow("collapsible, closed at first") << true << true << QList<bool>{false, true};
    QTest::newRow("plain header") << false << false << QList<bool>{false, false};
}

void PreferencePanelsTest::sectionHeaderCollapses()
{
    QFETCH(bool, collapseMode);
    QFETCH(bool, startCollapsed);
    QFETCH(QList<bool>, afterClicks);
    QVERIFY(load(QStringLiteral("Column { width: 320; SettingsOptionSectionHeader { objectName: \"header\"; label: \"Mind Map\";"
                                " enableCollapseMode: %1; isCollapsed: %2 } }")
                     .arg(collapseMode ? QStringLiteral("true") : QStringLiteral("false"),
                          startCollapsed ? QStringLiteral("true") : QStringLiteral("false")),
                 320, 200));
    QQuickItem *header = item(QStringLiteral("header"));
    QVERIFY(itemWithText(QStringLiteral("Mind Map")));
    QCOMPARE(shown(item(QStringLiteral("sectionHeaderCaret"))), collapseMode);
    for (bool collapsed : afterClicks) {
        clickItem(header);
        QCOMPARE(header->property("isCollapsed").toBool(), collapsed);
    }
}

// Covers setting, changing and removing a password. An empty new password with an empty
// confirmation removes the existing one and still reports "Password updated.". The rows with an
// error keep the form open and leave the earlier password, or none, in force.
void PreferencePanelsTest::securityFlows_data()
{
    QTest::addColumn<QString>("existing"); // "" for no password
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("currentAsked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("idleAfter");
    QTest::addColumn<QString>("accepted"); // the password that then verifies

    // The accented letter checks that a password outside ASCII is stored and verified as the same
    // text.
    QTest::newRow("set") << QString() << QString() << QStringLiteral("n\u00e9u") << QStringLiteral("n\u00e9u") << false
                         << QStringLiteral("Password updated.") << true << QStringLiteral("n\u00e9u");
    QTest::newRow("set, confirmation differs")
        << QString() << QString() << QStringLiteral("one") << QStringLiteral("two") << false
        << QStringLiteral("Password confirmation does not match.") << false << QString();
    QTest::newRow("change") << QStringLiteral("old") << QStringLiteral("old") << QStringLiteral("new")
                            << QStringLiteral("new") << true << QStringLiteral("Password updated.") << true
                            << QStringLiteral("new");
    QTest::newRow("change, wrong current")
        << QStringLiteral("old") << QStringLiteral("wrong") << QStringLiteral("new") << QStringLiteral("new") << true
        << QStringLiteral("Current password does not match.") << false << QStringLiteral("old");
    QTest::newRow("change, confirmation differs")
        << QStringLiteral("old") << QStringLiteral("old") << QStringLiteral("new") << QStringLiteral("neu") << true
        << QStringLiteral("Password confirmation does not match.") << false << QStringLiteral("old");
    QTest::newRow("remove") << QStringLiteral("old") << QStringLiteral("old") << QString() << QString() << true
                            << QStringLiteral("Password updated.") << true << QString();
}

void PreferencePanelsTest::securityFlows()
{
    QFETCH(QString, existing);
    QFETCH(QString, current);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(bool, currentAsked);
    QFETCH(QString, status);
    QFETCH(bool, idleAfter);
    QFETCH(QString, accepted);

    // Set before load(), because the title of the button depends on whether a password exists for
    // level 99 at that point.
    if (!existing.isEmpty())
        m_handler->setPasswordForLevel(existing, 99);
    QVERIFY(load(QStringLiteral("SettingsPanelSecurity { objectName: \"panel\"; anchors.fill: parent }")));
    QQuickItem *panel = item(QStringLiteral("panel"));
    QQuickItem *button = item(QStringLiteral("setPasswordButton"));
    QCOMPARE(button->property("segmentTitle").toString(),
             existing.isEmpty() ? QStringLiteral("Set Password") : QStringLiteral("Change Password"));
    QVERIFY(!shown(item(QStringLiteral("newPasswordField"))));

    clickItem(button);
    QCOMPARE(shown(item(QStringLiteral("currentPasswordField"))), currentAsked);
    QVERIFY(shown(item(QStringLiteral("newPasswordField"))));
    QVERIFY(shown(item(QStringLiteral("confirmPasswordField"))));
    // The button that opened the form stays disabled until the form closes; idleAfter checks below
    // that it is enabled again.
    QVERIFY(!button->isEnabled());
    // The text goes through the field's resetText function, whose argument is passed as QVariant
    // because that is how QML functions take untyped parameters. A failed QVERIFY leaves only the
    // lambda, not the test.
    auto type = [this](const char *field, const QString &text) {
        QQuickItem *input = item(QString::fromLatin1(field));
        QVERIFY(QMetaObject::invokeMethod(input, "resetText", Q_ARG(QVariant, text)));
    };
    if (currentAsked)
        type("currentPasswordField", current);
    type("newPasswordField", newPassword);
    type("confirmPasswordField", confirmation);
    clickItem(item(QStringLiteral("saveNewPasswordButton")));

    QCOMPARE(panel->property("statusText").toString(), status);
    QVERIFY(itemWithText(status));
    // The form closes only on success. After an error the new password field must still be shown
    // and the button still disabled, so that the user can correct the input.
    QCOMPARE(!shown(item(QStringLiteral("newPasswordField"))), idleAfter);
    QCOMPARE(button->isEnabled(), idleAfter);
    if (!idleAfter)
        QCOMPARE(shown(item(QStringLiteral("currentPasswordField"))), currentAsked);
    // The message alone does not prove what was stored, so the handler is asked too. After
    // "change, wrong current", for instance, the password "old" must still verify.
    if (accepted.isEmpty()) {
        QVERIFY(!m_handler->hasPasswordForLevel(99));
        QCOMPARE(button->property("segmentTitle").toString(), QStringLiteral("Set Password"));
    } else {
        QVERIFY(m_handler->authenticatePasswordForLevel(accepted, 99));
        if (idleAfter)
            QCOMPARE(button->property("segmentTitle").toString(), QStringLiteral("Change Password"));
    }
}

// The include of the .moc file below is needed because both Q_OBJECT classes are defined in this
// source file and not in a header; without it their meta-object code would not be linked.
KESTRUNE_TEST(PreferencePanelsTest)
#include "preferencepanelstest.moc"
