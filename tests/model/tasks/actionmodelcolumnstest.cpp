/*
 * Compares the lists that describe task and context columns: the task columns from DBSchema must
 * match ActionModel's column numbers and ProjectTemplateFile's list, and the context fields
 * ActionModel offers for writing must exist in the aicontexts table. The functions under test are
 * static, so neither test needs a model or a database. Adding a task column means keeping these
 * places in step.
 */
#include "data/dbschema.h"
#include "data/projecttemplatefile.h"
#include "model/tasks/actionmodel.h"
#include "support/testregistry.h"

#include <QTest>

// The task columns have one source, the schema; the task model's column
// numbers and the context fields a caller may write must name real columns.
class ActionModelColumnsTest : public QObject
{
    Q_OBJECT
private slots:
    void taskColumnsAreTheSchemasAndKeepTheirNumbers();
    void writableContextFieldsAreContextColumns();
};

void ActionModelColumnsTest::taskColumnsAreTheSchemasAndKeepTheirNumbers()
{
    const QStringList columns = DBSchema::taskRecordColumns();
    QCOMPARE(columns.size(), int(ActionModel::TaskColumnCount));
    QStringList distinct = columns;
    // removeDuplicates returns how many entries it dropped and edits its list, hence the copy.
    QCOMPARE(distinct.removeDuplicates(), 0);
    for (const QString &column : columns)
        QVERIFY2(DBSchema::hasColumn(QStringLiteral("aiitems"), column), qPrintable(column));
    QCOMPARE(ProjectTemplateFile::taskColumns(), columns);

    // The numbers other code relies on, and the way back from a name.
    QCOMPARE(ActionModel::getFieldNameFromColumn(ActionModel::UidColumn), QStringLiteral("uid"));
    QCOMPARE(ActionModel::getFieldNameFromColumn(ActionModel::ProjectUidColumn), QStringLiteral("aiprojects_uid"));
    // The count is one past the last column and -1 one before the first; both give an empty name.
    QCOMPARE(ActionModel::getFieldNameFromColumn(ActionModel::TaskColumnCount), QString());
    QCOMPARE(ActionModel::getFieldNameFromColumn(-1), QString());
    for (int column = 0; column < ActionModel::TaskColumnCount; ++column)
        QCOMPARE(ActionModel::getColumnFromFieldName(ActionModel::getFieldNameFromColumn(column)), column);
    QCOMPARE(ActionModel::getColumnFromFieldName(QStringLiteral("created_dt")), -1);
    // Names are matched by case: uid has a column, UID has none.
    QCOMPARE(ActionModel::getColumnFromFieldName(QStringLiteral("UID")), -1);
    QCOMPARE(ActionModel::headerLabels().size(), int(ActionModel::TaskColumnCount));
}

void ActionModelColumnsTest::writableContextFieldsAreContextColumns()
{
    const QStringList fields = ActionModel::contextTextFieldNames();
    // An empty list would let the loop pass without checking anything.
    QVERIFY(!fields.isEmpty());
    for (const QString &field : fields)
        QVERIFY2(DBSchema::hasColumn(QStringLiteral("aicontexts"), field), qPrintable(field));
}

KESTRUNE_TEST(ActionModelColumnsTest)
#include "actionmodelcolumnstest.moc"
