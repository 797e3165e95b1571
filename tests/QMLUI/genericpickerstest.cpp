/*
 * Builds a picker from QML source text, fills its model from C++ and then clicks or marks rows.
 * The signal handlers written into the source push text onto window.log, and the tests read it
 * back through scene.log(), so they compare what a QML user of the picker would receive. The
 * source fixes the row heights as plain numbers, and the expected heights and positions in the
 * data tables are sums of them, so a change to one needs a change to the other. Tests that click
 * picker rows first set the model and then wait in laidOut(); rowsStandInPlaceAtOnce() leaves that
 * wait out on purpose.
 */
#include "pickerscene.h"

#include "support/screen/qmlscene.h"
#include "support/testregistry.h"
#include "ui/panels/pickeractionobject.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The option pickers every part of the task view shows its lists in: what a
// click reports, how rows of each kind are drawn, how tall the list is and
// which positions may be marked.
class GenericPickersTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test. A slot with the same name plus _data runs first
    // and fills a table, and the test then runs once for each row of it, so the two names must
    // stay in step.
    void actionListReportsIndexLabelAndAction_data();
    void actionListReportsIndexLabelAndAction();
    void stringListReportsIndexAndLabel_data();
    void stringListReportsIndexAndLabel();
    void rowsDrawnByKind_data();
    void rowsDrawnByKind();
    void colourRowReportsColour();
    void rowFollowsRenamedOption();
    void heightFromModel_data();
    void heightFromModel();
    void longListScrolls_data();
    void longListScrolls();
    void selectionStaysInsideList_data();
    void selectionStaysInsideList();
    void disabledButtonIsSilent();
    void rowsStandInPlaceAtOnce_data();
    void rowsStandInPlaceAtOnce();

private:
    // Rows written "label|action"; the rows live as long as `owner`.
    static QVariant actionRows(const QStringList &rows, QObject *owner);
    // Waits until the picker has laid its rows out, and checks that they
    // take the height the picker computes from its model.
    static bool laidOut(QQuickItem *picker);
};

// Line, separator and colour row heights all differ, so a row drawn as the wrong kind shows up as
// a wrong sum. Vertical padding is zero to keep it out of those sums. Row selections are logged as
// "index label action" and colours with the prefix "colour", so one list can hold both without
// mixing them up.
static const QByteArray actionListBody =
    "PickerForActionList { objectName: \"picker\"; width: 240; lineHeight: 20; separatorHeight: 7;"
    " colorPickerHeight: 30; verticalPadding: 0; manualPositioning: true; showHandle: false\n"
    " onListSelectionChanged: window.log.push(index + \" \" + label + \" \" + action)\n"
    " onColorSelectionChanged: window.log.push(\"colour \" + selectedColor) }";

// The title is pasted into a QML string literal as it is, so it must not hold a double quote or a
// backslash. The title height of 25 differs from the line height of 20, which lets a test tell a
// title from one more row.
static QByteArray stringListBody(const QString &title)
{
    return "PickerForStringList { objectName: \"picker\"; width: 240; lineHeight: 20; separatorHeight: 7;"
           " titleHeight: 25; verticalPadding: 0; manualPositioning: true; showHandle: false; title: \""
           + title.toUtf8() + "\"\n onListSelectionChanged: window.log.push(index + \" \" + label) }";
}

// The variant carries a list of bare pointers and owns nothing; the rows belong to `owner` as
// QObject children. Callers declare `owner` before the scene, so the scene is destroyed first and
// the picker never outlives its rows.
QVariant GenericPickersTest::actionRows(const QStringList &rows, QObject *owner)
{
    QList<QObject *> objects;
    for (const QString &row : rows) {
        // "|-" splits into an empty label and the action "-". value() gives an empty string for a
        // missing part, so a row without a bar becomes a label with no action instead of reading
        // past the list.
        const QStringList parts = row.split(QLatin1Char('|'));
        objects.append(new PickerActionObject(parts.value(0), parts.value(1), QString(), owner));
    }
    return QVariant::fromValue(objects);
}

// Returns false instead of failing the test itself, so each call has to stand inside QVERIFY. The
// picker needs its model before the call, because the expected height is asked for only once,
// ahead of the wait.
bool GenericPickersTest::laidOut(QQuickItem *picker)
{
    // The column is named after the picker, so "picker" leads to "pickerColumn". Giving the picker
    // another objectName in the QML source changes this name too.
    QQuickItem *column = kestrune::test::findItem(picker, picker->objectName() + QStringLiteral("Column"));
    if (!column)
        return false;
    QVariant expected;
    if (!QMetaObject::invokeMethod(picker, "getHeightFromModel", Q_RETURN_ARG(QVariant, expected)))
        return false;
    // qWaitFor runs the event loop until the heights agree or its timeout passes, and returns
    // false in the second case. The column height is rounded because item sizes are floating
    // point.
    return QTest::qWaitFor([&] { return qRound(column->height()) == expected.toInt(); });
}

void GenericPickersTest::actionListReportsIndexLabelAndAction_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QStringList>("log");
    // Indexes count separators and the colour row as well: "Rename…" is the second button but
    // reports 2, and "Delete" reports 4.
    const QStringList rows{"Open|OPEN", "|-", "Rename…|RENAME", "|COLOR_PICKER", "Delete|DELETE"};
    QTest::newRow("first row") << rows << 0 << QStringList{"0 Open OPEN"};
    QTest::newRow("after a separator") << rows << 2 << QStringList{"2 Rename… RENAME"};
    QTest::newRow("last row, after the colour row") << rows << 4 << QStringList{"4 Delete DELETE"};
    QTest::newRow("separator is silent") << rows << 1 << QStringList();
    QTest::newRow("single row") << QStringList{"Only|ONLY"} << 0 << QStringList{"0 Only ONLY"};
}

void GenericPickersTest::actionListReportsIndexLabelAndAction()
{
    QFETCH(QStringList, rows);
    QFETCH(int, clicked);
    QFETCH(QStringList, log);
    // Declared before the scene so that it is destroyed after it; the model set below points at
    // objects this owner holds.
    QObject owner;
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", actionListBody));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("model", actionRows(rows, &owner));
    QVERIFY(laidOut(picker));
    QQuickItem *row = scene.item("pickerForActionListRow" + QString::number(clicked));
    QVERIFY(row);
    QVERIFY(scene.click(row));
    QCOMPARE(scene.log(), log);
    // An empty log means the row was a separator, and clicking one must leave the selection at -1
    // as well as stay silent.
    QCOMPARE(picker->property("selectedIndex").toInt(), log.isEmpty() ? -1 : clicked);
    // The picker speaks through its signals alone: a click on a row must not reach the recording
    // handler.
    QVERIFY(scene.handler().calls.isEmpty());
}

void GenericPickersTest::stringListReportsIndexAndLabel_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("first") << 0 << QStringList{"0 Manual"};
    QTest::newRow("after the separator") << 2 << QStringList{"2 By Name"};
    QTest::newRow("separator is silent") << 1 << QStringList();
}

void GenericPickersTest::stringListReportsIndexAndLabel()
{
    QFETCH(int, clicked);
    QFETCH(QStringList, log);
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", stringListBody(QStringLiteral("Sort"))));
    QQuickItem *picker = scene.item("picker");
    // In a string list the text "-" itself makes a separator, where an action list looks at the
    // action. It keeps its index, so "By Name" is row 2.
    picker->setProperty("model", QStringList{"Manual", "-", "By Name", "By Date"});
    QVERIFY(laidOut(picker));
    QVERIFY(scene.click(scene.item("pickerForStringListRow" + QString::number(clicked))));
    QCOMPARE(scene.log(), log);
    QVERIFY(kestrune::test::findItemWithText(picker, QStringLiteral("Sort")));
}

// The expected heights are the lineHeight, separatorHeight and colorPickerHeight of
// actionListBody.
void GenericPickersTest::rowsDrawnByKind_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("colourRow");
    QTest::addColumn<int>("height");
    QTest::newRow("button") << "Copy|COPY" << false << false << 20;
    QTest::newRow("separator") << "|-" << true << false << 7;
    QTest::newRow("colour row") << "|COLOR_PICKER" << false << true << 30;
    // The action decides, not the label.
    QTest::newRow("labelled separator") << "Ignored|-" << true << false << 7;
}

void GenericPickersTest::rowsDrawnByKind()
{
    QFETCH(QString, row);
    QFETCH(bool, separator);
    QFETCH(bool, colourRow);
    QFETCH(int, height);
    QObject owner;
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", actionListBody));
    scene.item("picker")->setProperty("model", actionRows({row}, &owner));
    QVERIFY(laidOut(scene.item("picker")));
    QQuickItem *drawn = scene.item("pickerForActionListRow0");
    QVERIFY(drawn);
    QCOMPARE(int(drawn->height()), height);
    // Each row holds a separator, a colour picker and a button and shows one of them. The items
    // are therefore found in every case, and it is their visibility that is compared.
    QCOMPARE(kestrune::test::findItem(drawn, "separator")->isVisible(), separator);
    QCOMPARE(kestrune::test::findItem(drawn, "colorPicker")->isVisible(), colourRow);
    QQuickItem *button = kestrune::test::findItem(drawn, "pickerForActionListButton");
    QCOMPARE(button->isVisible(), !separator && !colourRow);
    // section() with 0, 0 takes the text before the bar, so "Copy|COPY" has to show "Copy" inside
    // the button.
    if (button->isVisible())
        QVERIFY(kestrune::test::findItemWithText(button, row.section(QLatin1Char('|'), 0, 0)));
    // A separator line spans the row but stays thin.
    if (separator) {
        QQuickItem *line = kestrune::test::findItem(drawn, "separator");
        // The line must be wider than half the row and at least 1 high, yet lower than the 7 the
        // separator row takes, which leaves space around it.
        QVERIFY(line->width() > drawn->width() / 2);
        QVERIFY(line->height() >= 1 && line->height() < height);
    }
}

void GenericPickersTest::colourRowReportsColour()
{
    QObject owner;
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", actionListBody));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("model", actionRows({"Rename|RENAME", "|COLOR_PICKER"}, &owner));
    QVERIFY(laidOut(picker));
    QQuickItem *swatch = scene.item("colorSwatch2");
    QVERIFY(swatch && swatch->isVisible());
    // The colour is read from the swatch before the click, so the test does not depend on which
    // colours the picker offers. name() gives the form #rrggbb, and the logged text must match it
    // exactly.
    const QColor expected = swatch->property("color").value<QColor>();
    QVERIFY(scene.click(swatch));
    QCOMPARE(scene.log(), QStringList{"colour " + expected.name()});
    // Choosing a colour marks no row.
    QCOMPARE(picker->property("selectedIndex").toInt(), -1);
}

void GenericPickersTest::rowFollowsRenamedOption()
{
    QObject owner;
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0", actionListBody));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("model", actionRows({"Share|SHARE"}, &owner));
    QVERIFY(laidOut(picker));
    // The single row is the only child of `owner`, which makes the first child the option behind
    // row 0.
    auto *option = qobject_cast<PickerActionObject *>(owner.children().constFirst());
    QSignalSpy renamed(option, &PickerActionObject::labelChanged);
    option->setLabel(QStringLiteral("Stop Sharing"));
    // Setting the same label again must not emit labelChanged, so the spy counts 1 after two
    // calls.
    option->setLabel(QStringLiteral("Stop Sharing"));
    QCOMPARE(renamed.count(), 1);
    // The action changes after the row was drawn. The click below must report the new one, which
    // shows that the row reads the option when clicked and not a copy taken when the model was
    // set.
    option->setAction(QStringLiteral("UNSHARE"));
    QVERIFY(kestrune::test::findItemWithText(picker, QStringLiteral("Stop Sharing")));
    QVERIFY(scene.click(scene.item("pickerForActionListRow0")));
    QCOMPARE(scene.log(), QStringList{"0 Stop Sharing UNSHARE"});
}

// Sums for the action list, which has no title: 3 * 20 + 2 * 7 = 74 for lines and separators, 20 +
// 7 + 30 = 57 with a colour row, 2 * 7 = 14 for separators alone.
void GenericPickersTest::heightFromModel_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("empty") << QStringList() << 0;
    QTest::newRow("three lines") << QStringList{"A|A", "B|B", "C|C"} << 60;
    QTest::newRow("lines and separators") << QStringList{"A|A", "|-", "B|B", "|-", "C|C"} << 74;
    QTest::newRow("colour row") << QStringList{"A|A", "|-", "|COLOR_PICKER"} << 57;
    QTest::newRow("only separators") << QStringList{"|-", "|-"} << 14;
}

void GenericPickersTest::heightFromModel()
{
    QFETCH(QStringList, rows);
    QFETCH(int, height);
    QVariant answer;
    {
        // The block ends the first scene, and after it the rows it shows, before the string list
        // is loaded. Only `answer` is declared outside, as both halves use it.
        QObject owner;
        PickerScene scene;
        QVERIFY(scene.load("import Map 1.0", actionListBody, 480, 600));
        QQuickItem *picker = scene.item("picker");
        picker->setProperty("model", actionRows(rows, &owner));
        QVERIFY(laidOut(picker));
        QVERIFY(QMetaObject::invokeMethod(picker, "getHeightFromModel", Q_RETURN_ARG(QVariant, answer)));
        QCOMPARE(answer.toInt(), height);
        // The pop-over follows the rows, and so does the string list with the
        // same rows as text.
        QCOMPARE(int(picker->height()), height + picker->property("contentInset").toInt());
    }

    PickerScene strings;
    QVERIFY(strings.load("import Map 1.0", stringListBody(QStringLiteral("Title")), 480, 600));
    QStringList labels;
    // section() from field 1 gives the action, so "|-" becomes the separator text "-". Other rows
    // are passed on whole, bar included: "|COLOR_PICKER" is then just a line of text.
    for (const QString &row : rows)
        labels.append(row.section(QLatin1Char('|'), 1) == QLatin1String("-") ? QStringLiteral("-") : row);
    const bool hasColour = rows.contains(QStringLiteral("|COLOR_PICKER"));
    strings.item("picker")->setProperty("model", labels);
    QVERIFY(laidOut(strings.item("picker")));
    QVERIFY(QMetaObject::invokeMethod(strings.item("picker"), "getHeightFromModel", Q_RETURN_ARG(QVariant, answer)));
    // The title counts; a colour row is an ordinary line in a string list.
    QCOMPARE(answer.toInt(), 25 + height - (hasColour ? 30 - 20 : 0));
}

void GenericPickersTest::longListScrolls_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("titleHeight");
    QTest::newRow("action list") << "PickerForActionList"
                                 << "pickerForActionListRow" << 0;
    QTest::newRow("string list with title") << "PickerForStringList"
                                            << "pickerForStringListRow" << 25;
}

void GenericPickersTest::longListScrolls()
{
    QFETCH(QString, member);
    QFETCH(QString, prefix);
    QFETCH(int, titleHeight);
    QObject owner;
    PickerScene scene;
    const bool actions = member == QLatin1String("PickerForActionList");
    QVERIFY(scene.load("import Map 1.0", actions ? actionListBody : stringListBody(QStringLiteral("Many")), 480, 600));
    QQuickItem *picker = scene.item("picker");
    // Set before the model, so the limit already holds when the 30 rows arrive.
    picker->setProperty("maximumListHeight", 100);
    QStringList rows;
    // arg() replaces both %1 marks with the same number, giving "Row 29|ROW29" for the last action
    // row.
    for (int i = 0; i < 30; ++i)
        rows.append(actions ? QStringLiteral("Row %1|ROW%1").arg(i) : QStringLiteral("Row %1").arg(i));
    picker->setProperty("model", actions ? actionRows(rows, &owner) : QVariant(rows));
    // Checked before laidOut(): the picker's own height must be held at the limit as soon as the
    // model is set, without waiting for the rows.
    QCOMPARE(int(picker->height()), 100 + picker->property("contentInset").toInt());
    QVERIFY(laidOut(picker));
    // Lowers the first letter of the type name, so "PickerForActionList" leads to
    // "pickerForActionListFlickable".
    QQuickItem *flick = kestrune::test::findItem(picker, member.at(0).toLower() + member.mid(1) + "Flickable");
    QVERIFY(flick->property("interactive").toBool());
    // 30 rows of 20 make 600, and the string list adds its title of 25. The content keeps its full
    // height although the picker shows only 100 of it.
    QCOMPARE(flick->property("contentHeight").toInt(), titleHeight + 600);
    // Marking the last row scrolls it into view, bottom edge at the bottom.
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 29)));
    // The content ends at 600, or 625 with the title, and 100 of it is visible, so the offset has
    // to be 500 or 525.
    QCOMPARE(flick->property("contentY").toInt(), titleHeight + 600 - 100);
    QVERIFY(scene.click(scene.item(prefix + "29")));
    // The first log entry is the click's, which also shows that marking row 29 by call reported
    // nothing.
    QCOMPARE(scene.log().value(0), actions ? QStringLiteral("29 Row 29 ROW29") : QStringLiteral("29 Row 29"));
    // Marking the first row scrolls back to the top, title included.
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 0)));
    // With a title, row 0 begins at 25. Scrolling only as far as the row would stop there and
    // leave the title hidden, so 0 is asked for.
    QCOMPARE(flick->property("contentY").toInt(), 0);
    // A row already shown does not move the list.
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 2)));
    // Row 2 spans 40 to 60, or 65 to 85 below the title, and so lies inside the visible 100
    // already.
    QCOMPARE(flick->property("contentY").toInt(), 0);
}

void GenericPickersTest::selectionStaysInsideList_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("position");
    // `marked` is the row expected to be selected at the end. A refused position leaves the
    // earlier mark on row 1 instead of clearing it, hence the 1 in those cases.
    QTest::addColumn<int>("marked");
    // Row 1 is marked first; rows: 0 button, 1 button, 2 separator, 3 button (4 colour row).
    for (const char *member : {"PickerForActionList", "PickerForStringList"}) {
        const QByteArray m(member);
        QTest::newRow((m + ": inside").constData()) << QString(m) << 3 << 3;
        QTest::newRow((m + ": first").constData()) << QString(m) << 0 << 0;
        QTest::newRow((m + ": separator").constData()) << QString(m) << 2 << 1;
        QTest::newRow((m + ": below").constData()) << QString(m) << -1 << 1;
        QTest::newRow((m + ": far below").constData()) << QString(m) << -100 << 1;
        // Both lists have five rows, so 4 is the last index and 5 the first one outside.
        QTest::newRow((m + ": just past the end").constData()) << QString(m) << 5 << 1;
        QTest::newRow((m + ": far past the end").constData()) << QString(m) << 1000 << 1;
    }
    // Only the action list has this case, as row 4 of the string list is the ordinary line "D".
    QTest::newRow("PickerForActionList: colour row") << "PickerForActionList" << 4 << 1;
}

void GenericPickersTest::selectionStaysInsideList()
{
    QFETCH(QString, member);
    QFETCH(int, position);
    QFETCH(int, marked);
    QObject owner;
    PickerScene scene;
    const bool actions = member == QLatin1String("PickerForActionList");
    QVERIFY(scene.load("import Map 1.0", actions ? actionListBody : stringListBody(QString()), 480, 600));
    QQuickItem *picker = scene.item("picker");
    const QString prefix = actions ? QStringLiteral("pickerForActionListRow") : QStringLiteral("pickerForStringListRow");
    if (actions)
        picker->setProperty("model", actionRows({"A|A", "B|B", "|-", "C|C", "|COLOR_PICKER"}, &owner));
    else
        picker->setProperty("model", QStringList{"A", "B", "-", "C", "D"});
    QVERIFY(laidOut(picker));
    // The mark on row 1 must come first: without it a refused position would leave -1, and a
    // cleared selection could not be told from a kept one.
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 1)));
    QVERIFY(QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, position)));
    QCOMPARE(picker->property("selectedIndex").toInt(), marked);
    // Exactly the marked row's button shows as selected.
    for (int row = 0; row < 4; ++row) {
        QQuickItem *button = kestrune::test::findItem(scene.item(prefix + QString::number(row)),
                                                      "pickerForActionListButton");
        QCOMPARE(button->property("selected").toBool(), row == marked);
    }
    QVERIFY(QMetaObject::invokeMethod(picker, "resetSelection"));
    QCOMPARE(picker->property("selectedIndex").toInt(), -1);
    // Neither marking a row nor resetting the selection by call may emit the selection signal;
    // that is kept for clicks.
    QVERIFY(scene.log().isEmpty());
}

// The enabled button beside the disabled one is the control: its entry shows that clicks do
// arrive, so the absence of "off" comes from the disabled state.
void GenericPickersTest::disabledButtonIsSilent()
{
    PickerScene scene;
    QVERIFY(scene.load("import Map 1.0",
                       "Column { PickerForActionListButton { objectName: \"off\"; width: 200; text: \"Off\";"
                       " enabled: false; onClicked: window.log.push(\"off\") }\n"
                       " PickerForActionListButton { objectName: \"on\"; width: 200; text: \"On\";"
                       " onClicked: window.log.push(\"on\") } }"));
    QVERIFY(scene.click(scene.item("off")));
    QVERIFY(scene.click(scene.item("on")));
    QCOMPARE(scene.log(), QStringList{"on"});
}

void GenericPickersTest::rowsStandInPlaceAtOnce_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("title");
    // Each top is the one before plus the height of the row between: 0, 20, 27, 47, 77. A title
    // moves them all down by 25. In the string list the fourth row is 20 high and not 30, so its
    // last top is 92 and not 102.
    QTest::addColumn<QList<int>>("tops");
    // Rows: button, separator, button, colour row (a plain line in a string
    // list), button; lines 20, separators 7, the colour row 30, a title 25.
    QTest::newRow("action list") << "PickerForActionList"
                                 << "" << QList<int>{0, 20, 27, 47, 77};
    QTest::newRow("action list with title") << "PickerForActionList"
                                            << "Import" << QList<int>{25, 45, 52, 72, 102};
    QTest::newRow("string list with title") << "PickerForStringList"
                                            << "Menu" << QList<int>{25, 45, 52, 72, 92};
}

// A picker is clicked where its rows are the moment it is filled, before a
// frame lays anything out: each row already stands at its own place.
void GenericPickersTest::rowsStandInPlaceAtOnce()
{
    QFETCH(QString, member);
    QFETCH(QString, title);
    QFETCH(QList<int>, tops);
    QObject owner;
    PickerScene scene;
    const bool actions = member == QLatin1String("PickerForActionList");
    QVERIFY(scene.load("import Map 1.0", actions ? actionListBody : stringListBody(title)));
    QQuickItem *picker = scene.item("picker");
    picker->setProperty("title", title);
    // Set even when the title is empty. The first case still expects its rows to start at 0, so
    // the height may count only when there is a title to show.
    picker->setProperty("titleHeight", 25);
    if (actions)
        picker->setProperty("model", actionRows({"A|A", "|-", "B|B", "|COLOR_PICKER", "C|C"}, &owner));
    else
        picker->setProperty("model", QStringList{"A", "-", "B", "COLOR_PICKER", "C"});
    const QString prefix = actions ? QStringLiteral("pickerForActionListRow") : QStringLiteral("pickerForStringListRow");
    for (int row = 0; row < tops.size(); ++row) {
        QQuickItem *item = kestrune::test::findItem(picker, prefix + QString::number(row));
        QVERIFY(item);
        // No laidOut() before this loop: waiting would let a later layout pass put the rows right
        // and hide a wrong first position.
        QCOMPARE(qRound(item->y()), tops.at(row));
    }
    // The last row is a 20 high button in each case, so the list ends at its top plus 20: 97, 122
    // and 112 for the three cases, before the inset.
    QCOMPARE(picker->property("height").toInt(),
             tops.last() + 20 + picker->property("contentInset").toInt());
    // The title shows above the rows.
    QQuickItem *heading = kestrune::test::findItem(picker, prefix.chopped(3) + QStringLiteral("Title"));
    QVERIFY(heading);
    QCOMPARE(heading->isVisible(), !title.isEmpty());
    if (!title.isEmpty())
        QCOMPARE(heading->property("text").toString(), title);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; without that include the meta-object code for its slots would be missing.
KESTRUNE_TEST(GenericPickersTest)
#include "genericpickerstest.moc"
