/*
 * Checks XAHelper's label, icon, pill and calendar-list helpers against fixed expectations. Tests
 * with many cases come in pairs: a slot ending in _data fills a table, and Qt Test runs the slot
 * of the same name once for each row, which fetches the columns by name. Icon scale and the
 * calendar list travel through QSettings rather than through arguments, so init() empties that
 * store before each run. The drawing tests render into a QImage and probe single pixels and sizes
 * instead of comparing whole pictures.
 */
#include "app/xahelper.h"
#include "support/testregistry.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>

// Qt Test finds the private slots through the meta-object, so a new test only needs to be declared
// here, and a table slot must carry its test's exact name plus _data. Because the Q_OBJECT class
// lives in a .cpp file, the moc include at the end has to follow it.
class XAHelperLabelsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void colorLabelAndHue_data();
    void colorLabelAndHue();
    void masksReplaceTheirBitsOnly();
    void securityLevelNames_data();
    void securityLevelNames();
    void iconPath_data();
    void iconPath();
    void iconPathAtDoubleScale();
    void colorIconIsACircle_data();
    void colorIconIsACircle();
    void pillBodyAndSize();
    void calendarIdentifiersRoundTrip();
};

void XAHelperLabelsTest::init()
{
    // Qt Test calls init() before each test function and before each data row. Without the clear,
    // the scale factor stored by iconPathAtDoubleScale() could put "@2x" into paths that other
    // tests expect plain. A default QSettings addresses the store of the running application's
    // names, and all of that store is emptied.
    QSettings().clear();
}

void XAHelperLabelsTest::colorLabelAndHue_data()
{
    QTest::addColumn<int>("viewSettings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("hue");
    // The low four bits select the label and the bits above them hold the hue: 0x35 splits into 5,
    // which is Blue, and 3.
    QTest::newRow("blue, hue 3") << 0x35 << "Blue"
                                 << "#56b1ff" << 3;
    QTest::newRow("none") << 0 << "None"
                          << "white" << 0;
    QTest::newRow("yellow") << 1 << "Yellow"
                            << "#ffff9c" << 0;
    QTest::newRow("red") << 0x12 << "Red"
                         << "#ff2b36" << 1;
    QTest::newRow("brown") << 3 << "Brown"
                           << "#af7129" << 0;
    QTest::newRow("green") << 4 << "Green"
                           << "#b2ff33" << 0;
    QTest::newRow("pink") << 6 << "Pink"
                          << "#ffa2f8" << 0;
    // 0x7f7 has 7 in its low four bits, and the remaining 0x7f shows that the hue may be wider
    // than four bits.
    QTest::newRow("magenta") << 0x7f7 << "Magenta"
                             << "#d37fff" << 0x7f;
    // Codes without a name give the same "None" and "white" as code 0, so callers get a usable
    // colour for them too.
    QTest::newRow("unnamed label 9") << 9 << "None"
                                     << "white" << 0;
    QTest::newRow("unnamed label 15") << 0x2f << "None"
                                      << "white" << 2;
    // -0x20 ends in four zero bits, and the hue is what a sign-keeping shift by four leaves: -32
    // becomes -2.
    QTest::newRow("negative keeps sign") << -0x20 << "None"
                                         << "white" << -2;
    // All bits of -1 are set, so the label code is 15, which has no name. The hue must be -1,
    // which tells a shift from a division, since -1 / 16 would give 0.
    QTest::newRow("negative odd") << -1 << "None"
                                  << "white" << -1;
}

void XAHelperLabelsTest::colorLabelAndHue()
{
    QFETCH(int, viewSettings);
    QFETCH(QString, name);
    QFETCH(QString, color);
    QFETCH(int, hue);
    // The three getters read the same integer, so each row also checks that they agree on where
    // the label bits end and the hue begins.
    QCOMPARE(XAHelper::colorLabelFromViewSettings(viewSettings), name);
    QCOMPARE(XAHelper::htmlColorCodeFromViewSettings(viewSettings), color);
    QCOMPARE(XAHelper::hueFromViewSettings(viewSettings), hue);
}

void XAHelperLabelsTest::masksReplaceTheirBitsOnly()
{
    // The new value comes first and the old settings second. Label 2 replaces the 5 in 0x35 while
    // the hue 3 stays, giving 0x32.
    QCOMPARE(XAHelper::maskColorCodeForViewSettings(2, 0x35), 0x32);
    QCOMPARE(XAHelper::maskHueForViewSettings(7, 0x32), 0x72);
    // Zero has to clear the old bits. Merely or-ing the new code in would leave 0x3f unchanged
    // instead of giving 0x30.
    QCOMPARE(XAHelper::maskColorCodeForViewSettings(0, 0x3f), 0x30);
    QCOMPARE(XAHelper::maskHueForViewSettings(0, 0x75), 0x05);
    // A negative hue must survive the round trip without spilling into the label: -3 shifted up by
    // four is -48, adding label 5 gives -43, and that reads back as hue -3 and label 5.
    QCOMPARE(XAHelper::hueFromViewSettings(XAHelper::maskHueForViewSettings(-3, 0x05)), -3);
    QCOMPARE(XAHelper::colorLabelFromViewSettings(XAHelper::maskHueForViewSettings(-3, 0x05)), QStringLiteral("Blue"));
}

void XAHelperLabelsTest::securityLevelNames_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Unclassified";
    QTest::newRow("1") << 1 << "Controlled Unclassified";
    QTest::newRow("2") << 2 << "Restricted";
    QTest::newRow("3") << 3 << "Confidential";
    QTest::newRow("4") << 4 << "Secret";
    QTest::newRow("5") << 5 << "Top Secret";
    // Levels 0 to 5 have their own names. Values on either side of that range, here 6, -1 and 99,
    // fall back to the name of level 0 instead of an empty text.
    QTest::newRow("6") << 6 << "Unclassified";
    QTest::newRow("-1") << -1 << "Unclassified";
    QTest::newRow("99") << 99 << "Unclassified";
}

void XAHelperLabelsTest::securityLevelNames()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(XAHelper::descriptionForSecurityLevel(level), name);
}

void XAHelperLabelsTest::iconPath_data()
{
    // The columns stand in the argument order of projectIconPath(). Category and flag are strings,
    // so an empty text is a case of its own beside "0" and "1".
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("flagged");
    QTest::addColumn<int>("iconStyle");
    QTest::addColumn<bool>("multiColor");
    QTest::addColumn<QString>("expected");

    // Rows with multiColor off expect the dark set. Rows with it on expect the light set and also
    // a "White" in the file name, so both parts of the path have to change together.
    const QString dark = QStringLiteral("qrc:/IconSetScreenDark/Regular/png/");
    const QString light = QStringLiteral("qrc:/IconSetScreenLight/Regular/png/");
    QTest::newRow("inbox") << "GLOBAL INBOX"
                           << "P"
                           << ""
                           << "0" << 0 << false << dark + "isbInbox.png";
    // For the inbox, style 1 gives an empty path rather than falling back to the style 0 icon.
    QTest::newRow("inbox style 1") << "GLOBAL INBOX"
                                   << "P"
                                   << ""
                                   << "0" << 1 << false << "";
    // The fixed uid wins: category "1" and flag "1" would make an ordinary project a flagged
    // folder, as in the rows below, but the trash keeps its own icon.
    QTest::newRow("trash") << "GLOBAL DELETED"
                           << "P"
                           << "1"
                           << "1" << 0 << false << dark + "isbTrash.png";
    QTest::newRow("completed") << "GLOBAL COMPLETED"
                               << "P"
                               << ""
                               << "" << 0 << false
                               << dark + "ActionCheckboxTaskOn24.png";
    // "White" goes before the size here, as in TaskOnWhite24, whereas the isb icons carry it at
    // the very end of the name.
    QTest::newRow("completed multi-colour") << "GLOBAL COMPLETED"
                                            << "P"
                                            << ""
                                            << "" << 0 << true
                                            << light + "ActionCheckboxTaskOnWhite24.png";
    // With type "P" and an ordinary uid the category picks the icon: "0" or empty is a plain
    // project, "1" a folder and "2" a meeting.
    QTest::newRow("project") << "u1"
                             << "P"
                             << "0"
                             << "0" << 0 << false << dark + "isbProject.png";
    QTest::newRow("flagged project") << "u1"
                                     << "P"
                                     << ""
                                     << "1" << 0 << false << dark + "isbProjectFlagged.png";
    QTest::newRow("folder") << "u1"
                            << "P"
                            << "1"
                            << "0" << 0 << false << dark + "isbProjectFolder.png";
    // The order of the name parts matters: kind first, then "Flagged", then "White".
    QTest::newRow("flagged folder multi-colour") << "u1"
                                                 << "P"
                                                 << "1"
                                                 << "1" << 0 << true
                                                 << light + "isbProjectFolderFlaggedWhite.png";
    QTest::newRow("meeting") << "u1"
                             << "S"
                             << "2"
                             << "0" << 0 << false << dark + "isbProjectMeeting.png";
    // Only the exact text "1" counts as flagged, so "yes" leaves the plain meeting icon.
    QTest::newRow("flag other than 1") << "u1"
                                       << "P"
                                       << "2"
                                       << "yes" << 0 << false << dark + "isbProjectMeeting.png";
    QTest::newRow("people") << "c1"
                            << "C"
                            << "1"
                            << "" << 0 << false << dark + "isbContextPeople.png";
    QTest::newRow("location") << "c1"
                              << "C"
                              << "2"
                              << "" << 0 << false << dark + "isbContextLocation.png";
    // For type "C" the style does not matter: 7 still gives the event icon, while a style of 1
    // empties the path for the inbox and the review lists.
    QTest::newRow("event ignores style") << "c1"
                                         << "C"
                                         << "3"
                                         << "" << 7 << false << dark + "isbContextEvent.png";
    QTest::newRow("desktop multi-colour") << "c1"
                                          << "C"
                                          << ""
                                          << "" << 0 << true << light + "isbContextDesktopWhite.png";
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD"
                               << "R"
                               << ""
                               << "" << 0 << false
                               << dark + "isbDashboard.png";
    QTest::newRow("urgent and important") << "INTERNAL REVIEW URGENT AND IMPORTANT"
                                          << "R"
                                          << ""
                                          << "" << 0 << true
                                          << light + "isbReviewUrgentAndImportantWhite.png";
    QTest::newRow("priority") << "INTERNAL REVIEW PRIORITY"
                              << "R"
                              << ""
                              << "" << 0 << false
                              << dark + "isbReviewPrioritized.png";
    QTest::newRow("review style 1") << "INTERNAL REVIEW FLAGGED"
                                    << "R"
                                    << ""
                                    << "" << 1 << false << "";
    // A review uid without an icon of its own gives an empty path, not a general review icon.
    QTest::newRow("unknown review list") << "INTERNAL REVIEW TODAY"
                                         << "R"
                                         << ""
                                         << "" << 0 << false << "";
    // Type "I" has no project icon, even with category and flag values that would give a flagged
    // folder under "P".
    QTest::newRow("task item") << "t1"
                               << "I"
                               << "1"
                               << "1" << 0 << false << "";
}

void XAHelperLabelsTest::iconPath()
{
    QFETCH(QString, uid);
    QFETCH(QString, type);
    QFETCH(QString, category);
    QFETCH(QString, flagged);
    QFETCH(int, iconStyle);
    QFETCH(bool, multiColor);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::projectIconPath(uid, type, category, flagged, iconStyle, multiColor), expected);
}

void XAHelperLabelsTest::iconPathAtDoubleScale()
{
    QSettings settings;
    // projectIconPath() takes no scale argument, so both settings must be stored before the call.
    // QSettings objects on the same store within one process see each other's changes at once, so
    // no sync() is needed.
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), 2);
    QCOMPARE(XAHelper::projectIconPath(QStringLiteral("u"), QStringLiteral("P"), QStringLiteral("1"),
                                       QStringLiteral("1"), 0, true),
             QStringLiteral("qrc:/IconSetScreenLight/Regular/png/isbProjectFolderFlaggedWhite@2x.png"));
    // 1.5 is below the double-size icons.
    settings.setValue(QStringLiteral("appUIScaleFactor"), 1);
    // The source setting is still 1 from above, so this call again depends on the stored factor.
    // The two {} arguments are null strings and must act like empty ones.
    QCOMPARE(XAHelper::projectIconPath(QStringLiteral("GLOBAL INBOX"), QStringLiteral("P"), {}, {}, 0, false),
             QStringLiteral("qrc:/IconSetScreenDark/Regular/png/isbInbox.png"));
}

void XAHelperLabelsTest::colorIconIsACircle_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // first and last are the outermost painted columns on row 16. The large circle covers 2 to 29,
    // 28 pixels with 2 free on each side; the small one covers 8 to 23, 16 pixels with 8 free.
    QTest::newRow("large") << true << 2 << 29;
    QTest::newRow("small") << false << 8 << 23;
}

void XAHelperLabelsTest::colorIconIsACircle()
{
    QFETCH(bool, large);
    QFETCH(int, first);
    QFETCH(int, last);
    const QImage image = XAHelper::createColorIcon(QStringLiteral("#56b1ff"), large).pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // The centre is far from any smoothed edge, so its colour can be compared exactly.
    QCOMPARE(image.pixelColor(16, 16), QColor(QStringLiteral("#56b1ff")));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // One column outside the circle must be fully transparent, while the edge columns only need
    // some alpha, because antialiasing may cover them in part. Together the checks pin the
    // diameter to the pixel.
    QCOMPARE(image.pixelColor(first - 1, 16).alpha(), 0);
    QCOMPARE(image.pixelColor(last + 1, 16).alpha(), 0);
    QVERIFY(image.pixelColor(first, 16).alpha() > 0);
    QVERIFY(image.pixelColor(last, 16).alpha() > 0);
    // Colour names work too.
    const QImage named = XAHelper::createColorIcon(QStringLiteral("red"), true).pixmap(32, 32).toImage();
    QCOMPARE(named.pixelColor(16, 16), QColor(Qt::red));
}

void XAHelperLabelsTest::pillBodyAndSize()
{
    // The format needs an alpha channel, since several checks below tell painted from unpainted
    // pixels by alpha alone.
    QImage canvas(400, 100, QImage::Format_ARGB32_Premultiplied);
    const QRect rect(10, 10, 300, 40);
    QFont font;
    // A size in pixels keeps the text height independent of the screen's resolution; a size in
    // points would not.
    font.setPixelSize(14);

    // Each call clears the canvas first, because a half-transparent body would otherwise blend
    // with the pill before it. The painter is ended before returning, so the caller can read the
    // pixels of the latest pill from canvas.
    auto paint = [&](const QString &label, const QString &text, bool highlighted, bool selected, int scale) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        const QSize size = XAHelper::drawPill(&painter, font, rect, label, text, highlighted, selected, scale);
        painter.end();
        return size;
    };

    const QSize plain = paint(QStringLiteral("CONTEXT"), QStringLiteral("Office"), false, false, 1);
    // The height comes from rect, but the width follows the text and so the installed font, which
    // is why it only gets a lower bound.
    QCOMPARE(plain.height(), 40);
    QVERIFY(plain.width() > 10);
    // The body is light blue with alpha 50 away from the text.
    QCOMPARE(canvas.pixelColor(12, 45).alpha(), 50);

    const QSize project = paint(QStringLiteral("PROJECT"), QStringLiteral("Office"), false, false, 1);
    // PROJECT and CONTEXT change the body colour but not the size, so the label word itself takes
    // no room.
    QCOMPARE(project, plain);
    QCOMPARE(canvas.pixelColor(12, 45), QColor(QStringLiteral("#dedede")));

    paint(QStringLiteral("CONTEXT"), QStringLiteral("Office"), false, true, 1);
    // Selection replaces the half-transparent context colour with an opaque one. QColor compares
    // alpha too, so the body must be fully covering here.
    QCOMPARE(canvas.pixelColor(12, 45), QColor(109, 149, 224));

    // A role letter makes room for itself: 10 × scale.
    for (int scale : {1, 2, 4}) {
        const QSize withoutLetter = paint(QStringLiteral("CONTEXT"), QStringLiteral("Ann"), false, false, scale);
        const QSize withLetter = paint(QStringLiteral("R"), QStringLiteral("Ann"), false, false, scale);
        // Both pills use the same text and scale, so the font's width cancels out and only the
        // room for the letter remains: 10, 20 and 40 pixels. The height must not grow with the
        // scale.
        QCOMPARE(withLetter.width(), withoutLetter.width() + 10 * scale);
        QCOMPARE(withLetter.height(), rect.height());
    }
    // The pill stays inside its own body: nothing painted right of it.
    const QSize size = paint(QStringLiteral("R"), QStringLiteral("Ann"), true, false, 1);
    // The pill ends at column rect.left() + width - 1. The scan leaves one column free for a
    // smoothed edge and checks the next one over the full canvas height.
    for (int y = 0; y < canvas.height(); ++y)
        QCOMPARE(canvas.pixelColor(rect.left() + size.width() + 1, y).alpha(), 0);
}

void XAHelperLabelsTest::calendarIdentifiersRoundTrip()
{
    QVERIFY(XAHelper::readEnabledCalendarIdentifiers().isEmpty());
    // The slash separates groups in QSettings keys and é is not ASCII, so these entries show that
    // identifiers are stored as values and come back unchanged and in order.
    const QStringList three{QStringLiteral("A"), QStringLiteral("b/c"), QStringLiteral("é d")};
    XAHelper::writeEnabledCalendarIdentifiers(three);
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), three);
    // Writing one entry over three must not let the old second and third ones show up again.
    XAHelper::writeEnabledCalendarIdentifiers({QStringLiteral("only")});
    QCOMPARE(XAHelper::readEnabledCalendarIdentifiers(), QStringList{QStringLiteral("only")});
    XAHelper::writeEnabledCalendarIdentifiers({});
    QVERIFY(XAHelper::readEnabledCalendarIdentifiers().isEmpty());
    // toInt() also gives 0 for an absent key, so the writer may store a zero size or remove the
    // key.
    QCOMPARE(QSettings().value(QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers/size")).toInt(), 0);

    // A damaged settings file claiming a billion entries is read to a cap.
    QSettings().setValue(QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers/size"), 1000000000);
    // This is the layout QSettings uses for arrays: a size key beside groups numbered from 1, so
    // list index 0 is stored under 1.
    QSettings().setValue(QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers/1/calsidebarFilterEnabledCalendar"),
                         QStringLiteral("first"));
    const QStringList capped = XAHelper::readEnabledCalendarIdentifiers();
    QVERIFY(capped.size() <= 4096);
    // value(0) gives an empty string for an empty list, so a failed read shows up as a failed
    // comparison rather than an out-of-range access.
    QCOMPARE(capped.value(0), QStringLiteral("first"));
    // Replaces the claimed size again, because init() runs only before this class's tests and
    // would not tidy up after its last one.
    XAHelper::writeEnabledCalendarIdentifiers({});
}

KESTRUNE_TEST(XAHelperLabelsTest)
#include "xahelperlabelstest.moc"
