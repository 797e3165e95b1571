#include "pickerscene.h"

#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"
#include "ui/panels/pickeractionobject.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

// The option pickers on a real screen: an action list open with its rows,
// separator, colour strip and marked row as they are painted, a row chosen
// with the real pointer, and the pointer triangle in each direction.
class GenericPickersScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void actionListShownAndChosenWithPointer();
    void stringListShownAndChosenWithPointer();
    void hoverLightsRowWhenAllowed();
    void trianglePointsItsWay_data();
    void trianglePointsItsWay();
};

// The centre of `item` in window coordinates.
static QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A point of a row's face right of its (short) label, where only the
// face's own colour shows.
static QPoint faceGround(QQuickItem *face)
{
    return face->mapToScene(QPointF(face->width() - 12, face->height() / 2)).toPoint();
}

void GenericPickersScreenTest::actionListShownAndChosenWithPointer()
{
    QObject owner;
    QList<QObject *> rows;
    for (const auto &row : {QStringList{"Open", "OPEN"}, QStringList{"", "-"}, QStringList{"Rename", "RENAME"},
                            QStringList{"", "COLOR_PICKER"}, QStringList{"Delete", "DELETE"}})
        rows.append(new PickerActionObject(row.at(0), row.at(1), QString(), &owner));
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "PickerForActionList { objectName: \"picker\"; x: 20; y: 20; width: 260;"
                       " manualPositioning: true; direction: 0; pointToX: 150\n"
                       " onListSelectionChanged: window.log.push(index + \" \" + label + \" \" + action) }",
                       320, 280));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("model", QVariant::fromValue(rows));
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 2)));
    QQuickItem *renameRow = scene.item("pickerForActionListRow2");
    QQuickItem *deleteRow = scene.item("pickerForActionListRow4");
    QQuickItem *renameFace = kestrune::test::findItem(renameRow, "pickerForActionListButtonFace");
    QQuickItem *deleteFace = kestrune::test::findItem(deleteRow, "pickerForActionListButtonFace");
    const QColor marked = renameFace->property("color").value<QColor>();
    QImage frame;
    // The rows are laid out and the marked row painted on a later frame.
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(faceGround(renameFace)), marked,
        6));
    frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("generic-pickers-action-list.png"));

    for (const char *text : {"Open", "Rename", "Delete"}) {
        QQuickItem *label = kestrune::test::findItemWithText(picker, QLatin1String(text));
        const QString problem = kestrune::test::shownProblem(scene.window(), frame, label);
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(text) + QStringLiteral(": ") + problem));
    }
    // The separator is a line of its own colour across the row, with the
    // list's ground above and below it.
    QQuickItem *line = kestrune::test::findItem(scene.item("pickerForActionListRow1"), "separator");
    const QPoint onLine = line->mapToScene(QPointF(line->width() / 2, 0)).toPoint();
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(onLine), line->property("color").value<QColor>(), 6),
             qPrintable(kestrune::test::colorText(frame.pixelColor(onLine))));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(onLine - QPoint(0, 3)), frame.pixelColor(onLine), 6));
    // Every swatch of the colour row shows its colour.
    for (int i = 0; i < 8; ++i) {
        QQuickItem *swatch = scene.item("colorSwatch" + QString::number(i));
        QVERIFY2(kestrune::test::sameColor(frame.pixelColor(centreOf(swatch)), swatch->property("color").value<QColor>(),
                                           6),
                 qPrintable(QString::number(i) + QLatin1Char(' ') + kestrune::test::colorText(frame.pixelColor(centreOf(swatch)))));
    }
    // An unmarked row shows no mark.
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(deleteFace)), marked, 6));

    // The real pointer chooses "Delete": it is reported and marked instead.
    QVERIFY(kestrune::test::clickWithPointer(scene.window(), centreOf(deleteRow)));
    QCOMPARE(scene.log(), QStringList{"4 Delete DELETE"});
    kestrune::test::grabFrame(scene.window(), QStringLiteral("generic-pickers-action-list-chosen.png"));
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(faceGround(deleteFace)), marked,
        6));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(renameFace)), marked, 6));
}

void GenericPickersScreenTest::stringListShownAndChosenWithPointer()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "PickerForStringList { objectName: \"picker\"; x: 20; y: 20; width: 260; title: \"Sort\";"
                       " manualPositioning: true; direction: 0; pointToX: 150\n"
                       " onListSelectionChanged: window.log.push(index + \" \" + label) }",
                       320, 260));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("model", QStringList{"Manual", "-", "By Name", "By Date"});
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 2)));
    QQuickItem *nameRow = scene.item("pickerForStringListRow2");
    QQuickItem *dateRow = scene.item("pickerForStringListRow3");
    QVERIFY(nameRow && dateRow);
    QQuickItem *nameFace = kestrune::test::findItem(nameRow, "pickerForActionListButtonFace");
    QQuickItem *dateFace = kestrune::test::findItem(dateRow, "pickerForActionListButtonFace");
    const QColor marked = nameFace->property("color").value<QColor>();
    QImage frame;
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(faceGround(nameFace)), marked, 6));
    frame = kestrune::test::grabFrame(scene.window(), QStringLiteral("generic-pickers-string-list.png"));

    // The title and every string are drawn; the "-" is no text but a line.
    for (const char *text : {"Sort", "Manual", "By Name", "By Date"}) {
        QQuickItem *label = kestrune::test::findItemWithText(picker, QLatin1String(text));
        const QString problem = kestrune::test::shownProblem(scene.window(), frame, label);
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(text) + QStringLiteral(": ") + problem));
    }
    QVERIFY(!kestrune::test::findItemWithText(picker, QStringLiteral("-")));
    QQuickItem *line = kestrune::test::findItem(scene.item("pickerForStringListRow1"), "separator");
    QVERIFY(line && line->isVisible());
    const QPoint onLine = line->mapToScene(QPointF(line->width() / 2, 0)).toPoint();
    QVERIFY2(kestrune::test::sameColor(frame.pixelColor(onLine), line->property("color").value<QColor>(), 6),
             qPrintable(kestrune::test::colorText(frame.pixelColor(onLine))));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(onLine - QPoint(0, 3)), frame.pixelColor(onLine), 6));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(dateFace)), marked, 6));

    // A click on the separator reports nothing; the real pointer on
    // "By Date" reports its position and label and moves the mark.
    QVERIFY(kestrune::test::clickWithPointer(scene.window(), centreOf(scene.item("pickerForStringListRow1"))));
    QVERIFY(kestrune::test::clickWithPointer(scene.window(), centreOf(dateRow)));
    QCOMPARE(scene.log(), QStringList{"3 By Date"});
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(faceGround(dateFace)), marked, 6));
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(nameFace)), marked, 6));
}

void GenericPickersScreenTest::hoverLightsRowWhenAllowed()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Rectangle { anchors.fill: parent; color: \"#ffffff\" }\n"
                       "Column { x: 20; y: 20; spacing: 10\n"
                       " PickerForActionListButton { objectName: \"on\"; width: 200; text: \"Lit\" }\n"
                       " PickerForActionListButton { objectName: \"off\"; width: 200; text: \"Quiet\";"
                       " showMouseOverIndicator: false } }",
                       240, 110));
    QQuickItem *on = scene.item("on");
    QQuickItem *off = scene.item("off");
    QQuickItem *onFace = kestrune::test::findItem(on, "pickerForActionListButtonFace");
    QQuickItem *offFace = kestrune::test::findItem(off, "pickerForActionListButtonFace");
    const QColor hover = on->property("hoverColor").value<QColor>();
    const auto moveTo = [&](QQuickItem *target) {
        const QPoint global = scene.window()->mapToGlobal(centreOf(target));
        return kestrune::test::xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                                        QString::number(global.y())});
    };
    QImage frame;
    QCOMPARE(moveTo(on), 0);
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(faceGround(onFace)), hover, 6));
    kestrune::test::grabFrame(scene.window(), QStringLiteral("generic-pickers-hover.png"));
    // Over the quiet row the lit one goes dark and the quiet one stays plain.
    QCOMPARE(moveTo(off), 0);
    QTRY_VERIFY(!on->property("hovered").toBool());
    frame = kestrune::test::grabFrame(scene.window());
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(onFace)), hover, 6));
    QVERIFY(!off->property("hovered").toBool());
    QVERIFY(!kestrune::test::sameColor(frame.pixelColor(faceGround(offFace)), hover, 6));
    QVERIFY(kestrune::test::sameColor(frame.pixelColor(faceGround(offFace)), QColor(Qt::white), 6));
}

void GenericPickersScreenTest::trianglePointsItsWay_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("up") << 0;
    QTest::newRow("down") << 1;
    QTest::newRow("left") << 2;
    QTest::newRow("right") << 3;
}

void GenericPickersScreenTest::trianglePointsItsWay()
{
    QFETCH(int, direction);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Rectangle { anchors.fill: parent; color: \"#ffffff\" }\n"
                       "PickerTriangle { objectName: \"triangle\"; x: 20; y: 20; width: 40; height: 40;"
                       " fillColor: \"#2060c0\"; strokeColor: \"#000000\"; direction: "
                           + QByteArray::number(direction) + " }",
                       80, 80));
    // Points of the triangle pointing up, turned to the direction under test.
    const auto turned = [direction](int x, int y) {
        switch (direction) {
        case 1: return QPoint(20 + x, 20 + 40 - y);
        case 2: return QPoint(20 + y, 20 + x);
        case 3: return QPoint(20 + 40 - y, 20 + x);
        default: return QPoint(20 + x, 20 + y);
        }
    };
    const QColor fill(QStringLiteral("#2060c0"));
    const QColor ground(QStringLiteral("#ffffff"));
    QImage frame;
    QTRY_VERIFY(kestrune::test::sameColor(
        (frame = kestrune::test::grabFrame(scene.window())).pixelColor(turned(20, 30)), fill, 8));
    frame = kestrune::test::grabFrame(scene.window(),
                                      QStringLiteral("generic-pickers-triangle-%1.png").arg(direction));
    // Filled near the tip and across the base.
    for (const QPoint &inside : {turned(20, 10), turned(20, 36), turned(6, 36), turned(34, 36)})
        QVERIFY2(kestrune::test::sameColor(frame.pixelColor(inside), fill, 8),
                 qPrintable(kestrune::test::colorText(frame.pixelColor(inside))));
    // Empty in both corners beside the tip.
    for (const QPoint &outside : {turned(3, 3), turned(37, 3)})
        QVERIFY2(kestrune::test::sameColor(frame.pixelColor(outside), ground, 8),
                 qPrintable(kestrune::test::colorText(frame.pixelColor(outside))));
    // The outline is stroked: dark pixels along the base edge (the half-pixel
    // line falls on one of the two pixels by the item's edge).
    QVERIFY(std::min(frame.pixelColor(turned(20, 39)).lightness(), frame.pixelColor(turned(20, 40)).lightness()) < 100);
}

KESTRUNE_TEST(GenericPickersScreenTest)
#include "genericpickersscreentest.moc"
