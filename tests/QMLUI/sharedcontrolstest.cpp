/*
 * Drives small QML controls (a progress circle, a calendar date picker, a file browser, a dialog
 * button and an inline text field) in a real window and compares what they draw, size and report
 * with expected values. A test hands a QML snippet to load(), which wraps it in a window with an
 * empty "log" list; the snippet's signal handlers push text into that list, and the test reads it
 * back from the root object. item(), click() and pixel() work on the window that load() stored, so
 * they need a successful load() first. Qt Test runs cleanup() after each data row, so no window or
 * engine carries over.
 */
#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

// The shared controls, each loaded into a window of its own and driven with
// the mouse and keys.
class SharedControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void progressCirclePaintsDoneShare_data();
    void progressCirclePaintsDoneShare();
    void datePickerSetEmitsChosenDate();
    void datePickerClickedDayAndRemove();
    void datePickerStepsOverYearEnd();
    void datePickerSpeaksInterfaceLanguage_data();
    void datePickerSpeaksInterfaceLanguage();
    void fileBrowserCancelEmitsNothing();
    void fileBrowserPicksFile();
    void fileBrowserSaveToFolder();
    void dialogButtonWidth_data();
    void dialogButtonWidth();
    void inlineTextInputEndings_data();
    void inlineTextInputEndings();

private:
    // Loads `body` (items placed in a 320 x 320 window) from inside the QML folder.
    QQuickWindow *load(const QByteArray &imports, const QByteArray &body);
    // Finds an item by its objectName below the window's content item. It dereferences m_window,
    // so call it only after load() has succeeded, and check the result for null before use.
    QQuickItem *item(const char *name) const;
    // Clicks the middle of the item. A failed check inside marks the test as failed but returns
    // from this helper only, so the calling test runs on to its next line.
    void click(QQuickItem *target);
    // Colour at a window coordinate. Each call grabs a new frame, so two calls may see different
    // stages of painting.
    QColor pixel(int x, int y) const;
    // Loads a file browser on `folder` (a file "notes.txt" and a folder
    // "sub"), opens it and waits for its rows. Null on failure.
    QQuickItem *openBrowser(const QString &folder, const char *mode);

    // Declared before m_root so that it is destroyed after it: objects made by a QML engine must
    // not outlive that engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // Borrowed view of m_root as a window; m_root owns it. It dangles once m_root is reset, which
    // is why cleanup() nulls it as well.
    QQuickWindow *m_window = nullptr;
};

// Qt Test calls this once before the first test. The theme is registered here so that it is in
// place before a control is loaded.
void SharedControlsTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// Runs after each test function and each data row, also after a failed one. The root goes first,
// while its engine is still alive.
void SharedControlsTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    m_window = nullptr;
}

// Returns null when the QML doesn't compile, when the root is not a window, or when the window is
// not exposed in time. It expects cleanup() to have run since the last load, because a new engine
// is put in place before the old root is released.
QQuickWindow *SharedControlsTest::load(const QByteArray &imports, const QByteArray &body)
{
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    QQmlComponent component(m_engine.get());
    // The imports must stand at the top of the QML text and the body inside the Window, which is
    // why they are separate arguments. The URL names no real document; it is the base against
    // which relative paths in the snippet are resolved.
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n" + imports
                          + "\nWindow {\n id: window\n width: 320; height: 320; visible: true; color: \"black\"\n"
                          + " property var log: []\n" + body + "\n}\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/sharedcontrolstest.qml")));
    // create() hands ownership to the caller, so the tree lives on in m_root after the local
    // component is gone.
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

QQuickItem *SharedControlsTest::item(const char *name) const
{
    return kestrune::test::findItem(m_window->contentItem(), QLatin1String(name));
}

void SharedControlsTest::click(QQuickItem *target)
{
    QVERIFY(target);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    // The screen's real pointer, as a user clicks.
    QVERIFY(kestrune::test::clickWithPointer(m_window, centre.toPoint()));
}

QColor SharedControlsTest::pixel(int x, int y) const
{
    // What the window shows after its next frame.
    return kestrune::test::grabFrame(m_window).pixelColor(x, y);
}

// The done share grows clockwise from 12 o'clock. 25 percent ends at 3 o'clock, so the point at 2
// is filled and the one at 4 is not; 80 percent is 288 degrees, which ends between 9 and 10
// o'clock, so 8 is filled and 11 is not.
void SharedControlsTest::progressCirclePaintsDoneShare_data()
{
    // Points 20 pixels from the centre of a 96-pixel circle, by clock position.
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("twoOClock");
    QTest::addColumn<bool>("fourOClock");
    QTest::addColumn<bool>("eightOClock");
    QTest::addColumn<bool>("elevenOClock");
    QTest::newRow("0 outline only") << 0 << false << false << false << false;
    QTest::newRow("25 top right quarter") << 25 << true << false << false << false;
    QTest::newRow("50 right half") << 50 << true << true << false << false;
    QTest::newRow("80 all but the last fifth") << 80 << true << true << true << false;
    QTest::newRow("100 full disc") << 100 << true << true << true << true;
}

void SharedControlsTest::progressCirclePaintsDoneShare()
{
    QFETCH(int, percent);
    QFETCH(bool, twoOClock);
    QFETCH(bool, fourOClock);
    QFETCH(bool, eightOClock);
    QFETCH(bool, elevenOClock);
    QVERIFY(load("import XAControls 1.0",
                 "ProgressCircle { objectName: \"circle\"; width: 96; height: 96; inset: 12; fillColor: \"red\";"
                 " outlineColor: \"blue\"; percentValue: "
                     + QByteArray::number(percent) + " }"));
    // Turns a clock hour into a point on the circle. Screen angles start at 3 o'clock and y grows
    // downwards, so each hour adds 30 degrees clockwise: hour 2 gives -30 degrees, about 17 pixels
    // right of and 10 above the centre at (48, 48). The colour limits tell the red fill from the
    // blue outline and the black window.
    const auto isFilled = [this](int hour) {
        const double angle = (hour - 3) * 3.14159265358979 / 6;
        const QColor c = pixel(48 + int(20 * std::cos(angle)), 48 + int(20 * std::sin(angle)));
        return c.red() > 200 && c.green() < 50 && c.blue() < 50;
    };
    // The canvas paints on the next frame.
    QTRY_VERIFY(item("circle") && (percent == 0 ? std::max(pixel(48, 0).blue(), pixel(48, 1).blue()) > 100 : isFilled(1)));
    // These compare at once without polling, which works only because the wait above has already
    // seen the painted circle. At 0 percent no red ever comes, so that wait looks for the blue
    // outline at the top edge instead; for the other rows, 1 o'clock lies inside the filled share.
    QCOMPARE(isFilled(2), twoOClock);
    QCOMPARE(isFilled(4), fourOClock);
    QCOMPARE(isFilled(8), eightOClock);
    QCOMPARE(isFilled(11), elevenOClock);
}

// Months are counted from 0 in goToDate() and in the signal, so 2019, 2, 5 is 5 March 2019. The
// log also fixes the order: the date is reported before the button press.
void SharedControlsTest::datePickerSetEmitsChosenDate()
{
    QVERIFY(load("import Map 1.0",
                 "PickerCalendarDate { id: picker; objectName: \"picker\"; fieldIndex: 3\n"
                 " onCalendarPickerSetDate: window.log.push(\"set \" + fieldIndex + \" \" + dateYear + \" \""
                 " + dateMonth + \" \" + dateDay)\n"
                 " onSetButtonPressed: window.log.push(\"setPressed\") }"));
    QQuickItem *picker = item("picker");
    QVERIFY(picker);
    QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, 2019), Q_ARG(QVariant, 2),
                                      Q_ARG(QVariant, 5)));
    click(item("setButton"));
    QCOMPARE(m_root->property("log").toStringList(), (QStringList{"set 3 2019 2 5", "setPressed"}));
}

void SharedControlsTest::datePickerClickedDayAndRemove()
{
    QVERIFY(load("import Map 1.0",
                 "PickerCalendarDate { id: picker; objectName: \"picker\"; fieldIndex: 1\n"
                 " onCalendarPickerSetDate: window.log.push(\"set \" + dateYear + \" \" + dateMonth + \" \" + dateDay)\n"
                 " onCalendarPickerClearDate: window.log.push(\"clear \" + fieldIndex)\n"
                 " onClearButtonPressed: window.log.push(\"clearPressed\") }"));
    QVERIFY(QMetaObject::invokeMethod(item("picker"), "goToDate", Q_ARG(QVariant, 2019), Q_ARG(QVariant, 2),
                                      Q_ARG(QVariant, 5)));
    // The day cells' object names count months from 1, unlike goToDate(): month 2 there is the "3"
    // in day_2019_3_12.
    QTRY_VERIFY(item("day_2019_3_12"));
    click(item("day_2019_3_12"));
    click(item("setButton"));
    click(item("removeButton"));
    // Clicking the day adds no entry of its own; it moves the choice from the 5th to the 12th,
    // which shows when the set button reports it. Removing then sends the clear signal with the
    // field's index before the button press.
    QCOMPARE(m_root->property("log").toStringList(), (QStringList{"set 2019 2 12", "clear 1", "clearPressed"}));
}

// Starts on 31 December (month 11, counted from 0) on purpose. November has 30 days, so a step
// back that kept day 31 would spill over into December and the title would not reach November.
void SharedControlsTest::datePickerStepsOverYearEnd()
{
    QVERIFY(load("import Map 1.0", "PickerCalendarDate { objectName: \"picker\" }"));
    QVERIFY(QMetaObject::invokeMethod(item("picker"), "goToDate", Q_ARG(QVariant, 2019), Q_ARG(QVariant, 11),
                                      Q_ARG(QVariant, 31)));
    QCOMPARE(item("monthTitle")->property("text").toString(), QStringLiteral("December 2019"));
    click(item("nextMonth"));
    QCOMPARE(item("monthTitle")->property("text").toString(), QStringLiteral("January 2020"));
    click(item("previousMonth"));
    click(item("previousMonth"));
    QCOMPARE(item("monthTitle")->property("text").toString(), QStringLiteral("November 2019"));
}

// The weekday lists also fix the first day of the week: Sunday for English, Monday for German and
// French. An empty language code stands for the English row, which installs no translator.
void SharedControlsTest::datePickerSpeaksInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("weekdays"); // the names over the columns, left to right
    QTest::newRow("English") << QString() << QStringLiteral("December 2019")
                             << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Dezember 2019")
                            << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("d\u00e9cembre 2019")
                            << QStringList{"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
}

void SharedControlsTest::datePickerSpeaksInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, weekdays);
    // The interface language, not the machine's locale, names the months
    // and the days.
    AppContext::instance().setActiveLocale(language);
    // The locale is active only while the theme is registered and is put back before the picker
    // loads, so the names must be taken up during this call. Swapping these lines would register
    // the theme for the wrong language.
    kestrune::test::registerTheme();
    AppContext::instance().setActiveLocale(QString());
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs on every way out, including a failed check. It is declared after the translator, so it
    // is destroyed first and takes the translator out while that still exists. For English nothing
    // was installed and the removal does nothing.
    const auto untranslated = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(load("import Map 1.0", "PickerCalendarDate { objectName: \"picker\" }"));
    QVERIFY(QMetaObject::invokeMethod(item("picker"), "goToDate", Q_ARG(QVariant, 2019), Q_ARG(QVariant, 11),
                                      Q_ARG(QVariant, 31)));
    QCOMPARE(item("monthTitle")->property("text").toString(), title);
    // Each day stands under its weekday's name: 1 December 2019 was a
    // Sunday, first in an English week and last in a German or French one.
    QList<QQuickItem *> names = kestrune::test::findItems(m_window->contentItem(), QStringLiteral("weekdayName"));
    // The order in which items are found need not be the order on screen, so the names are sorted
    // by their left edge in the window.
    std::sort(names.begin(), names.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    QStringList shown;
    for (QQuickItem *name : names)
        shown << name->property("text").toString();
    QCOMPARE(shown, weekdays);
    QQuickItem *first = item("day_2019_12_1");
    QVERIFY(first);
    const qreal dayCentre = first->mapToScene(QPointF(first->width() / 2, 0)).x();
    // value() gives null instead of asserting when fewer than seven names were found, and the next
    // check reports that. Index 0 is the first column, 6 the last.
    QQuickItem *sunday = names.value(language.isEmpty() ? 0 : 6);
    QVERIFY(sunday);
    QVERIFY2(qAbs(sunday->mapToScene(QPointF(sunday->width() / 2, 0)).x() - dayCentre) < 1.0,
             "the first of December is not under Sunday's name");
    // The bottom edge of the name must lie at or above the top edge of the day, so the two share a
    // column without overlapping.
    QVERIFY(sunday->mapToScene(QPointF(0, sunday->height())).y() <= first->mapToScene(QPointF()).y());
    // The buttons below show their words whole ("\u00dcbernehmen" is wider
    // than an English button).
    for (const char *name : {"todayButton", "removeButton", "setButton"}) {
        QQuickItem *button = item(name);
        QVERIFY(button);
        QVERIFY2(button->width() >= button->property("labelWidth").toReal(),
                 qPrintable(QStringLiteral("%1 cuts off \"%2\"").arg(name, button->property("text").toString())));
    }
    // Registering the theme again must change the title in the window that is already open. The
    // translator is still installed at this point, so the title follows the theme and not the
    // translator. It also leaves the default theme for the tests that come later.
    kestrune::test::registerTheme();
    QCOMPARE(item("monthTitle")->property("text").toString(), QStringLiteral("December 2019"));
}

namespace {
// Builds the snippet for one browser. The folder goes in as an encoded file URL, so spaces and
// quotes in the path are percent-encoded and can't end the QML string early.
QByteArray fileBrowserBody(const QString &folder, const char *mode)
{
    return "FileBrowser { id: browser; objectName: \"browser\"; anchors.fill: parent; operationMode: \""
           + QByteArray(mode) + "\"; folder: \"" + QUrl::fromLocalFile(folder).toEncoded() + "\"\n"
           + " onFileSelected: window.log.push(\"file \" + file)\n"
           + " onSaveToFolderSelected: window.log.push(\"folder \" + folder) }";
}
} // namespace

// The folder must already exist. Its two entries are created before the browser is loaded and
// shown, so its first listing can contain them. Rows appear some time after "show", hence the wait
// for the file's row, whose object name is "fileRow_" plus the file name.
QQuickItem *SharedControlsTest::openBrowser(const QString &folder, const char *mode)
{
    QDir(folder).mkdir(QStringLiteral("sub"));
    QFile file(folder + QStringLiteral("/notes.txt"));
    if (!file.open(QIODevice::WriteOnly) || !load("import FileBrowser 1.0", fileBrowserBody(folder, mode)))
        return nullptr;
    QQuickItem *browser = item("browser");
    if (!browser || !QMetaObject::invokeMethod(browser, "show"))
        return nullptr;
    return QTest::qWaitFor([this]() { return item("fileRow_notes.txt") != nullptr; }) ? browser : nullptr;
}

void SharedControlsTest::fileBrowserCancelEmitsNothing()
{
    QTemporaryDir dir;
    QQuickItem *browser = openBrowser(dir.path(), "ADDFILEPICKER");
    QVERIFY(browser);
    QVERIFY(browser->property("shown").toBool());
    QVERIFY(browser->property("requstBackgroundShading").toBool());
    // The checks below don't poll, so the browser has to close as part of handling the click.
    click(item("fileBrowserCancel"));
    QVERIFY(!browser->property("shown").toBool());
    QVERIFY(!browser->isVisible());
    QCOMPARE(m_root->property("log").toStringList(), QStringList());
}

void SharedControlsTest::fileBrowserPicksFile()
{
    QTemporaryDir dir;
    QQuickItem *browser = openBrowser(dir.path(), "ADDFILEPICKER");
    QVERIFY(browser);
    QVERIFY(!item("fileBrowserSaveTo")->isVisible());
    click(item("fileRow_notes.txt"));
    QCOMPARE(m_root->property("log").toStringList(),
             QStringList{QStringLiteral("file file://") + dir.path() + QStringLiteral("/notes.txt")});
    QVERIFY(!browser->property("shown").toBool());
}

void SharedControlsTest::fileBrowserSaveToFolder()
{
    QTemporaryDir dir;
    QQuickItem *browser = openBrowser(dir.path(), "SAVETOFOLDERPICKER");
    QVERIFY(browser);
    // A file is no answer when a folder is asked for.
    click(item("fileRow_notes.txt"));
    QVERIFY(browser->property("shown").toBool());
    QCOMPARE(m_root->property("log").toStringList(), QStringList());
    click(item("fileRow_sub"));
    const QString sub = QUrl::fromLocalFile(dir.path() + QStringLiteral("/sub")).toString();
    // Clicking a folder row enters that folder instead of choosing it. The test waits for the
    // change, since saving too early would report the parent folder.
    QTRY_COMPARE(browser->property("currentFolder").toString(), sub);
    click(item("fileBrowserSaveTo"));
    QCOMPARE(m_root->property("log").toStringList(), QStringList{QStringLiteral("folder ") + sub});
    QVERIFY(!browser->property("shown").toBool());
}

void SharedControlsTest::dialogButtonWidth_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("minimum");
    QTest::newRow("short, wide") << true << "OK" << true;
    QTest::newRow("short, narrow") << false << "OK" << true;
    QTest::newRow("long, wide") << true << "Move all selected tasks to the trash now" << false;
    QTest::newRow("long, narrow") << false << "Move to the trash" << false;
}

// The width is the content row plus 32 pixels, but at least 128 (wide) or 88 (narrow). So a row of
// up to 96 or 56 pixels leaves the minimum, and a row of 150 would give 182.
void SharedControlsTest::dialogButtonWidth()
{
    QFETCH(bool, wide);
    QFETCH(QString, label);
    QFETCH(bool, minimum);
    QVERIFY(load("import XAControls 1.0",
                 "XADialogButton { objectName: \"button\"; wideDisplaySize: " + QByteArray(wide ? "true" : "false")
                     + "; text: \"" + label.toUtf8() + "\" }"));
    QQuickItem *button = item("button");
    QVERIFY(button);
    QCOMPARE(button->height(), 26.0);
    const double minimumWidth = wide ? 128 : 88;
    // The content row is found by position, as the third child of the button. Adding or reordering
    // children in the control's QML changes which item is measured here.
    QQuickItem *row = button->childItems().at(2);
    if (minimum) {
        QVERIFY(row->width() <= minimumWidth - 32);
        QCOMPARE(button->width(), minimumWidth);
    } else {
        QVERIFY(row->width() > minimumWidth - 32);
        QCOMPARE(button->width(), row->width() + 32);
    }
}

// Return reports the new title once and keeps it. Escape reports nothing and puts the default text
// back.
void SharedControlsTest::inlineTextInputEndings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("Return keeps the edit") << int(Qt::Key_Return) << "Dinner" << QStringList{"Dinner"};
    QTest::newRow("Escape restores the default") << int(Qt::Key_Escape) << "Lunch" << QStringList();
}

void SharedControlsTest::inlineTextInputEndings()
{
    QFETCH(int, key);
    QFETCH(QString, shownText);
    QFETCH(QStringList, log);
    QVERIFY(load("import Map 1.0",
                 "MapExtInspectorInlineTextInput { objectName: \"field\"; width: 200; text: \"Lunch\";"
                 " defaultText: \"Lunch\"\n onTitleUpdated: window.log.push(title) }"));
    // The keyboard reaches the window the way a user's click gives it the focus.
    QVERIFY(kestrune::test::focusWindow(m_window));
    QQuickItem *field = item("field");
    QVERIFY(QMetaObject::invokeMethod(field, "startEdit"));
    QVERIFY(field->property("isEditing").toBool());
    // Selects the old text so that typing replaces it; without this "Dinner" would be added to
    // "Lunch".
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("ctrl+a")}));
    QVERIFY(kestrune::test::typeText(QStringLiteral("Dinner")));
    // Waits until the whole word has arrived, because the key pressed next ends the edit with
    // whatever the field holds by then.
    QTRY_COMPARE(item("itemViewTextInput")->property("text").toString(), QStringLiteral("Dinner"));
    QVERIFY(field->property("isModified").toBool());
    QVERIFY(kestrune::test::pressKeys(m_window, {key == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Escape")}));
    QVERIFY(!field->property("isEditing").toBool());
    QCOMPARE(item("itemViewTextInput")->property("text").toString(), shownText);
    QCOMPARE(m_root->property("log").toStringList(), log);
}

// The class is declared in a source file and not in a header, so the moc output for its Q_OBJECT
// has to be included below.
KESTRUNE_TEST(SharedControlsTest)
#include "sharedcontrolstest.moc"
