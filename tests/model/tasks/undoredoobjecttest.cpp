/*
 * Checks the record that describes one undoable change: its values come back as given, each setter
 * replaces its value, and its QObject parent decides how long it lives. The first test covers a
 * single completion and a drop of several tasks; the second deletes the parent and looks for the
 * record.
 */
#include "model/tasks/undoredoobject.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QPointer>
#include <QTest>

class UndoRedoObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsOfTheViews();
    void recordLivesAsLongAsItsProducer();
};

void UndoRedoObjectTest::recordsOfTheViews()
{
    // A completion: no value before, the completion time after.
    const QDateTime completed(QDate(2024, 3, 6), QTime(12, 0), Qt::UTC);
    // On the stack and without a parent, so nothing else will delete it.
    UndoRedoObject completion(UndoRedoObject::CompleteOrReopen, QStringLiteral("T"),
                              QStringLiteral("completed_dt"), QString(), completed, nullptr,
                              QVariant());
    // Compared with the bare number, so renumbering the enum fails here.
    QCOMPARE(completion.actionType(), 5);
    QCOMPARE(completion.oldValue().toString(), QString());
    QCOMPARE(completion.newValue().toDateTime(), completed);
    QVERIFY(!completion.extraValue().isValid());

    // A drop of three tasks: three aligned lists, the parent argument before
    // the extra value.
    const QStringList formerParents{QString(), QStringLiteral("A"), QStringLiteral("B")};
    // Entries with the same index belong together: t2 moves from A to X, and t1 had no parent
    // before.
    const QStringList moved{QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")};
    const QStringList newParents{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X")};
    QObject view;
    // On the heap because view owns it and deletes it when the test function ends.
    auto *drop = new UndoRedoObject(UndoRedoObject::NewParentsOfDrop, QStringLiteral("X"),
                                    QStringLiteral("super_uid"), formerParents, moved, &view,
                                    newParents);
    QCOMPARE(drop->parent(), &view);
    QCOMPARE(drop->oldValue().toStringList(), formerParents);
    QCOMPARE(drop->newValue().toStringList(), moved);
    QCOMPARE(drop->extraValue().toStringList(), newParents);

    // The same object is turned from a drop into a single move, so a value left over from the
    // lists would show below.
    drop->setActionType(UndoRedoObject::NewParent);
    drop->setItemUID(QStringLiteral("t1"));
    drop->setChangedField(QStringLiteral("super_uid"));
    drop->setOldValue(QString());
    drop->setNewValue(QStringLiteral("X"));
    drop->setExtraValue(QVariant());
    QCOMPARE(drop->actionType(), 8);
    QCOMPARE(drop->itemUID(), QStringLiteral("t1"));
    QCOMPARE(drop->newValue().toString(), QStringLiteral("X"));
    QVERIFY(!drop->extraValue().isValid());
}

void UndoRedoObjectTest::recordLivesAsLongAsItsProducer()
{
    auto *view = new QObject;
    // QPointer turns null when its object is destroyed, so it can be asked after the delete, when
    // a raw pointer would dangle.
    QPointer<UndoRedoObject> record(new UndoRedoObject(3, QStringLiteral("T"), QStringLiteral("deleted_flag"),
                                                       QStringLiteral("0"), QStringLiteral("1"), view,
                                                       QVariant()));
    QVERIFY(!record.isNull());
    delete view;
    QVERIFY(record.isNull());
}

KESTRUNE_TEST(UndoRedoObjectTest)
#include "undoredoobjecttest.moc"
