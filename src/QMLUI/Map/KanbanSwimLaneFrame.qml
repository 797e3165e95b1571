import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A lane of the kanban board: its title above a column of cards. The board
// places the cards; `layoutCards` stacks them in their order when nothing
// else does, and the lane reports the height of its cards.
Rectangle {
    id: root

    property string laneUID: ""
    property string laneTitle: ""
    property int laneContentHeight: 0
    property int laneMaxHeight: 0
    property real nodeScale: XATheme.scale
    // Space between two cards.
    property real cardSpacing: 8 * nodeScale
    readonly property alias contentItem: content
    readonly property real headerHeight: 32 * nodeScale

    // Stacks the cards from the top in the order of their y, and returns
    // the height they take.
    function layoutCards() {
        const cards = []
        for (let i = 0; i < content.children.length; ++i) {
            const card = content.children[i]
            if (card.visible && card.opacity > 0.5)
                cards.push(card)
        }
        cards.sort(function (a, b) { return a.y - b.y })
        let y = 0
        for (let j = 0; j < cards.length; ++j) {
            cards[j].x = (content.width - cards[j].width) / 2
            cards[j].y = y
            y += cards[j].height + root.cardSpacing
        }
        root.laneContentHeight = Math.max(0, y - root.cardSpacing)
        return root.laneContentHeight
    }
    // Cards change their height after they are placed (their areas lay
    // out on the next frame): the lane stacks them again each time.
    property var watchedCards: []
    function watchCards() {
        for (let i = 0; i < content.children.length; ++i) {
            const card = content.children[i]
            if (root.watchedCards.indexOf(card) < 0) {
                root.watchedCards.push(card)
                card.heightChanged.connect(root.layoutCards)
            }
        }
    }
    function remove() {
        root.destroy()
    }

    width: 320 * nodeScale
    height: laneMaxHeight > 0 ? Math.min(laneMaxHeight, headerHeight + laneContentHeight + 16 * nodeScale)
                              : headerHeight + laneContentHeight + 16 * nodeScale
    radius: 4 * nodeScale
    color: XATheme.colors.kanbanSubtasksBackground

    Text {
        objectName: "laneTitle"
        textFormat: Text.PlainText
        x: 12 * root.nodeScale
        width: parent.width - 24 * root.nodeScale
        height: root.headerHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.laneTitle
        font: XATheme.fonts.pickerTitle
        color: XATheme.colors.titleText
    }
    Item {
        id: content
        objectName: "kanbanSwimLaneContent"
        y: root.headerHeight
        width: parent.width
        height: root.laneContentHeight
        onChildrenChanged: root.watchCards()
    }
}
