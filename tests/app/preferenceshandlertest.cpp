/*
 * Checks PreferencesHandler, which gives the preferences pages access to the settings, announces
 * changes by signals, asks before database actions and lists the calendars. Settings go through
 * QSettings, so the tests look at the same store from outside or from a second handler. Signals
 * are collected by recordSignals as names in the order emitted. Dialogs are answered by
 * ScriptedDialogs and calendars come from FakeCalendarStore, and both have to be set up before the
 * handler uses them. The last test drives the same methods from QML.
 */
#include "app/preferenceshandler.h"
#include "app/xahelper.h"
#include "platform/calendarobject.h"
#include "support/fakecalendarstore.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

using Signal = void (PreferencesHandler::*)();

// Signals must be listed here to show up in a log. An unlisted one would pass unnoticed in the
// tests that expect one signal and no other.
const QList<QPair<Signal, const char *>> kPlainSignals{
    {&PreferencesHandler::reviewSettingsChanged, "reviewSettingsChanged"},
    {&PreferencesHandler::calSidebarSettingsChanged, "calSidebarSettingsChanged"},
    {&PreferencesHandler::iconSettingsChanged, "iconSettingsChanged"},
    {&PreferencesHandler::networkSettingsChanged, "networkSettingsChanged"},
    {&PreferencesHandler::displaySettingsChanged, "displaySettingsChanged"},
    {&PreferencesHandler::taskListSettingsChanged, "taskListSettingsChanged"},
    {&PreferencesHandler::inspectorSettingsChanged, "inspectorSettingsChanged"},
    {&PreferencesHandler::languageSettingsChanged, "languageSettingsChanged"},
    {&PreferencesHandler::databasePreferencesChanged, "databasePreferencesChanged"},
    {&PreferencesHandler::cleanUpDatabaseRequested, "cleanUpDatabaseRequested"},
    {&PreferencesHandler::resetAllTablesRequested, "resetAllTablesRequested"},
    {&PreferencesHandler::runTourRequested, "runTourRequested"},
    {&PreferencesHandler::hidePreferencesRequested, "hidePreferencesRequested"},
};

// Every argument-less signal of the handler, by name, in the order emitted.
void recordSignals(PreferencesHandler &handler, QStringList &log)
{
    for (const auto &[signal, name] : kPlainSignals) {
        // A C++17 lambda cannot capture a structured binding, so the name is copied into a
        // variable of its own.
        const QString text = QString::fromLatin1(name);
        // The log is captured by reference and must therefore exist for as long as the handler
        // emits. Using the handler as context ends the connection along with it.
        QObject::connect(&handler, signal, &handler, [&log, text] { log.append(text); });
    }
}

CalendarStore::Calendar calendar(const char *title, const char *identifier, const char *color)
{
    // The fields are filled by position: title, identifier, then colour.
    return {QString::fromLatin1(title), QString::fromLatin1(identifier), QColor(QLatin1String(color))};
}

} // namespace

class PreferencesHandlerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void intReadsDefaultWhenAbsentOrNotANumber_data();
    void intReadsDefaultWhenAbsentOrNotANumber();
    void intAndTextWritesReadBack();
    void readDoesNotWrite();
    void colorNameIsLowerCaseHex();

    void changeSlotEmitsItsSignalOnly_data();
    void changeSlotEmitsItsSignalOnly();
    void printNowPassesItsValues();

    void confirmedRequest_data();
    void confirmedRequest();
    void requestAsksOnlyFromTheEventLoop();

    void calendarListMarksDisplayedCalendars();
    void calendarListWithoutStoreIsEmpty();
    void displayFlagAddsOnceAndRemovesEveryCopy();
    void reachableFromQml();
};

void PreferencesHandlerTest::init()
{
    // Runs before each test function and each table row, so every case begins with an empty store.
    // The checks that no key was written rely on this.
    QSettings().clear();
}

void PreferencesHandlerTest::intReadsDefaultWhenAbsentOrNotANumber_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // The default 7 does not occur among the stored values, so a result of 7 can only mean that
    // the default was used.
    QTest::newRow("absent") << QVariant() << 7;
    QTest::newRow("number") << QVariant(3) << 3;
    QTest::newRow("number as text") << QVariant(QStringLiteral("12")) << 12;
    // A stored 0 is a real value and must not be mistaken for a missing one.
    QTest::newRow("zero") << QVariant(0) << 0;
    QTest::newRow("negative") << QVariant(-2) << -2;
    QTest::newRow("words") << QVariant(QStringLiteral("lots")) << 7;
    QTest::newRow("empty text") << QVariant(QString()) << 7;
    // A decimal text is not cut down to 2; it counts as no integer, so the default applies.
    QTest::newRow("decimal") << QVariant(QStringLiteral("2.5")) << 7;
    // Two list items cannot be read as one number, so this also gives the default instead of the
    // first item.
    QTest::newRow("list") << QVariant(QStringList{QStringLiteral("1"), QStringLiteral("2")}) << 7;
}

void PreferencesHandlerTest::intReadsDefaultWhenAbsentOrNotANumber()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // The "absent" row holds an invalid QVariant, and skipping the write leaves the key truly
    // missing.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("appIconBadge"), stored);
    PreferencesHandler handler;
    QCOMPARE(handler.getIntFromSettings(QStringLiteral("appIconBadge"), 7), expected);
}

void PreferencesHandlerTest::intAndTextWritesReadBack()
{
    PreferencesHandler writer;
    // Writes 0 and later reads with default 1, so a handler that took 0 for "not set" would be
    // caught.
    writer.setIntForSettings(QStringLiteral("appIconBadge"), 0);
    // The space and the umlaut check that a path comes back from the store unchanged.
    writer.setStringForSettings(QStringLiteral("prefBackupPath"), QStringLiteral("/tmp/b ü"));

    // A second handler sees the same store: the handler keeps nothing.
    PreferencesHandler reader;
    QCOMPARE(reader.getIntFromSettings(QStringLiteral("appIconBadge"), 1), 0);
    QCOMPARE(reader.getStringFromSettings(QStringLiteral("prefBackupPath"), QStringLiteral("x")),
             QStringLiteral("/tmp/b ü"));
    QCOMPARE(reader.getStringFromSettings(QStringLiteral("absentKey"), QStringLiteral("fallback")),
             QStringLiteral("fallback"));
    // Without a default argument a missing number reads as 0.
    QCOMPARE(reader.getIntFromSettings(QStringLiteral("absentKey")), 0);
}

void PreferencesHandlerTest::readDoesNotWrite()
{
    PreferencesHandler handler;
    QCOMPARE(handler.getIntFromSettings(QStringLiteral("appIconBadge"), 1), 1);
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("prefBackupPath"), QStringLiteral("p")), QStringLiteral("p"));
    // Handing out a default must not store it, or a later change of that default would no longer
    // reach the user.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void PreferencesHandlerTest::colorNameIsLowerCaseHex()
{
    PreferencesHandler handler;
    QCOMPARE(handler.colorNameFromColor(Qt::red), QStringLiteral("#ff0000"));
    // The alpha value 0x10 is dropped: the name has six digits, so a colour saved this way comes
    // back opaque.
    QCOMPARE(handler.colorNameFromColor(QColor(0xAB, 0xCD, 0xEF, 0x10)), QStringLiteral("#abcdef"));
}

void PreferencesHandlerTest::changeSlotEmitsItsSignalOnly_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("signal");
    // The slot has the same name as its signal with "default" in front, so the pairs are easy to
    // mix up; the log comparison shows which one was really emitted.
    QTest::newRow("review") << "defaultReviewSettingsChanged"
                            << "reviewSettingsChanged";
    QTest::newRow("calendar") << "defaultCalSidebarSettingsChanged"
                              << "calSidebarSettingsChanged";
    QTest::newRow("icon") << "defaultIconSettingsChanged"
                          << "iconSettingsChanged";
    QTest::newRow("network") << "defaultNetworkSettingsChanged"
                             << "networkSettingsChanged";
    QTest::newRow("display") << "defaultDisplaySettingsChanged"
                             << "displaySettingsChanged";
    QTest::newRow("task list") << "defaultTaskListSettingsChanged"
                               << "taskListSettingsChanged";
    QTest::newRow("inspector") << "defaultInspectorSettingsChanged"
                               << "inspectorSettingsChanged";
}

void PreferencesHandlerTest::changeSlotEmitsItsSignalOnly()
{
    QFETCH(QString, slot);
    QFETCH(QString, signal);
    PreferencesHandler handler;
    QStringList log;
    recordSignals(handler, log);
    // The slot is called by name, as QML would do it. invokeMethod returns false if no such slot
    // exists, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(&handler, slot.toLatin1().constData()));
    // Comparing the whole list also rules out a second emission and the other recorded signals.
    QCOMPARE(log, QStringList{signal});

    log.clear();
    // The language slot takes an argument and so does not fit the table. It announces the change
    // but stores nothing, as the empty store below shows.
    handler.updateAppLanguageSelection(2);
    QCOMPARE(log, QStringList{QStringLiteral("languageSettingsChanged")});
    QVERIFY(QSettings().allKeys().isEmpty());
}

void PreferencesHandlerTest::printNowPassesItsValues()
{
    PreferencesHandler handler;
    // This signal carries arguments, which recordSignals does not handle, so a spy is used to look
    // at them.
    QSignalSpy spy(&handler, &PreferencesHandler::printCurrentList);
    handler.printNow(1, 2, 0, false);
    QCOMPARE(spy.count(), 1);
    // The values must arrive in the order given. The 1, 2 and 0 differ, so a swap would be
    // noticed.
    QCOMPARE(spy.at(0), (QVariantList{1, 2, 0, false}));
}

void PreferencesHandlerTest::confirmedRequest_data()
{
    // The answer is the number the dialog returns: 1 confirms, 0 cancels and 2 is the info answer.
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("confirmLabel");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("clean up confirmed") << "defaultVacuumDatabaseRequested" << 1 << "Clean Up Database"
                                        << "Clean Up"
                                        << QStringList{"cleanUpDatabaseRequested"};
    QTest::newRow("clean up cancelled") << "defaultVacuumDatabaseRequested" << 0 << "Clean Up Database"
                                        << "Clean Up"
                                        << none;
    // The order of the names counts. A plain reset empties the tables and then hides the
    // preferences, while the tour variant hides them first and starts the tour after the reset.
    QTest::newRow("reset confirmed") << "defaultResetAllTablesRequested" << 1 << "Reset Database"
                                     << "Reset"
                                     << QStringList{"resetAllTablesRequested", "hidePreferencesRequested"};
    QTest::newRow("reset cancelled") << "defaultResetAllTablesRequested" << 0 << "Reset Database"
                                     << "Reset" << none;
    // An answer other than 0 is not enough to go ahead; only 1 may lead to the deletion.
    QTest::newRow("reset answered info") << "defaultResetAllTablesRequested" << 2 << "Reset Database"
                                         << "Reset" << none;
    QTest::newRow("reset and tour confirmed")
        << "defaultResetAllTablesAndCreateTourRequested" << 1 << "Reset Database and create Tour"
        << "Reset"
        << QStringList{"hidePreferencesRequested", "resetAllTablesRequested", "runTourRequested"};
    QTest::newRow("reset and tour cancelled")
        << "defaultResetAllTablesAndCreateTourRequested" << 0 << "Reset Database and create Tour"
        << "Reset" << none;
}

void PreferencesHandlerTest::confirmedRequest()
{
    QFETCH(QString, request);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, confirmLabel);
    QFETCH(QStringList, expected);

    // Created before the request is made, so that the answer is ready when the question comes up.
    ScriptedDialogs dialogs({answer});
    PreferencesHandler handler;
    QStringList log;
    recordSignals(handler, log);
    QVERIFY(QMetaObject::invokeMethod(&handler, request.toLatin1().constData()));
    // The question is asked from the event loop, so the test has to wait for it and cannot look
    // straight after the call.
    QTRY_COMPARE(dialogs.questions().size(), 1);
    // Lets remaining events run before the log is compared, so a signal sent late after a
    // cancelled question would be seen too.
    QCoreApplication::processEvents();

    QCOMPARE(log, expected);
    const XADialogScript::Question &question = dialogs.questions().first();
    QCOMPARE(question.windowTitle, title);
    QCOMPARE(question.text, title);
    // The opening words tell the two kinds of question apart: titles starting with "Clean" lead to
    // "Clean Up your", the two reset titles to "Delete everything".
    QVERIFY(question.informativeText.startsWith(QLatin1String(title.startsWith(QLatin1String("Clean")) ? "Clean Up your"
                                                                                                       : "Delete everything")));
    QVERIFY(question.detailedText.isEmpty());
    // No help button is offered, although a scripted answer may still be 2.
    QVERIFY(question.helpButton.isEmpty());
    QCOMPARE(question.cancelButton, QStringLiteral("Cancel"));
    QCOMPARE(question.okButton, confirmLabel);
}

void PreferencesHandlerTest::requestAsksOnlyFromTheEventLoop()
{
    ScriptedDialogs dialogs({1});
    PreferencesHandler handler;
    QStringList log;
    recordSignals(handler, log);
    handler.defaultVacuumDatabaseRequested();
    // The call has returned but no events have run, so neither a question nor a signal may exist
    // yet. This lets the calling QML handler finish before a dialog opens.
    QVERIFY(dialogs.questions().isEmpty());
    QVERIFY(log.isEmpty());
    QTRY_COMPARE(log, QStringList{QStringLiteral("cleanUpDatabaseRequested")});
}

void PreferencesHandlerTest::calendarListMarksDisplayedCalendars()
{
    // The third identifier differs from the first only in case, so it shows whether the comparison
    // ignores case.
    FakeCalendarStore store({calendar("Work", "id-work", "#ff0000"), calendar("Home", "id-home", "#00ff00"),
                             calendar("Birthdays", "ID-WORK", "#0000ff")});
    // "gone" belongs to no calendar in the store. It must neither add an entry to the list nor
    // disturb the others.
    XAHelper::writeEnabledCalendarIdentifiers({QStringLiteral("id-work"), QStringLiteral("gone")});
    PreferencesHandler handler;
    handler.setEventStore(&store);

    QObject target;
    // A value that cannot be the result, so that the 3 below must have been written by
    // calendarList.
    target.setProperty("calFilterModelItems", 99);
    const QList<QObject *> list = handler.calendarList(&target);
    QCOMPARE(target.property("calFilterModelItems").toInt(), 3);
    QCOMPARE(list.size(), 3);

    QStringList seen;
    for (QObject *object : list) {
        auto *calendarObject = qobject_cast<CalendarObject *>(object);
        QVERIFY(calendarObject);
        // The display flag is the text "YES" or "NO" and not a bool, so it can be joined to the
        // title directly.
        seen << calendarObject->title() + QLatin1Char('=') + calendarObject->displayCalendar();
    }
    // The store's order; the identifier comparison is case-sensitive.
    QCOMPARE(seen, (QStringList{"Work=YES", "Home=NO", "Birthdays=NO"}));
    QCOMPARE(qobject_cast<CalendarObject *>(list.at(1))->calendarColor(), QColor(0, 255, 0));
    // The objects have no other owner here, so the caller of calendarList deletes them.
    qDeleteAll(list);
}

void PreferencesHandlerTest::calendarListWithoutStoreIsEmpty()
{
    FakeCalendarStore store({calendar("Work", "id-work", "#ff0000")});
    PreferencesHandler handler;
    handler.setEventStore(&store);
    // Setting nullptr detaches the store again. The read count below shows that the earlier one is
    // not asked any more.
    handler.setEventStore(nullptr);
    QObject target;
    target.setProperty("calFilterModelItems", 5);
    QVERIFY(handler.calendarList(&target).isEmpty());
    // The count is set to 0 even without a store, so a view bound to it does not keep the 5 of an
    // older list.
    QCOMPARE(target.property("calFilterModelItems").toInt(), 0);
    QCOMPARE(store.reads(), 0);

    // Without a target nothing else is touched.
    handler.setEventStore(&store);
    // The target is optional: the list is still built, but no property is written.
    const QList<QObject *> list = handler.calendarList();
    QCOMPARE(list.size(), 1);
    qDeleteAll(list);
}

void PreferencesHandlerTest::displayFlagAddsOnceAndRemovesEveryCopy()
{
    PreferencesHandler handler;
    handler.setDisplayCalendar(QStringLiteral("a"), true);
    // Switching on a calendar that is already on must not add its identifier again, so the list
    // stays "a", "b".
    handler.setDisplayCalendar(QStringLiteral("a"), true);
    handler.setDisplayCalendar(QStringLiteral("b"), true);
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), (QStringList{"a", "b"}));

    // Written past the handler, because setDisplayCalendar itself would not produce the double
    // "a".
    XAHelper::writeEnabledCalendarIdentifiers({"a", "b", "a"});
    // Both copies have to go; if one stayed, the calendar would still be shown after being
    // switched off.
    handler.setDisplayCalendar(QStringLiteral("a"), false);
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), QStringList{"b"});
    // Removing an identifier that is not in the list leaves the list as it was.
    handler.setDisplayCalendar(QStringLiteral("absent"), false);
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), QStringList{"b"});
}

void PreferencesHandlerTest::reachableFromQml()
{
    FakeCalendarStore store({calendar("Work", "id-work", "#ff0000"), calendar("Home", "id-home", "#00ff00")});
    XAHelper::writeEnabledCalendarIdentifiers({QStringLiteral("id-home")});
    // Text in place of a number, so that the QML property has to fall back to its default 5.
    QSettings().setValue(QStringLiteral("reviewPreSelection"), QStringLiteral("broken"));
    PreferencesHandler handler;
    handler.setEventStore(&store);
    QStringList log;
    recordSignals(handler, log);

    QQmlEngine engine;
    // The QML code below refers to the handler by this name, so it must be set before the
    // component is created.
    engine.rootContext()->setContextProperty(QStringLiteral("QtPreferencesHandler"), &handler);
    QQmlComponent component(&engine);
    // The badge and review bindings read their values when the item is created, before onCompleted
    // writes. The root item passes itself to calendarList and so receives the count in its own
    // property.
    component.setData(R"(
        import QtQuick 2.12
        Item {
            id: root
            property int calFilterModelItems: -1
            property int badge: QtPreferencesHandler.getIntFromSettings("appIconBadge", 1)
            property int review: QtPreferencesHandler.getIntFromSettings("reviewPreSelection", 5)
            property string shown: ""
            Component.onCompleted: {
                QtPreferencesHandler.setIntForSettings("appIconBadge", 3)
                QtPreferencesHandler.setStringForSettings("pickedColor",
                                                          QtPreferencesHandler.colorNameFromColor("#427AFB"))
                QtPreferencesHandler.defaultIconSettingsChanged()
                QtPreferencesHandler.applyTheme("LightSingle")
                var calendars = QtPreferencesHandler.calendarList(root)
                for (var i = 0; i < calendars.length; ++i)
                    shown += calendars[i].title + "=" + calendars[i].displayCalendar + ";"
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    // If the QML does not compile, create returns null and errorString gives the reason.
    QVERIFY2(item, qPrintable(component.errorString()));
    // Still 1 although onCompleted stored 3: the binding calls a plain method, which sends no
    // change notification, so it is not evaluated again.
    QCOMPARE(item->property("badge").toInt(), 1);
    QCOMPARE(item->property("review").toInt(), 5);
    // The property starts at -1, so the 2 comes from the call to calendarList.
    QCOMPARE(item->property("calFilterModelItems").toInt(), 2);
    QCOMPARE(item->property("shown").toString(), QStringLiteral("Work=NO;Home=YES;"));
    QCOMPARE(handler.getIntFromSettings(QStringLiteral("appIconBadge")), 3);
    // The QML string "#427AFB" is converted to a colour on the way into the handler and is stored
    // in lower case.
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("pickedColor")), QStringLiteral("#427afb"));
    // This colour and the bar style below are not set by the QML itself; they are written by
    // applyTheme for "LightSingle".
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("displayUIBackgroundColorCode5Selection")),
             QStringLiteral("#ffffff"));
    QCOMPARE(handler.getIntFromSettings(QStringLiteral("topBarUIStyle")), 4);
    // The first signal comes from the icon slot and the other three from applyTheme, in this
    // order, so pages are told after a theme change without further calls.
    QCOMPARE(log, (QStringList{"iconSettingsChanged", "displaySettingsChanged", "taskListSettingsChanged",
                               "inspectorSettingsChanged"}));
}

KESTRUNE_TEST(PreferencesHandlerTest)
#include "preferenceshandlertest.moc"
