/*
 * Exercises the tree node of the task list: bounded child access, rows looked up through the
 * parent pointer, bulk insertion and removal, and column data. Passing a parent to the constructor
 * does not list the node there; a separate append or insert call does that, and several tests
 * depend on the two steps being apart. A listed node belongs to its parent, while a removed one is
 * handed back and has to be deleted by the test.
 */
#include "model/tasks/actionitem.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class ActionItemTest : public QObject
{
    Q_OBJECT

private slots:
    void childAccessStaysInsideTheList();
    void rowOfRootIsZeroAndOfRemovedNodeMinusOne();
    void removedChildOutlivesItsOldParent();
    void dataOutsideTheColumnsIsInvalid();
    void insertChildPlacesAtTheRow();
    void rowsFollowBulkInsertAndRemoval();
    void rowOfANodeListedUnderAnotherParentIsFound();
};

namespace {
// Column i holds i as text, so 28 values give the valid columns 0 to 27 and data(3) must read "3".
QList<QVariant> values(int count)
{
    QList<QVariant> list;
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    return list;
}
} // namespace

void ActionItemTest::childAccessStaysInsideTheList()
{
    ActionItem root(values(28), nullptr);
    auto *a = new ActionItem(values(28), &root);
    root.appendChild(a);
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(root.child(0), a);
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(root.child(1), nullptr);
    QCOMPARE(a->parent(), &root);
    QCOMPARE(a->row(), 0);
}

void ActionItemTest::rowOfRootIsZeroAndOfRemovedNodeMinusOne()
{
    ActionItem root(values(28), nullptr);
    QCOMPARE(root.row(), 0);
    auto *a = new ActionItem(values(28), &root);
    auto *b = new ActionItem(values(28), &root);
    root.appendChild(a);
    root.appendChild(b);
    QCOMPARE(b->row(), 1);
    QVERIFY(root.removeChild(a));
    QVERIFY(!root.removeChild(a));
    // The root has let go of the node, so the test has to free it. Declared after root, this
    // pointer deletes the node first.
    std::unique_ptr<ActionItem> owned(a);
    QCOMPARE(a->row(), -1);
    QCOMPARE(a->parent(), &root); // the parent pointer is left alone
    QCOMPARE(b->row(), 0);
}

void ActionItemTest::removedChildOutlivesItsOldParent()
{
    auto root = std::make_unique<ActionItem>(values(28), nullptr);
    auto *a = new ActionItem(values(28), root.get());
    auto *grandchild = new ActionItem(values(28), a);
    a->appendChild(grandchild);
    root->appendChild(a);
    QVERIFY(root->removeChild(a));
    // Destroying the root here shows that removal ended its ownership. The parent pointer of a was
    // left alone and dangles from now on, so the checks below must not call row() or parent().
    root.reset();
    // Still usable: the old parent did not destroy it.
    std::unique_ptr<ActionItem> owned(a);
    QCOMPARE(a->childCount(), 1);
    QCOMPARE(a->child(0)->data(3).toString(), QStringLiteral("3"));
}

void ActionItemTest::dataOutsideTheColumnsIsInvalid()
{
    ActionItem header(values(27), nullptr);
    QCOMPARE(header.columnCount(), 27);
    // With 27 values the last valid column is 26. Writing to column 27 must fail too, without
    // growing the list.
    QVERIFY(!header.data(27).isValid());
    QVERIFY(!header.data(-1).isValid());
    QVERIFY(header.setData(26, QStringLiteral("x")));
    QCOMPARE(header.data(26).toString(), QStringLiteral("x"));
    QVERIFY(!header.setData(27, QStringLiteral("y")));
    QCOMPARE(header.columnCount(), 27);
}

void ActionItemTest::insertChildPlacesAtTheRow()
{
    ActionItem root(values(28), nullptr);
    auto *a = new ActionItem(values(28), &root);
    auto *b = new ActionItem(values(28), &root);
    auto *c = new ActionItem(values(28), &root);
    root.appendChild(a);
    root.appendChild(c);
    root.insertChild(1, b);
    QCOMPARE(b->row(), 1);
    QCOMPARE(c->row(), 2);
}

void ActionItemTest::rowsFollowBulkInsertAndRemoval()
{
    ActionItem root(values(28), nullptr);
    QVector<ActionItem *> nodes;
    for (int i = 0; i < 6; ++i)
        nodes << new ActionItem(values(28), &root);
    root.appendChild(nodes[0]);
    root.appendChild(nodes[1]);
    root.insertChildren(1, {nodes[2], nodes[3]});
    // The list is 0, 2, 3, 1 at this point, so row 99 lies past its end and the node lands at the
    // end, in row 4.
    root.insertChildren(99, {nodes[4]});
    root.insertChildren(0, {nodes[5]});
    // 5, 0, 2, 3, 1, 4
    const QVector<ActionItem *> order{nodes[5], nodes[0], nodes[2], nodes[3], nodes[1], nodes[4]};
    for (int row = 0; row < order.size(); ++row) {
        QCOMPARE(root.child(row), order[row]);
        QCOMPARE(order[row]->row(), row);
    }
    // These nodes sit in rows 1 and 3, which are not adjacent, so the remaining nodes move up by
    // different amounts: node 2 from row 2 to 1, node 4 from row 5 to 3.
    root.removeChildren({nodes[0], nodes[3]});
    const QVector<ActionItem *> left{nodes[5], nodes[2], nodes[1], nodes[4]};
    QCOMPARE(root.childCount(), left.size());
    for (int row = 0; row < left.size(); ++row)
        QCOMPARE(left[row]->row(), row);
    QCOMPARE(nodes[0]->row(), -1);
    QCOMPARE(nodes[3]->row(), -1);
    delete nodes[0];
    delete nodes[3];
}

void ActionItemTest::rowOfANodeListedUnderAnotherParentIsFound()
{
    // A node made for one parent and listed under another answers for the
    // parent it names.
    ActionItem root(values(28), nullptr);
    auto *first = new ActionItem(values(28), &root);
    auto *other = new ActionItem(values(28), &root);
    root.appendChild(first);
    root.appendChild(other);
    // The node names root as its parent but is listed under other. Its row is looked up in root's
    // list, where it is missing, hence -1.
    auto *child = new ActionItem(values(28), &root);
    other->appendChild(child);
    QCOMPARE(child->row(), -1);
    // Inserting after rows were already asked for checks that earlier answers do not go stale:
    // first moves from 0 to 1, other from 1 to 2.
    root.insertChild(0, new ActionItem(values(28), &root));
    QCOMPARE(first->row(), 1);
    QCOMPARE(other->row(), 2);
}

KESTRUNE_TEST(ActionItemTest)
#include "actionitemtest.moc"
