/*
 * Tests three small windows without a main program around them. The message box is measured and
 * asked for its result, either by a click made inside exec() or by a prepared ScriptedDialogs
 * answer. The notice is checked for its place, its flags and its fading. The About cases write
 * settings or the active locale first, then register the theme and build the scene, because size,
 * colours and language are read back from the finished window; cleanup() empties the settings
 * afterwards.
 */
#include "app/aiaboutdialog.h"
#include "app/appcontext.h"
#include "app/aidesktopinfoviewer.h"
#include "app/xaglobals.h"
#include "app/xamessagebox.h"
#include "app/xatheme.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QQuickItem>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

// The About window, the widget message box and the fading notice.
class SmallWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void messageBoxShortTextIsMinimumSize();
    void messageBoxGrowsWithLongText();
    void messageBoxButtons();
    void messageBoxTitleWeightIsValid();
    void messageBoxResults_data();
    void messageBoxResults();
    void messageBoxAsksScript();
    void noticeSitsLeftOfCentre();
    void noticeFadesAndKeepsText();
    void aboutWindowFollowsScale_data();
    void aboutWindowFollowsScale();
    void aboutWindowNamesTheLanguage_data();
    void aboutWindowNamesTheLanguage();
    void aboutWindowReadsInEveryLook_data();
    void aboutWindowReadsInEveryLook();

private:
    static QList<QPushButton *> visibleButtons(XAMessageBox &box);
};

// Scale and style values written by the About cases would otherwise carry over into later cases
// and data rows.
void SmallWindowsTest::cleanup()
{
    QSettings().clear();
}

// Uses isHidden() because the boxes are never shown here: isVisible() would be false for every
// child, while isHidden() tells just whether the button itself is hidden.
QList<QPushButton *> SmallWindowsTest::visibleButtons(XAMessageBox &box)
{
    QList<QPushButton *> shown;
    for (QPushButton *button : box.findChildren<QPushButton *>())
        if (!button->isHidden())
            shown.append(button);
    return shown;
}

void SmallWindowsTest::messageBoxShortTextIsMinimumSize()
{
    XAMessageBox box;
    box.setText(QStringLiteral("Database moved"));
    box.setInformativeText(QStringLiteral("Done."));
    // A short text leaves the box at its smallest size; messageBoxGrowsWithLongText() shows that
    // the height grows from here and the width stays.
    QCOMPARE(box.size(), QSize(456, 148));
    QCOMPARE(box.sizeHint().width(), 456);
}

void SmallWindowsTest::messageBoxGrowsWithLongText()
{
    XAMessageBox box;
    const QString longText = QStringLiteral("The chosen folder cannot be written. ").repeated(20);
    box.setInformativeText(longText);
    // The labels are told apart by their order among the box's children: the informative text is
    // at 2, and messageBoxTitleWeightIsValid() reads the one at 1. Adding a label before them
    // shifts both.
    auto *label = box.findChildren<QLabel *>().at(2);
    QCOMPARE(label->text(), longText);
    // The text wraps at a width of 330, and 100 is added for the rest of the box. A text that
    // needs 300 at that width gives a box 400 high.
    QCOMPARE(box.height(), label->heightForWidth(330) + 100);
    QVERIFY(box.height() > 148);
    QCOMPARE(box.width(), 456);
}

void SmallWindowsTest::messageBoxButtons()
{
    XAMessageBox untouched;
    // A box without any setup still shows one button, with the text B1, so it can be closed.
    // Setting the confirm text renames that button, and the other two appear when they get a text.
    QCOMPARE(visibleButtons(untouched).size(), 1);
    QCOMPARE(visibleButtons(untouched).at(0)->text(), QStringLiteral("B1"));

    XAMessageBox confirmOnly;
    confirmOnly.setConfirmButton(QStringLiteral("OK"));
    QCOMPARE(visibleButtons(confirmOnly).size(), 1);
    QCOMPARE(visibleButtons(confirmOnly).at(0)->text(), QStringLiteral("OK"));

    XAMessageBox all;
    all.setConfirmButton(QStringLiteral("Move"));
    all.setCancelButton(QStringLiteral("Cancel"));
    all.setInfoButton(QStringLiteral("Help"));
    QCOMPARE(visibleButtons(all).size(), 3);
}

void SmallWindowsTest::messageBoxTitleWeightIsValid()
{
    XAMessageBox box;
    const QFont font = box.findChildren<QLabel *>().at(1)->font();
    QCOMPARE(font.family(), QStringLiteral("Open Sans SemiBold"));
    // The weight is compared as a plain number and has to stay on the scale that ends at 99.
    QCOMPARE(font.weight(), int(QFont::Black));
    QVERIFY(font.weight() <= 99);
}

void SmallWindowsTest::messageBoxResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    // exec() returns 1 for confirm, 0 for cancel and 2 for info; callers tell the buttons apart by
    // these numbers.
    QTest::newRow("confirm") << "Move" << 1;
    QTest::newRow("cancel") << "Cancel" << 0;
    QTest::newRow("info") << "Help" << 2;
}

void SmallWindowsTest::messageBoxResults()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    XAMessageBox box;
    box.setConfirmButton(QStringLiteral("Move"));
    box.setCancelButton(QStringLiteral("Cancel"));
    box.setInfoButton(QStringLiteral("Help"));
    // exec() blocks, so the click is queued beforehand and runs once the box's own event loop
    // turns. The references in the lambda stay valid, as both objects live until exec() has
    // returned.
    QTimer::singleShot(0, &box, [&]() {
        for (QPushButton *candidate : box.findChildren<QPushButton *>())
            if (candidate->text() == button)
                candidate->click();
    });
    QCOMPARE(box.exec(), result);
}

void SmallWindowsTest::messageBoxAsksScript()
{
    ScriptedDialogs script;
    // The answer must be waiting before exec() is called. It is returned as it is: 2 comes back
    // although this box has no info button.
    script.answer(2);
    XAMessageBox box;
    box.setText(QStringLiteral("Sandbox"));
    box.setConfirmButton(QStringLiteral("OK"));
    QCOMPARE(box.exec(), 2);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).kind, XADialogScript::Kind::MessageBox);
    QCOMPARE(script.questions().at(0).text, QStringLiteral("Sandbox"));
    QCOMPARE(script.questions().at(0).okButton, QStringLiteral("OK"));
    // The cancel button was never set, so it is recorded as an empty string and not under some
    // default text.
    QCOMPARE(script.questions().at(0).cancelButton, QString());
}

void SmallWindowsTest::noticeSitsLeftOfCentre()
{
    AIDesktopInfoViewer notice(nullptr, QStringLiteral("Added to Inbox"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(notice.size(), QSize(680, 100));
    // Dividing the free width by 2.3 instead of 2 moves the notice to the left: 760 / 2.3 = 330.4
    // is cut to 330, where the true centre would be 380. The height is centred exactly.
    QCOMPARE(notice.pos(), QPoint(int((screen.width() - 680) / 2.3), int((screen.height() - 100) * 0.5)));
    // On a 1440 x 900 screen that is (330, 400).
    QCOMPARE(QPoint(int((1440 - 680) / 2.3), int((900 - 100) * 0.5)), QPoint(330, 400));
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
}

void SmallWindowsTest::noticeFadesAndKeepsText()
{
    AIDesktopInfoViewer notice(nullptr, QStringLiteral("Added to Inbox"));
    notice.setFadeDelay(0);
    // An empty text keeps the one given to the constructor, while the call with "Copied" below
    // replaces it.
    notice.showToFade(QString());
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.text(), QStringLiteral("Added to Inbox"));
    // Waits for the end of the first fade, so the second call starts from a hidden notice and
    // shows that it can be used again.
    QTRY_VERIFY(!notice.isVisible());
    notice.showToFade(QStringLiteral("Copied"));
    QCOMPARE(notice.text(), QStringLiteral("Copied"));
    QTRY_VERIFY(!notice.isVisible());
}

void SmallWindowsTest::aboutWindowFollowsScale_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("size");
    // The stored factor is a step, not a multiplier: 0 stands for 1.0 and 2 for 2.0, which doubles
    // 500 x 285 to 1000 x 570.
    QTest::newRow("1.0") << 0 << QSize(500, 285);
    QTest::newRow("2.0") << 2 << QSize(1000, 570);
}

void SmallWindowsTest::aboutWindowFollowsScale()
{
    QFETCH(int, factor);
    QFETCH(QSize, size);
    kestrune::test::registerTheme();
    QSettings settings;
    // Source 1 makes the stored factor count; with source 0 the window would keep its base size in
    // both rows.
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
    // Declared before the window, so it is destroyed after the window that points to it.
    QObject handler;
    AIAboutDialog about;
    about.setHandlerObject(&handler);
    about.initPropertiesForQML();
    about.createPropertiesView();
    // value(0) gives an empty error when the list is empty, so the message can be built even when
    // the check passes; at(0) could not do that.
    QVERIFY2(about.errors().isEmpty(), qPrintable(about.errors().value(0).toString()));
    QCOMPARE(about.size(), size);
    // Equal minimum and maximum sizes fix the window at this size, which is why the text has to
    // fit without scrolling or resizing.
    QCOMPARE(about.minimumSize(), size);
    QCOMPARE(about.maximumSize(), size);
    QCOMPARE(about.title(), QStringLiteral("About"));
    QVERIFY(about.flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(about.property("pixelScaleFactor").toDouble(), factor == 2 ? 2.0 : 1.0);
    QQuickItem *panel = kestrune::test::findItem(about.rootObject(), QStringLiteral("infoPanelAbout"));
    QVERIFY(panel);
    QCOMPARE(panel->property("backButtonLabel").toString(), QStringLiteral("About this App"));
    QVERIFY(!panel->property("showBackstageButton").toBool());
    // The window has nothing to go back to: its title bears no arrow.
    QCOMPARE(kestrune::test::findItem(panel, QStringLiteral("infoPanelAboutBackLabel"))->property("text").toString(),
             QStringLiteral("About this App"));

    // Shown at that fixed size, every line of the product and the device
    // lies inside the window: nothing is cut off at its bottom.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRectF inside(QPointF(0, 0), QSizeF(size));
    for (const char *name : {"infoAboutProductName", "infoAboutDeviceHeader", "infoAboutDeviceProperties",
                             "infoDeviceDensity", "infoDeviceDimensions", "infoDeviceOrientation",
                             "infoDeviceLanguage"}) {
        QQuickItem *line = kestrune::test::findItem(about.rootObject(), QLatin1String(name));
        QVERIFY2(line, name);
        // Polled because the layout may settle only after the window is exposed. The height is
        // checked as well, since a collapsed line could lie inside the window and still show
        // nothing.
        QTRY_VERIFY2(line->height() > 0
                         && inside.contains(line->mapRectToScene(QRectF(0, 0, line->width(), line->height()))),
                     name);
    }
    // Escape closes it.
    QTest::keyClick(&about, Qt::Key_Escape);
    QTRY_VERIFY(!about.isVisible());
}

void SmallWindowsTest::aboutWindowNamesTheLanguage_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "de"
                            << "de";
    // No translation is loaded: the program speaks English.
    QTest::newRow("English") << ""
                             << "en";
}

// The language line names the language the program speaks, then the
// system's.
void SmallWindowsTest::aboutWindowNamesTheLanguage()
{
    QFETCH(QString, active);
    QFETCH(QString, shown);
    kestrune::test::registerTheme();
    // The locale belongs to the whole process and has to be set before the scene is built. The
    // guard below resets it to empty even when a failing check returns early.
    AppContext::instance().setActiveLocale(active);
    const auto restore = qScopeGuard([] { AppContext::instance().setActiveLocale(QString()); });
    QObject handler;
    AIAboutDialog about;
    about.setHandlerObject(&handler);
    about.initPropertiesForQML();
    about.createPropertiesView();
    const QString line =
        kestrune::test::findItem(about.rootObject(), QStringLiteral("infoDeviceLanguage"))->property("text").toString();
    // Only the start is compared, for example "Language de (system ", because what follows depends
    // on the machine that runs the test.
    QVERIFY2(line.startsWith(QStringLiteral("Language ") + shown + QStringLiteral(" (system ")), qPrintable(line));
}

void SmallWindowsTest::aboutWindowReadsInEveryLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light look") << false;
    QTest::newRow("dark look") << true;
}

void SmallWindowsTest::aboutWindowReadsInEveryLook()
{
    QFETCH(bool, dark);
    // Written before the theme is registered and the scene is built, so that both start out in the
    // wanted look.
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), dark ? XATheme::kDarkWindowStyle : 0);
    kestrune::test::registerTheme();
    QObject handler;
    AIAboutDialog about;
    about.setHandlerObject(&handler);
    about.initPropertiesForQML();
    about.createPropertiesView();
    QQuickItem *panel = kestrune::test::findItem(about.rootObject(), QStringLiteral("infoPanelAbout"));
    QVERIFY(panel);
    // The ground is read from the panel itself and not from a fixed value, so the test goes on
    // working when a look changes its colours.
    const QColor ground = panel->property("color").value<QColor>();
    // What the program sees of the device, on the panel's own ground.
    for (const char *name : {"infoAboutDeviceHeader", "infoAboutDeviceProperties", "infoDeviceDensity",
                             "infoDeviceDimensions", "infoDeviceOrientation", "infoDeviceLanguage"}) {
        QQuickItem *line = kestrune::test::findItem(about.rootObject(), QLatin1String(name));
        QVERIFY2(line, name);
        const QColor ink = line->property("color").value<QColor>();
        const double ratio = kestrune::test::contrastRatio(ink, ground);
        // 4.5 to 1 is the least contrast that WCAG asks for normal text. On failure the message
        // names the item, both colours and the ratio to two decimals, which is enough to find the
        // colour to change.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                              .arg(QLatin1String(name), ink.name(), ground.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

KESTRUNE_TEST(SmallWindowsTest)
#include "smallwindowstest.moc"
