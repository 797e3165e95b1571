/*
 * Qt Test cases that edit tasks through ActionModel and check what each edit leaves in the
 * database, in the change log and in the shown tree. Before a test row runs, init freezes the
 * clock and fills a new database; the test then loads a model of one project, attaches signal
 * spies and makes the call under test. Results are read back with direct SQL as well as through
 * model indexes, so a value that is only displayed, or only stored, is noticed. Refused edits are
 * held to the opposite standard: no log row and no altered value. The expected texts and counts
 * depend on the tasks that populateTaskFixture creates.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"
#include "taskmodelharness.h"
#include "taskviewtesting.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using Write = std::function<bool(ActionModel &)>;
// QTest::addColumn and QFETCH pass values through QVariant, so the function type has to be known
// to the meta-type system before it can be a column of a test table.
Q_DECLARE_METATYPE(Write)

class ActionModelEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the slot of the same name plus _data: the latter builds the table,
    // then the test runs once per table row, with init and cleanup around each run. Rows therefore
    // never see each other's writes.
    void setDataWritesEveryColumn_data();
    void setDataWritesEveryColumn();
    void setDataRefuses_data();
    void setDataRefuses();
    void setDataFollowsShownOccurrences();

    void settersWriteOneRowAndOneChange_data();
    void settersWriteOneRowAndOneChange();
    void listSettersWriteEveryTaskInOrder();
    void refusedSettersWriteNothing_data();
    void refusedSettersWriteNothing();

    void reparenting_data();
    void reparenting();
    void reparentingRefusesTheOwnSubtree_data();
    void reparentingRefusesTheOwnSubtree();
    void reparentingByIndex_data();
    void reparentingByIndex();

    void removeRowsTrashesAndTakesOut_data();
    void removeRowsTrashesAndTakesOut();
    void removeRowsRefusesRowsThatAreNotThere_data();
    void removeRowsRefusesRowsThatAreNotThere();
    void moveRowNoDBMovesTheRowWithItsChildren_data();
    void moveRowNoDBMovesTheRowWithItsChildren();

private:
    // Usable only between init and cleanup, because m_database is null outside that span.
    QSqlDatabase db() const { return m_database->db(); }
    // Finds the row by UID and moves to the wanted column in that row. An unknown UID gives an
    // invalid index, since the sibling of an invalid index is invalid too.
    QModelIndex indexOf(ActionModel &model, const QString &uid, int column = 0) const;
    // Reads one column of aiitems by its numeric id, not by UID, so that the row can still be
    // found after a test has changed the UID itself.
    QString storedById(const QString &field, int id) const;
    // P as loaded with its completed tasks and its sub-projects:
    // Mow (T2), T3, Paint (T1) {T1b, T1a}, then the sections of B and of A {C}.
    std::unique_ptr<ActionModel> projectViewOfP() const;

    // Replaced for every test row. Models are locals of the test functions, so they are gone
    // before cleanup drops the database they read from.
    std::unique_ptr<TestDatabase> m_database;
};

void ActionModelEditTest::initTestCase()
{
    // The layout signals carry these two types, and QSignalSpy records arguments as QVariant.
    // Registering them once here lets the re-parenting tests spy on layoutAboutToBeChanged and
    // layoutChanged.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void ActionModelEditTest::init()
{
    // The removal test expects exactly this instant as the deletion time, so changing it means
    // changing the text 2024-03-06 12:00:05 +0000 there as well.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populateTaskFixture(db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ActionModelEditTest::cleanup()
{
    m_database.reset();
    Clock::reset();
}

QModelIndex ActionModelEditTest::indexOf(ActionModel &model, const QString &uid, int column) const
{
    const QModelIndex found = model.indexForUID(uid, QString());
    return found.sibling(found.row(), column);
}

QString ActionModelEditTest::storedById(const QString &field, int id) const
{
    QSqlQuery query(db());
    // A column name cannot be bound as a parameter, so it is joined into the statement; the id is
    // bound. Callers pass names that come from ActionModel::getFieldNameFromColumn.
    query.prepare(QStringLiteral("select ") + field + QStringLiteral(" from aiitems where id=?"));
    query.addBindValue(id);
    // A failed query and a missing row give the same marker. NULL gets a marker of its own below,
    // so that a test can tell it from a stored empty text.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString().trimmed();
}

// ---- setData ----------------------------------------------------------------------

void ActionModelEditTest::setDataWritesEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The last two columns count how often repeatPatternChanged and reviewDateChanged are
    // expected; the row helper defaults both to 0, so an unexpected signal fails the test too.
    QTest::addColumn<int>("patternSignals");
    QTest::addColumn<int>("reviewSignals");

    // 10:00 at an offset of 7200 seconds, two hours, is 08:00 UTC. The value and its expected text
    // differ on purpose, so storing the local time unconverted would fail.
    const QDateTime berlinSpring(QDate(2024, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200);
    const QString springText = QStringLiteral("2024-05-01 08:00:00 +0000");
    // A null shown text means that the model displays what is stored. For that reason the null due
    // date is added without this helper: its stored marker is <NULL> while the display is empty,
    // and a null shown argument would be replaced by the marker.
    auto row = [](int column, const QVariant &value, const QString &stored, int pattern = 0,
                  int review = 0, const QString &shown = QString()) {
        QTest::addRow("%d %s", column, qPrintable(ActionModel::getFieldNameFromColumn(column)))
            << column << value << stored << (shown.isNull() ? stored : shown) << pattern << review;
    };
    row(0, QStringLiteral("Mow the lawn's edge"), QStringLiteral("Mow the lawn's edge"));
    row(1, QStringLiteral("X"), QStringLiteral("X"));
    // This edit changes the UID of the very row under test. It is why the test remembers the
    // numeric id first and looks for the log entry under T2.
    row(2, QStringLiteral("T2-renamed"), QStringLiteral("T2-renamed"));
    row(3, QStringLiteral("Q"), QStringLiteral("Q"));
    row(4, 3, QStringLiteral("3"));
    // Columns 5, 6 and 20 are expected to raise repeatPatternChanged once each, whereas column 15
    // raises reviewDateChanged instead.
    row(5, berlinSpring, springText, 1);
    // The same instant as in the row above, already in UTC, must end up as the same text.
    row(6, berlinSpring.toUTC(), springText, 1);
    row(7, QStringLiteral("2024-03-06 12:00:05 +0000"), QStringLiteral("2024-03-06 12:00:05 +0000"));
    row(8, 3, QStringLiteral("3"));
    row(9, 4, QStringLiteral("4"));
    row(10, 2, QStringLiteral("2"));
    row(11, QStringLiteral("Kim"), QStringLiteral("Kim"));
    row(12, QStringLiteral("1"), QStringLiteral("1"));
    row(13, QStringLiteral("team-7"), QStringLiteral("team-7"));
    row(14, QStringLiteral("it's <b>done</b>"), QStringLiteral("it's <b>done</b>"));
    row(15, berlinSpring, springText, 0, 1);
    row(16, QStringLiteral("5"), QStringLiteral("5"));
    row(17, QStringLiteral(""), QStringLiteral(""));
    row(18, QStringLiteral("https://example.org/?q='a'"), QStringLiteral("https://example.org/?q='a'"));
    row(19, 1, QStringLiteral("1"));
    row(20, QStringLiteral("d01"), QStringLiteral("d01"), 1);
    row(21, 45, QStringLiteral("45"));
    // Column 22 holds the parent. T1 is accepted because it does not lie below T2; setDataRefuses
    // covers a parent taken from the task's own subtree.
    row(22, QStringLiteral("T1"), QStringLiteral("T1"));
    row(23, 2, QStringLiteral("2"));
    row(24, 50, QStringLiteral("50"));
    row(25, QStringLiteral("T1"), QStringLiteral("T1"));
    row(26, springText, springText);
    row(27, QStringLiteral("L1"), QStringLiteral("L1"));
    // A null value stores NULL, which reads as the empty text.
    QTest::addRow("null due date") << 6 << QVariant(QVariant::DateTime) << QStringLiteral("<NULL>")
                                   << QString() << 1 << 0;
}

void ActionModelEditTest::setDataWritesEveryColumn()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, patternSignals);
    QFETCH(int, reviewSignals);

    // Must be read before the edit, while the row can still be found as T2.
    const int id = storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("id"),
                               QStringLiteral("T2"))
                       .toInt();
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    const QModelIndex index = indexOf(*m, QStringLiteral("T2"), column);
    QVERIFY(index.isValid());
    // The spies are attached after loading, so they count only what setData emits.
    QSignalSpy changed(m.model.get(), &ActionModel::dataChanged);
    QSignalSpy pattern(m.model.get(), &ActionModel::repeatPatternChanged);
    QSignalSpy review(m.model.get(), &ActionModel::reviewDateChanged);

    QVERIFY(m->setData(index, value, Qt::EditRole));

    const QString field = ActionModel::getFieldNameFromColumn(column);
    QString actual = storedById(field, id);
    // A server hands numeric columns back with their decimals.
    if (column == ActionModel::DurationColumn)
        actual = QString::number(actual.toDouble());
    QCOMPARE(actual, stored);
    // The index taken before the edit is used again here and in the signal checks. That works only
    // because setData changes the row in place; rebuilding the tree would invalidate it.
    QCOMPARE(index.data().toString(), shown);
    // The change is logged under the UID the row had.
    QCOMPARE(changeLogRows(db(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                           QStringLiteral("T2")),
             1);
    // The total is compared as well as the count for T2, so an additional log row for another task
    // or table is caught.
    QCOMPARE(changeLogRows(db()), 1);
    // Two emissions are expected: the first names the edited cell itself, the second covers a
    // range from column 0 to DurationColumn. Their order matters to the checks below.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), index);
    QCOMPARE(changed.at(1).at(0).toModelIndex().column(), 0);
    QCOMPARE(changed.at(1).at(1).toModelIndex().column(), int(ActionModel::DurationColumn));
    QCOMPARE(pattern.size(), patternSignals);
    QCOMPARE(review.size(), reviewSignals);
}

void ActionModelEditTest::setDataRefuses_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");

    // An invalid QVariant is refused, unlike the null date-time in setDataWritesEveryColumn, which
    // has a type and clears the column.
    QTest::newRow("invalid value") << QStringLiteral("T2") << 0 << QVariant();
    QTest::newRow("section header row") << QStringLiteral("INTERNAL SECTION HEADER") << 0
                                        << QVariant(QStringLiteral("x"));
    // The header row has no column 27, so this case shows that setData copes with a column that
    // the row does not offer.
    QTest::newRow("column a header row lacks") << QStringLiteral("INTERNAL SECTION HEADER") << 27
                                               << QVariant(QStringLiteral("x"));
    QTest::newRow("row of a built-in list") << QStringLiteral("INTERNAL REVIEW TODAY") << 0
                                            << QVariant(QStringLiteral("x"));
    // GHOST is added to the shown tree only. The model has a row to edit, but no record in aiitems
    // can take the write.
    QTest::newRow("shown row without a stored task") << QStringLiteral("GHOST") << 0
                                                     << QVariant(QStringLiteral("x"));
    // T1b1x is a descendant of T1, so accepting it would close a loop of parents.
    QTest::newRow("parent below its own subtree") << QStringLiteral("T1") << 22
                                                  << QVariant(QStringLiteral("T1b1x"));
}

void ActionModelEditTest::setDataRefuses()
{
    QFETCH(QString, uid);
    QFETCH(int, column);
    QFETCH(QVariant, value);

    // The model is built by hand instead of through watchedModel, because rows are put directly
    // under its root item. Watching starts only once the tree is complete.
    auto model = makeModel(db(), QStringLiteral("P"), 0);
    addHeaderRow(model->rootItem(), QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("B"));
    addTaskRow(model->rootItem(), QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("P"));
    addTaskRow(model->rootItem(), QStringLiteral("GHOST"), QStringLiteral("P"));
    WatchedModel m{std::move(model), nullptr};
    watch(m);
    const QModelIndex found = m->indexForUID(uid, QStringLiteral("B"));
    // Built from row and parent so that the column can be any number. The check below is on found,
    // not on index, because one case asks for a column that its row lacks.
    const QModelIndex index = m->index(found.row(), column, found.parent());
    QVERIFY(found.isValid());
    const QString before = index.data().toString();
    QSignalSpy changed(m.model.get(), &ActionModel::dataChanged);

    QVERIFY(!m->setData(index, value, Qt::EditRole));
    // A refusal has to leave the displayed text, the signals, the log and the stored parent of T1
    // untouched. The last check matters most for the subtree case, where T1 is the task being
    // edited.
    QCOMPARE(index.data().toString(), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(changeLogRows(db()), 0);
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("super_uid"),
                         QStringLiteral("T1")),
             QStringLiteral("<NULL>"));
}

void ActionModelEditTest::setDataFollowsShownOccurrences()
{
    // R1 is a repeating task in P, so its own row is loaded into the model in addition to the
    // occurrences added by hand below.
    QVERIFY(TaskBuilder(db(), QStringLiteral("R1"))
                .name(QStringLiteral("Water"))
                .project(QStringLiteral("P"))
                .repeat(QStringLiteral("d01"))
                .insert());
    auto model = makeModel(db(), QStringLiteral("P"), 0);
    // Two shown occurrences of R1 and an instance made from it earlier.
    const QList<QVariant> record = model->loadItemByUID(QStringLiteral("R1"));
    // Each occurrence is a copy of R1's record that differs only in its occurrence date, so it
    // shares the UID R1. Inserting at 0 puts 8 March above 7 March.
    for (const QString &date : {QStringLiteral("2024-03-07 09:00:00 +0000"),
                                QStringLiteral("2024-03-08 09:00:00 +0000")}) {
        QList<QVariant> occurrence = record;
        occurrence[ActionModel::RepeatDtColumn] = date;
        model->rootItem()->insertChild(0, new ActionItem(occurrence, model->rootItem()));
    }
    // The instance has a UID of its own, R1-i, although it also carries an occurrence date. An
    // edit of the template must therefore pass it by.
    ActionItem *instance = addTaskRow(model->rootItem(), QStringLiteral("R1-i"), QStringLiteral("P"));
    instance->setData(ActionModel::RepeatDtColumn, QStringLiteral("2024-03-06 09:00:00 +0000"));
    // Moving the unique_ptr does not move the model, so the instance pointer still refers to an
    // item in the same tree when it is read at the end.
    WatchedModel m{std::move(model), nullptr};
    watch(m);

    // The template's own row is the one without an occurrence date.
    QModelIndex templateRow;
    // Three rows carry the UID R1 now, so looking up by UID alone would not say which one is
    // found; the scan also requires an empty occurrence date.
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex index = m->index(row, ActionModel::NameColumn);
        if (m->data(m->index(row, ActionModel::UidColumn)).toString() == QLatin1String("R1")
            && m->data(m->index(row, ActionModel::RepeatDtColumn)).toString().isEmpty())
            templateRow = index;
    }
    QVERIFY(templateRow.isValid());
    QVERIFY(m->setData(templateRow, QStringLiteral("Water the roses")));

    QStringList names;
    for (int row = 0; row < m->rowCount(); ++row)
        names << m->index(row, 0).data().toString();
    // Three rows take the new name: the template's own row and its two occurrences. The store
    // changes only once, as the single log row below confirms.
    QCOMPARE(names.count(QStringLiteral("Water the roses")), 3);
    QCOMPARE(instance->data(ActionModel::NameColumn).toString(), QStringLiteral("R1-i"));
    QCOMPARE(changeLogRows(db()), 1);
}

// ---- Setters by UID -------------------------------------------------------------------

void ActionModelEditTest::settersWriteOneRowAndOneChange_data()
{
    // Each table row carries the call it tests as a function, so one test body can serve setters
    // with different signatures.
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    // The number of log rows and of model resets the call may cause. A null shown text switches
    // off the check of the displayed value.
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("resets");
    QTest::addColumn<QString>("shown");

    // The functions below capture these locals by copy, because they run after this slot has
    // returned; captured references would dangle.
    const QString t2 = QStringLiteral("T2");
    const QString items = QStringLiteral("aiitems");
    const QDateTime spring(QDate(2024, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200);
    const QString springText = QStringLiteral("2024-05-01 08:00:00 +0000");

    // The date and duration setters expect no model reset, so the displayed value must be
    // refreshed in place. The comment, flag and priority setters expect one reset.
    QTest::newRow("review date, date-time form")
        << Write([=](ActionModel &m) { return m.setReviewDateForUID(spring, t2); }) << items << t2
        << QStringLiteral("review_dt") << springText << 1 << 0 << springText;
    QTest::newRow("review date, invalid date-time")
        << Write([=](ActionModel &m) { return m.setReviewDateForUID(QDateTime(), QStringLiteral("T1")); })
        << items << QStringLiteral("T1") << QStringLiteral("review_dt") << QStringLiteral("<NULL>")
        << 1 << 0 << QString();
    QTest::newRow("start date, invalid date-time")
        << Write([=](ActionModel &m) { return m.setStartDateForUID(QDateTime(), t2); }) << items
        << t2 << QStringLiteral("start_dt") << QStringLiteral("<NULL>") << 1 << 0 << QString();
    QTest::newRow("start date, text")
        << Write([=](ActionModel &m) { return m.setStartDateForUID(springText, t2); }) << items
        << t2 << QStringLiteral("start_dt") << springText << 1 << 0 << QString();
    QTest::newRow("due date, date-time")
        << Write([=](ActionModel &m) { return m.setEndDateForUID(spring, t2); }) << items << t2
        << QStringLiteral("end_dt") << springText << 1 << 0 << QString();
    // A null text clears the date: NULL is stored, just as for an invalid date-time.
    QTest::newRow("due date, empty text")
        << Write([=](ActionModel &m) { return m.setEndDateForUID(QString(), QStringLiteral("T1")); })
        << items << QStringLiteral("T1") << QStringLiteral("end_dt") << QStringLiteral("<NULL>")
        << 1 << 0 << QString();
    QTest::newRow("duration")
        << Write([=](ActionModel &m) { return m.setDurationForUID(QStringLiteral("90"), t2); })
        << items << t2 << QStringLiteral("duration") << QStringLiteral("90") << 1 << 0
        << QStringLiteral("90");
    QTest::newRow("empty duration")
        << Write([=](ActionModel &m) { return m.setDurationForUID(QString(), QStringLiteral("T1a")); })
        << items << QStringLiteral("T1a") << QStringLiteral("duration") << QStringLiteral("<NULL>")
        << 1 << 0 << QString();
    QTest::newRow("comment with a quote")
        << Write([=](ActionModel &m) { return m.setCommentForUID(t2, QStringLiteral("it's")); })
        << items << t2 << QStringLiteral("comment") << QStringLiteral("it's") << 1 << 1
        << QStringLiteral("it's");
    QTest::newRow("flag")
        << Write([=](ActionModel &m) { return m.setFlagForUID(t2, 3); }) << items << t2
        << QStringLiteral("flagged") << QStringLiteral("3") << 1 << 1 << QStringLiteral("3");
    QTest::newRow("priority")
        << Write([=](ActionModel &m) { return m.setPriorityForUID(t2, 2); }) << items << t2
        << QStringLiteral("priority") << QStringLiteral("2") << 1 << 1 << QStringLiteral("2");
    QTest::newRow("value by field name")
        << Write([=](ActionModel &m) {
               return m.setValueForUID(t2, QStringLiteral("location"), QStringLiteral("O'Hare"));
           })
        << items << t2 << QStringLiteral("location") << QStringLiteral("O'Hare") << 1 << 1
        << QStringLiteral("O'Hare");
    // The generic setter converts date-times to UTC text as well, 10:00 at +02:00 to 08:00, but it
    // resets the model once where setReviewDateForUID does not.
    QTest::newRow("value by field name, date-time")
        << Write([=](ActionModel &m) { return m.setValueForUID(t2, QStringLiteral("review_dt"), spring); })
        << items << t2 << QStringLiteral("review_dt") << springText << 1 << 1 << springText;
    // The value is stored, yet neither a log row nor a reset may follow.
    QTest::newRow("share tag, never logged")
        << Write([=](ActionModel &m) { return m.setInformOnProgressForUID(QStringLiteral("team-7"), t2); })
        << items << t2 << QStringLiteral("informonprogress") << QStringLiteral("team-7") << 0 << 0
        << QString();
    // The one case that writes to aiprojects. The table column steers both the read-back and the
    // log lookup to that table.
    QTest::newRow("project title")
        << Write([=](ActionModel &m) {
               return m.setProjectTitleForProjectUID(QStringLiteral("Mum's"), QStringLiteral("P"), true);
           })
        << QStringLiteral("aiprojects") << QStringLiteral("P") << QStringLiteral("name")
        << QStringLiteral("Mum's") << 1 << 1 << QString();
}

void ActionModelEditTest::settersWriteOneRowAndOneChange()
{
    QFETCH(Write, write);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(int, logged);
    QFETCH(int, resets);
    QFETCH(QString, shown);

    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    QVERIFY(write(*m));

    QString actual = storedValue(db(), table, field, uid);
    if (field == QLatin1String("duration") && actual != QLatin1String("<NULL>"))
        actual = QString::number(actual.toDouble());
    QCOMPARE(actual, stored);
    QCOMPARE(changeLogRows(db()), logged);
    // Total and filtered count must agree, which rules out log rows for any other table or UID.
    QCOMPARE(changeLogRows(db(), QStringLiteral("UPDATE"), table, uid), logged);
    QCOMPARE(reset.size(), resets);
    if (!shown.isNull()) {
        // The shown row follows: re-read alone or with the whole tree.
        const int column = ActionModel::getColumnFromFieldName(field);
        // Looked up again after the write, since a reset invalidates indexes taken earlier.
        QString value = indexOf(*m, uid, column).data().toString();
        if (field == QLatin1String("duration"))
            value = QString::number(value.toDouble());
        QCOMPARE(value, shown);
    }
}

void ActionModelEditTest::listSettersWriteEveryTaskInOrder()
{
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    const QString date = QStringLiteral("2024-04-02 07:00:00 +0000");
    // T2 is listed twice on purpose. Duplicates are not merged, so three writes and three log rows
    // in list order are expected.
    QVERIFY(m->setReviewDateForUIDList(date, {QStringLiteral("T2"), QStringLiteral("T3"),
                                              QStringLiteral("T2")}));
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("review_dt"), QStringLiteral("T2")), date);
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("review_dt"), QStringLiteral("T3")), date);
    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("select uid from aisynclog order by id")));
    QStringList logged;
    while (query.next())
        logged << query.value(0).toString();
    // The inner parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(logged, (QStringList{QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T2")}));

    // A null duration clears the column for each listed task, adding two log rows.
    QVERIFY(m->setDurationForUIDList(QString(), {QStringLiteral("T1a"), QStringLiteral("T2")}));
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("duration"), QStringLiteral("T1a")),
             QStringLiteral("<NULL>"));
    // An empty list succeeds without writing anything, so the log stands at 3 + 2 + 0 = 5 rows.
    QVERIFY(m->setReviewDateForUIDList(QDateTime(), QStringList()));
    QCOMPARE(changeLogRows(db()), 5);
    // The lists leave the tree alone; the caller reloads once.
    QCOMPARE(reset.size(), 0);
}

void ActionModelEditTest::refusedSettersWriteNothing_data()
{
    QTest::addColumn<Write>("write");
    // Field names become part of the statement and cannot be bound, so a text that is not a known
    // field must be turned down before it gets there.
    QTest::newRow("unknown field") << Write([](ActionModel &m) {
        return m.setValueForUID(QStringLiteral("T2"), QStringLiteral("name=name; drop table aiitems; --"),
                                QStringLiteral("x"));
    });
    // Known field names count, not the captions shown in the view.
    QTest::newRow("header label as field") << Write([](ActionModel &m) {
        return m.setValueForUID(QStringLiteral("T2"), QStringLiteral("Task"), QStringLiteral("x"));
    });
    QTest::newRow("built-in list") << Write([](ActionModel &m) {
        return m.setReviewDateForUID(QStringLiteral("2024-04-02 07:00:00 +0000"),
                                     QStringLiteral("INTERNAL REVIEW TODAY"));
    });
    // With no task NOPE in the table the setter must report failure instead of an update that
    // touched nothing.
    QTest::newRow("no such task") << Write([](ActionModel &m) {
        return m.setFlagForUID(QStringLiteral("NOPE"), 1);
    });
    QTest::newRow("fixed project title") << Write([](ActionModel &m) {
        return m.setProjectTitleForProjectUID(QStringLiteral("x"), QStringLiteral("GLOBAL INBOX"), false);
    });
}

void ActionModelEditTest::refusedSettersWriteNothing()
{
    QFETCH(Write, write);
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QVERIFY(!write(*m));
    QCOMPARE(changeLogRows(db()), 0);
    // The fixture puts 10 rows into aiitems. The count also shows that the table still exists and
    // that no row was added or dropped; a larger fixture needs a new number here.
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitems")), 10);
}

std::unique_ptr<ActionModel> ActionModelEditTest::projectViewOfP() const
{
    // The returned model is not being watched yet. Callers wrap it in a WatchedModel and call
    // watch, after adding rows of their own where they need them.
    TaskViewParameters params = testView(QStringLiteral("P"));
    params.completedflag = 3;
    params.inPlaceSubfoldersFilter = 1;
    return loadModel(db(), params);
}

// ---- Re-parenting ---------------------------------------------------------------------

void ActionModelEditTest::reparenting_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("disableReload");
    QTest::addColumn<QString>("storedParent");
    QTest::addColumn<QString>("storedProject");
    // Takes effect only in the cases that name a project; the test replaces it with the old tag in
    // the others.
    QTest::addColumn<QString>("storedTag");

    QTest::newRow("under a task") << QStringLiteral("T1") << QString() << false << QStringLiteral("T1")
                                  << QStringLiteral("P") << QStringLiteral("<NULL>");
    QTest::newRow("to the top level") << QString() << QString() << false << QStringLiteral("<NULL>")
                                      << QStringLiteral("P") << QStringLiteral("<NULL>");
    // Moving into S also brings that project's share tag, team-7, so the stale tag of the task
    // must be overwritten.
    QTest::newRow("into a shared project") << QString() << QStringLiteral("S") << false
                                           << QStringLiteral("<NULL>") << QStringLiteral("S")
                                           << QStringLiteral("team-7");
    // The only case with reloading disabled: the write and its log row are still expected, but no
    // reset and no layout signals.
    QTest::newRow("under a task of a shared project") << QStringLiteral("T1") << QStringLiteral("S")
                                                      << true << QStringLiteral("T1")
                                                      << QStringLiteral("S") << QStringLiteral("team-7");
    // A pseudo row has no task behind it, so the task goes to the top level with a NULL parent.
    QTest::newRow("below a pseudo row") << QStringLiteral("INTERNAL REPEATING TASKS") << QString()
                                        << false << QStringLiteral("<NULL>") << QStringLiteral("P")
                                        << QStringLiteral("<NULL>");
}

void ActionModelEditTest::reparenting()
{
    QFETCH(QString, parent);
    QFETCH(QString, project);
    QFETCH(bool, disableReload);
    QFETCH(QString, storedParent);
    QFETCH(QString, storedProject);
    QFETCH(QString, storedTag);

    // T2 starts below T3 with a stale share tag.
    QSqlQuery query(db());
    // Written directly in SQL and before the model is loaded, so it adds no log row and the model
    // sees it. Starting below T3 makes a NULL parent proof of a real change.
    QVERIFY(query.exec(QStringLiteral("update aiitems set super_uid='T3', informonprogress='old'"
                                      " where uid='T2'")));
    // Without a target project the share tag is not touched, so the stale value has to survive the
    // move.
    if (project.isEmpty())
        storedTag = QStringLiteral("old");
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    QSignalSpy about(m.model.get(), &ActionModel::layoutAboutToBeChanged);
    QSignalSpy changed(m.model.get(), &ActionModel::layoutChanged);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);

    QVERIFY(m->setSuperUIDForUID(parent, QStringLiteral("T2"), project, disableReload));

    const QString t2 = QStringLiteral("T2");
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("super_uid"), t2), storedParent);
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), t2), storedProject);
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("informonprogress"), t2), storedTag);
    QCOMPARE(changeLogRows(db(), QStringLiteral("UPDATE"), QStringLiteral("aiitems"), t2), 1);
    QCOMPARE(changeLogRows(db()), 1);
    // One reload means one reset and one pair of layout signals.
    const int expected = disableReload ? 0 : 1;
    QCOMPARE(reset.size(), expected);
    QCOMPARE(about.size(), expected);
    QCOMPARE(changed.size(), expected);
}

void ActionModelEditTest::reparentingRefusesTheOwnSubtree_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("parent");
    QTest::newRow("itself") << QStringLiteral("T1") << QStringLiteral("T1");
    QTest::newRow("its child") << QStringLiteral("T1") << QStringLiteral("T1b");
    QTest::newRow("a descendant three levels down") << QStringLiteral("T1") << QStringLiteral("T1b1x");
    // CA and CB already form a loop in the stored data. The search through the parents has to end
    // there and refuse, not follow the loop forever.
    QTest::newRow("inside a stored cycle") << QStringLiteral("CA") << QStringLiteral("CB");
}

void ActionModelEditTest::reparentingRefusesTheOwnSubtree()
{
    QFETCH(QString, task);
    QFETCH(QString, parent);
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    // Read beforehand because the cases start from different parents; the refused call must leave
    // exactly this value.
    const QString before = storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("super_uid"), task);
    QSignalSpy reset(m.model.get(), &ActionModel::modelReset);
    QVERIFY(!m->setSuperUIDForUID(parent, task, QString(), false));
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("super_uid"), task), before);
    QCOMPARE(changeLogRows(db()), 0);
    QCOMPARE(reset.size(), 0);
}

void ActionModelEditTest::reparentingByIndex_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("storedParent");

    QTest::newRow("onto a task") << QStringLiteral("T3") << QStringLiteral("T2") << true
                                 << QStringLiteral("T3");
    // A section row is no task, so dropping onto it means the top level. T1a starts below T1,
    // hence a stored NULL shows that the write took place.
    QTest::newRow("onto a section row") << QStringLiteral("INTERNAL SECTION HEADER")
                                        << QStringLiteral("T1a") << true << QStringLiteral("<NULL>");
    QTest::newRow("onto nothing") << QString() << QStringLiteral("T1a") << true
                                  << QStringLiteral("<NULL>");
    // T1 is already at the top level, so its expected NULL means unchanged here. The written flag
    // and the log count tell the two meanings apart.
    QTest::newRow("onto its own descendant") << QStringLiteral("T1b") << QStringLiteral("T1") << false
                                             << QStringLiteral("<NULL>");
}

void ActionModelEditTest::reparentingByIndex()
{
    QFETCH(QString, target);
    QFETCH(QString, task);
    QFETCH(bool, written);
    QFETCH(QString, storedParent);

    WatchedModel m{projectViewOfP(), nullptr};
    watch(m);
    const QModelIndex index = target.isEmpty() ? QModelIndex() : m->indexForUID(target, QStringLiteral("B"));
    // Guards the set-up: a target that was not found would give an invalid index and silently
    // repeat the case of dropping onto nothing.
    QCOMPARE(index.isValid(), !target.isEmpty());
    QSignalSpy about(m.model.get(), &ActionModel::layoutAboutToBeChanged);
    QSignalSpy changed(m.model.get(), &ActionModel::layoutChanged);

    QCOMPARE(m->setSuperUIDForUID(index, task, QString()), written);

    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("super_uid"), task), storedParent);
    QCOMPARE(changeLogRows(db()), written ? 1 : 0);
    // Paired, also when the write was refused.
    QCOMPARE(about.size(), 1);
    QCOMPARE(changed.size(), 1);
}

// ---- Rows of the shown tree --------------------------------------------------------------

void ActionModelEditTest::removeRowsTrashesAndTakesOut_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("trashed");
    QTest::addColumn<QStringList>("remaining");

    // Top level of P: an occurrence of R1, Mow (T2), T3, Paint (T1) {T1b, T1a},
    // the sections of B and of A.
    const QString section = QStringLiteral("INTERNAL SECTION HEADER");
    const QString r1 = QStringLiteral("R1"), t1 = QStringLiteral("T1"), t2 = QStringLiteral("T2"),
                  t3 = QStringLiteral("T3");
    // The row of T2 is looked up by UID in the test. With R1 on top the rows are R1 0, T2 1, T3 2,
    // T1 3 and the two sections after them.
    QTest::newRow("one live task") << t2 << 1 << QStringList{t2} << QStringList{r1, t3, t1, section, section};
    // Two rows from T3 on are rows 2 and 3, so T3 and T1 go. T1b and T1a disappear with T1 but are
    // not listed as trashed.
    QTest::newRow("a task and the next with its subtasks") << t3 << 2 << QStringList{t3, t1}
                                                           << QStringList{r1, t2, section, section};
    // A section row has no task, so it leaves the tree without any write; one of the two sections
    // remains.
    QTest::newRow("a section row") << section << 1 << QStringList() << QStringList{r1, t2, t3, t1, section};
    // The occurrence shares its UID with the stored template R1, which is the record that gets the
    // deletion flag.
    QTest::newRow("an occurrence row trashes its template") << r1 << 1 << QStringList{r1}
                                                            << QStringList{t2, t3, t1, section, section};
}

void ActionModelEditTest::removeRowsTrashesAndTakesOut()
{
    QFETCH(QString, first);
    QFETCH(int, count);
    QFETCH(QStringList, trashed);
    QFETCH(QStringList, remaining);

    // R1 belongs to Q, so the view of P does not load it and the occurrence added below is its
    // only row.
    QVERIFY(
        TaskBuilder(db(), QStringLiteral("R1")).project(QStringLiteral("Q")).repeat(QStringLiteral("d01")).insert());
    auto model = projectViewOfP();
    // An occurrence row on top, as the review lists show one.
    QList<QVariant> occurrence = model->loadItemByUID(QStringLiteral("R1"));
    occurrence[ActionModel::RepeatDtColumn] = QStringLiteral("2024-03-07 09:00:00 +0000");
    model->rootItem()->insertChild(0, new ActionItem(occurrence, model->rootItem()));
    WatchedModel m{std::move(model), nullptr};
    watch(m);
    const int row = m->indexForUID(first, QStringLiteral("B")).row();
    QSignalSpy removed(m.model.get(), &ActionModel::rowsRemoved);

    QVERIFY(m->removeRows(row, count, QModelIndex()));

    QCOMPARE(childUIDs(m->rootItem()), remaining);
    // The whole range is reported in one signal, also when two rows go at once.
    QCOMPARE(removed.size(), 1);
    // One log row for each trashed task; neither subtasks nor sections add any.
    QCOMPARE(changeLogRows(db()), trashed.size());
    for (const QString &uid : trashed) {
        QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), uid), QStringLiteral("1"));
        QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("deleted_dt"), uid),
                 QStringLiteral("2024-03-06 12:00:05 +0000"));
    }
    // Subtasks leave the shown tree with their parent but stay live.
    QCOMPARE(storedValue(db(), QStringLiteral("aiitems"), QStringLiteral("deleted_flag"), QStringLiteral("T1a")),
             QStringLiteral("<NULL>"));
}

void ActionModelEditTest::removeRowsRefusesRowsThatAreNotThere_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    // Rows 1 to 3 are asked for, but the last row is 2. The call is all or nothing: rows 1 and 2
    // stay although they exist.
    QTest::newRow("count past the end") << 1 << 3;
    QTest::newRow("no rows") << 0 << 0;
    QTest::newRow("negative row") << -1 << 1;
    QTest::newRow("row past the end") << 3 << 1;
}

void ActionModelEditTest::removeRowsRefusesRowsThatAreNotThere()
{
    QFETCH(int, row);
    QFETCH(int, count);
    WatchedModel m = watchedModel(db(), QStringLiteral("P"), 0);
    // The numbers in the table assume these three top-level rows, so this fails first if the
    // fixture changes.
    QCOMPARE(m->rowCount(), 3);
    QVERIFY(!m->removeRows(row, count, QModelIndex()));
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(changeLogRows(db()), 0);
}

void ActionModelEditTest::moveRowNoDBMovesTheRowWithItsChildren_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("dst");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("order");

    // The destination counts in the old order and names the row in front of which the moved one
    // lands. Moving 4 to 1 puts e before b.
    QTest::newRow("up") << 4 << 1 << true << QStringLiteral("a e b c d");
    // Here b lands in front of e, old row 4, and so ends up at row 3.
    QTest::newRow("down") << 1 << 4 << true << QStringLiteral("a c d b e");
    // A destination equal to the row count, 5, appends the row.
    QTest::newRow("to the end") << 0 << 5 << true << QStringLiteral("b c d e a");
    // Moving a row to its own position reports success, while the equally pointless step to the
    // next position, in front of its own successor, reports false.
    QTest::newRow("onto itself") << 2 << 2 << true << QStringLiteral("a b c d e");
    QTest::newRow("down by one is no move") << 1 << 2 << false << QStringLiteral("a b c d e");
    QTest::newRow("past the end") << 1 << 7 << false << QStringLiteral("a b c d e");
}

void ActionModelEditTest::moveRowNoDBMovesTheRowWithItsChildren()
{
    QFETCH(int, src);
    QFETCH(int, dst);
    QFETCH(bool, moved);
    QFETCH(QString, order);

    QVERIFY(ProjectBuilder(db(), QStringLiteral("M")).insert());
    for (const QString &uid : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e")})
        QVERIFY(TaskBuilder(db(), uid).project(QStringLiteral("M")).insert());
    // Gives b a child, so the test can check that a moved row keeps its subtree.
    QVERIFY(TaskBuilder(db(), QStringLiteral("b1")).project(QStringLiteral("M")).parent(QStringLiteral("b")).insert());
    WatchedModel m = watchedModel(db(), QStringLiteral("M"), 0);

    QCOMPARE(m->moveRowNoDB(QModelIndex(), src, QModelIndex(), dst), moved);
    QCOMPARE(childUIDs(m->rootItem()).join(QLatin1Char(' ')), order);
    // Looked up after the move, because the row number of b depends on the case: for example 2
    // after moving e up, 0 after moving a to the end.
    const QModelIndex b = m->indexForUID(QStringLiteral("b"), QString());
    QCOMPARE(m->rowCount(b), 1);
    QCOMPARE(m->index(0, ActionModel::UidColumn, b).data().toString(), QStringLiteral("b1"));

    // Rows of different parents stay where they are.
    QVERIFY(m->moveRowNoDB(QModelIndex(), 0, b, 0));
    QCOMPARE(childUIDs(m->rootItem()).join(QLatin1Char(' ')), order);
    QCOMPARE(changeLogRows(db()), 0);
    // Reloading brings back the stored order, which shows that the move lived only in the shown
    // tree, as the empty log already suggests.
    m->reloadItems();
    QCOMPARE(childUIDs(m->rootItem()).join(QLatin1Char(' ')), QStringLiteral("a b c d e"));
}

KESTRUNE_TEST(ActionModelEditTest)
#include "actionmodeledittest.moc"
