/*
 * Loads one kanban card inside a plain lane item and checks it from two sides: the properties of
 * the card and its child items, and the calls it makes to the recording handler, kept as text in
 * scene.handler().calls. loadCard() composes the QML, with each test adding only the properties it
 * is about. Handler settings such as the double-click behaviour are made before loading. Loading
 * may itself record calls, so tests that look at the effect of one action clear the list just
 * before it.
 */
#include "pickerscene.h"

#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

// The kanban card with a recording task view: its heights, who may drag
// it, the date pills, clicks, the title editor and the drag data.
class KanbanCardTest : public QObject
{
    Q_OBJECT
private slots:
    void cardHeights_data();
    void cardHeights();
    void reservedAndReadOnlyCardsHaveNoMouseArea_data();
    void reservedAndReadOnlyCardsHaveNoMouseArea();
    void datePillColours_data();
    void datePillColours();
    void doubleClickBehaviour_data();
    void doubleClickBehaviour();
    void clickSelectsAndMayShowInspector();
    void endEditWritesChangedTitleOnce();
    void textCommandsReachEditor();
    void dragKeysAndData();
    void pillsLeadToProjectAndDate_data();
    void pillsLeadToProjectAndDate();
    void badInputStaysInsideCard();

private:
    // `properties` is QML text placed inside the card's braces, with entries separated by
    // semicolons. The result must be checked before card() is used.
    bool loadCard(PickerScene &scene, const QByteArray &properties, int width = 320, int height = 700);
    // Looks the card up by its objectName on each call, so it finds nothing useful until
    // loadCard() has succeeded.
    QQuickItem *card(PickerScene &scene) { return scene.item("card"); }
};

bool KanbanCardTest::loadCard(PickerScene &scene, const QByteArray &properties, int width, int height)
{
    return scene.load("import Map 1.0",
                      "Item { objectName: \"lane\"; width: 300; height: 680\n"
                      " ItemViewKanban { objectName: \"card\"; itemProjectUID: \"P\"; currentProjectType: \"P\"; "
                          + (properties.contains("itemUID") ? QByteArray() : QByteArray("itemUID: \"t1\"; "))
                          + (properties.contains("itemTitle") ? QByteArray() : QByteArray("itemTitle: \"Book electrician\"; "))
                          + properties + " } }",
                      width, height);
}

// A data URL carries the picture inside the QML text, so the thumbnail case needs neither a file
// nor the network.
static QByteArray pngUrl()
{
    return "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==";
}

void KanbanCardTest::cardHeights_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("subtasks");
    QTest::addColumn<int>("height"); // -1: plain height + the editor's extra height
    QTest::newRow("plain card") << QByteArray() << 0 << 80;
    QTest::newRow("thumbnail") << "thumbnailImageSource: \"" + pngUrl() + "\"" << 0 << 80 + 198;
    // Three rows of 20 and a further 8 for the list as a whole: 80 + 60 + 8 = 148.
    QTest::newRow("three open subtasks") << QByteArray() << 3 << 80 + 3 * 20 + 8;
    QTest::newRow("two-line title") << QByteArray("itemTitle: \"Choose tiles for the kitchen and the bathroom and the hall\"")
                                    << 0 << -1;
}

void KanbanCardTest::cardHeights()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, subtasks);
    QFETCH(int, height);
    PickerScene scene;
    QVERIFY(loadCard(scene, properties));
    if (subtasks > 0) {
        QByteArray rows;
        for (int i = 0; i < subtasks; ++i)
            rows += "ListElement { subject: \"Measure walls " + QByteArray::number(i)
                    + "\"; uid: \"S" + QByteArray::number(i)
                    + "\"; level: 0; isSelected: false; isSelectedImagePath: \"\"; flagged: 0 } ";
        // The list model is made in the card's own engine, since QML objects cannot be shared
        // between engines. Parsing from memory with no imports from the network is finished at
        // once, so create() can follow directly.
        QQmlComponent component(qmlEngine(card(scene)));
        component.setData("import QtQuick 2.12\nListModel { " + rows + "}", QUrl());
        QObject *model = component.create();
        QVERIFY(model);
        // create() hands the object to the caller. With the card as parent, the model lives as
        // long as the card that shows it and is deleted along with it.
        model->setParent(card(scene));
        card(scene)->setProperty("subtasksModel", QVariant::fromValue(model));
        // The rows are created from the model some time after it is set, so the test waits for the
        // first one before it looks at the height.
        QTRY_VERIFY(kestrune::test::findItemWithText(card(scene), QStringLiteral("Measure walls 0")));
    }
    if (height < 0) {
        QQuickItem *editor = scene.item("titleEditorFrame");
        QVERIFY(editor->height() > 24 - 8);
        // The wrapped title's height depends on the font, so it is measured. The plain height of
        // 80 already counts 24 for the title area, which is replaced by the editor plus 8: an
        // editor 36 high would give 80 + 36 + 8 - 24 = 100.
        height = 80 + int(editor->height() + 8 - 24);
        QVERIFY(height > 80);
    }
    // Retries until the height matches or the timeout passes, because the card may still be
    // settling after the load or the new model.
    QTRY_COMPARE(int(card(scene)->height()), height);
    // Every height the card takes is reported to its lane.
    QVERIFY(scene.handler().calls.contains(QStringLiteral("layoutKanbanSwimLaneForNode card")));
}

// Each case that expects false changes a single property of an otherwise ordinary card, so either
// the read-only flag, a reserved UID or the item type is enough on its own to switch the mouse
// off.
void KanbanCardTest::reservedAndReadOnlyCardsHaveNoMouseArea_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("mouseArea");
    QTest::newRow("task") << QByteArray() << true;
    QTest::newRow("read-only task") << QByteArray("itemIsReadOnly: true") << false;
    QTest::newRow("recently completed") << QByteArray("itemUID: \"INTERNAL RECENTLY COMPLETED\"") << false;
    QTest::newRow("other reserved row") << QByteArray("itemUID: \"INTERNAL SECTION HEADER\"") << false;
    QTest::newRow("header row") << QByteArray("itemType: \"I\"") << false;
}

void KanbanCardTest::reservedAndReadOnlyCardsHaveNoMouseArea()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, mouseArea);
    PickerScene scene;
    QVERIFY(loadCard(scene, properties));
    QCOMPARE(card(scene)->property("itemIsDragable").toBool(), mouseArea);
    // The card's mouse area answers only while it is enabled (its own property).
    QCOMPARE(scene.item("cardMouseArea")->property("enabled").toBool(), mouseArea);
    // Calls made while loading are dropped, so a selection call found below can only come from the
    // click.
    scene.handler().calls.clear();
    QVERIFY(scene.clickAt(card(scene), QPointF(200, 12)));
    QCOMPARE(scene.handler().calls.contains(QStringLiteral("changeSelectionByIndex '' 0")), mouseArea);
}

// Colours are written #aarrggbb, alpha first. A passed start date turns green where a passed due
// or review date turns red, and the overdue colours have a lower alpha (30) than the normal one
// (d0).
void KanbanCardTest::datePillColours_data()
{
    QTest::addColumn<QByteArray>("pill");
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("colour");
    QTest::newRow("review") << QByteArray("reviewPill") << QByteArray("itemReviewDTS: \"Mon 9:00\"") << "#d0e3e3e6";
    QTest::newRow("review overdue") << QByteArray("reviewPill")
                                    << QByteArray("itemReviewDTS: \"Mon 9:00\"; itemReviewDTSIsOverdue: 1")
                                    << "#30b52d30";
    QTest::newRow("start") << QByteArray("startPill") << QByteArray("itemStartDTS: \"Tue\"") << "#d0e3e3e6";
    QTest::newRow("start passed is green") << QByteArray("startPill")
                                           << QByteArray("itemStartDTS: \"Tue\"; itemStartDTSIsOverdue: 1")
                                           << "#306fc666";
    QTest::newRow("due") << QByteArray("duePill") << QByteArray("itemEndDTS: \"Fri\"") << "#d0e3e3e6";
    QTest::newRow("due passed is red") << QByteArray("duePill")
                                       << QByteArray("itemEndDTS: \"Fri\"; itemEndDTSIsOverdue: 1") << "#30b52d30";
}

void KanbanCardTest::datePillColours()
{
    QFETCH(QByteArray, pill);
    QFETCH(QByteArray, properties);
    QFETCH(QString, colour);
    PickerScene scene;
    QVERIFY(loadCard(scene, properties));
    QQuickItem *item = scene.item(QString::fromLatin1(pill));
    QVERIFY(item && item->isVisible());
    // HexArgb keeps the alpha in the name; the default form would drop it and no longer match the
    // table.
    QCOMPARE(item->property("color").value<QColor>().name(QColor::HexArgb), colour);
}

void KanbanCardTest::doubleClickBehaviour_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("inspector");
    QTest::newRow("1 opens the inspector") << 1 << true;
    QTest::newRow("0 opens the editor") << 0 << false;
    QTest::newRow("2 opens the editor") << 2 << false;
}

void KanbanCardTest::doubleClickBehaviour()
{
    QFETCH(int, behaviour);
    QFETCH(bool, inspector);
    PickerScene scene;
    // Set before the card is loaded, so the value is in place however early the card reads it.
    scene.handler().doubleClickBehaviour = behaviour;
    QVERIFY(loadCard(scene, QByteArray()));
    QTest::mouseDClick(scene.window(), Qt::LeftButton, Qt::NoModifier,
                       card(scene)->mapToScene(QPointF(200, 40)).toPoint());
    QCOMPARE(scene.handler().calls.contains(QStringLiteral("showTaskInspector")), inspector);
    // The two outcomes exclude each other: opening the inspector must not also start the title
    // editor, and the other way round.
    QCOMPARE(card(scene)->property("isEditing").toBool(), !inspector);
}

void KanbanCardTest::clickSelectsAndMayShowInspector()
{
    PickerScene scene;
    scene.handler().autoshowInspector = true;
    QVERIFY(loadCard(scene, QByteArray()));
    scene.handler().calls.clear();
    QVERIFY(scene.clickAt(card(scene), QPointF(200, 40)));
    // The pattern drops the layout calls, whose number is not the matter here. What is left is
    // compared as a whole list, so the order counts, and so does any extra call: scrolling is
    // unlocked, then the card is selected, then the inspector is shown.
    QCOMPARE(scene.handler().calls.filter(QRegularExpression(QStringLiteral("^(?!layoutKanban)"))),
             (QStringList{"unlockScrollInList", "changeSelectionByIndex '' 0", "showTaskInspector"}));
}

void KanbanCardTest::endEditWritesChangedTitleOnce()
{
    PickerScene scene;
    QVERIFY(loadCard(scene, QByteArray()));
    QQuickItem *c = card(scene);
    QVERIFY(QMetaObject::invokeMethod(c, "startEdit"));
    QVERIFY(c->property("isEditing").toBool());
    // Starting an edit also selects the card, without a click having done so.
    QVERIFY(c->property("isSelected").toBool());
    QQuickItem *editor = scene.item("titleEditorFrame");
    scene.handler().calls.clear();
    // Unchanged: nothing is written.
    QVERIFY(QMetaObject::invokeMethod(c, "endEdit", Q_ARG(QVariant, true)));
    QVERIFY(scene.handler().calls.filter(QStringLiteral("dataChangedByIndex")).isEmpty());
    QVERIFY(QMetaObject::invokeMethod(c, "startEdit"));
    editor->setProperty("text", QStringLiteral("Book plumber"));
    QVERIFY(QMetaObject::invokeMethod(c, "endEdit", Q_ARG(QVariant, true)));
    // The second call comes when no edit is open any more and must not write again; the list below
    // therefore holds exactly one entry.
    QVERIFY(QMetaObject::invokeMethod(c, "endEdit", Q_ARG(QVariant, true)));
    QCOMPARE(scene.handler().calls.filter(QStringLiteral("dataChangedByIndex")),
             QStringList{QStringLiteral("dataChangedByIndex '' name Book plumber")});
    // A cancelled edit restores the last title.
    QVERIFY(QMetaObject::invokeMethod(c, "startEdit"));
    editor->setProperty("text", QStringLiteral("Scrap that"));
    QVERIFY(QMetaObject::invokeMethod(c, "endEdit", Q_ARG(QVariant, false)));
    // The title restored is the one last written, not the "Book electrician" the card was loaded
    // with.
    QCOMPARE(editor->property("text").toString(), QStringLiteral("Book plumber"));
    QVERIFY(!c->property("isEditing").toBool());
}

void KanbanCardTest::textCommandsReachEditor()
{
    PickerScene scene;
    QVERIFY(loadCard(scene, QByteArray()));
    QQuickItem *c = card(scene);
    QVERIFY(QMetaObject::invokeMethod(c, "startEdit"));
    // The steps build on each other: all the text is selected, then deleted, then the new text
    // goes into the empty editor. Without the selection, deleting would remove nothing and the old
    // title would remain beside the pasted one.
    QVERIFY(QMetaObject::invokeMethod(c, "selectAll"));
    QVariant selected;
    QVERIFY(QMetaObject::invokeMethod(c, "selectedText", Q_RETURN_ARG(QVariant, selected)));
    QCOMPARE(selected.toString(), QStringLiteral("Book electrician"));
    QVERIFY(QMetaObject::invokeMethod(c, "deleteSelectedText"));
    QVERIFY(QMetaObject::invokeMethod(c, "pasteText", Q_ARG(QVariant, QStringLiteral("Call roofer"))));
    QCOMPARE(scene.item("titleEditorFrame")->property("text").toString(), QStringLiteral("Call roofer"));
    QVariant undo;
    QVERIFY(QMetaObject::invokeMethod(c, "isUndoAvailable", Q_RETURN_ARG(QVariant, undo)));
    QVERIFY(undo.toBool());
    QVERIFY(QMetaObject::invokeMethod(c, "undo"));
    // Asks only that the text has changed, not what it is now, because one undo may take back the
    // paste alone or the deletion with it.
    QVERIFY(scene.item("titleEditorFrame")->property("text").toString() != QStringLiteral("Call roofer"));
}

void KanbanCardTest::dragKeysAndData()
{
    PickerScene scene;
    QVERIFY(loadCard(scene, QByteArray()));
    QVariant keys;
    QVariant data;
    QVERIFY(QMetaObject::invokeMethod(card(scene), "composeDragKeys", Q_RETURN_ARG(QVariant, keys)));
    QVERIFY(QMetaObject::invokeMethod(card(scene), "composeDragMimeData", Q_RETURN_ARG(QVariant, data)));
    // The keys are compared as a list, so their order counts too. Each of them must also be found
    // in the data map, which the four checks below go through one by one.
    QCOMPARE(keys.toStringList(), (QStringList{"quillstack/drag/source/kanban", "quillstack/aiitems_id",
                                               "quillstack/drag/source/aiprojects_uid", "quillstack/drag/source/type"}));
    const QVariantMap map = data.toMap();
    // "t1" and the "P" values come from the defaults in loadCard(); the "K" is supplied by the
    // card itself.
    QCOMPARE(map.value("quillstack/aiitems_id").toString(), QStringLiteral("t1"));
    QCOMPARE(map.value("quillstack/drag/source/aiprojects_uid").toString(), QStringLiteral("P"));
    QCOMPARE(map.value("quillstack/drag/source/kanban").toString(), QStringLiteral("K"));
    QCOMPARE(map.value("quillstack/drag/source/type").toString(), QStringLiteral("P"));
}

void KanbanCardTest::pillsLeadToProjectAndDate_data()
{
    QTest::addColumn<QByteArray>("shownList");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("another list") << QByteArray("INBOX")
                                  << QStringList{"goToProject P", "goToReviewNextStepsForDate 2024-03-05 09:00:00 +0000"};
    // When the list on show is already the card's project "P", a click on the project pill has
    // nowhere to lead and makes no call; the date pill works in both cases.
    QTest::newRow("the project's own list") << QByteArray("P")
                                            << QStringList{"goToReviewNextStepsForDate 2024-03-05 09:00:00 +0000"};
}

void KanbanCardTest::pillsLeadToProjectAndDate()
{
    QFETCH(QByteArray, shownList);
    QFETCH(QStringList, calls);
    PickerScene scene;
    // The pill shows the short text "Tue 9:00", but the call must carry the full date from
    // itemReviewSQLDTS.
    QVERIFY(loadCard(scene, "itemProjectName: \"Kitchen\"; itemCurrentListUID: \"" + shownList
                                + "\"; itemReviewDTS: \"Tue 9:00\"; itemReviewSQLDTS: \"2024-03-05 09:00:00 +0000\""));
    // The pill gets its width from the project name after loading. Waiting until it is wider than
    // 12 gives the click a laid out target.
    QTRY_VERIFY(scene.item("projectPill")->width() > 12);
    scene.handler().calls.clear();
    QVERIFY(scene.click(scene.item("projectPill")));
    QVERIFY(scene.click(scene.item("reviewPill")));
    QCOMPARE(scene.handler().calls.filter(QRegularExpression(QStringLiteral("^goTo"))), calls);
}

// An empty title, a 2,000-character title and a thumbnail that does not decode.
void KanbanCardTest::badInputStaysInsideCard()
{
    PickerScene scene;
    QVERIFY(loadCard(scene, "itemTitle: \"\"; thumbnailImageSource: \"data:image/png;base64,notapicture\""));
    // A picture that cannot be decoded still takes the full 198 of the thumbnail area, so the
    // height is the same 278 as with a good one.
    QCOMPARE(int(card(scene)->height()), 80 + 198);
    card(scene)->setProperty("itemTitle", QString(2000, QLatin1Char('x')));
    QQuickItem *preview = scene.item("titlePreview");
    QVERIFY(preview->property("lineCount").toInt() <= 2);
    // Maps the preview's right edge into the card's coordinates, since a long word without spaces
    // could otherwise run out at the side.
    QVERIFY(preview->mapToItem(card(scene), QPointF(preview->width(), 0)).x() <= card(scene)->width());
    // Allows less than 60 above the 278 of the card with an empty title, enough for a second title
    // line but not for 2,000 characters wrapped in full.
    QVERIFY(card(scene)->height() < 80 + 198 + 60);
}

KESTRUNE_TEST(KanbanCardTest)
#include "kanbancardtest.moc"
