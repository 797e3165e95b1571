/*
 * Builds the whole stage for a task test: empty settings, a fixed clock, a filled database, the
 * QML scene, a model and the view on top of them. setUp() goes through these in order of
 * dependence, and the first failure leaves its reason in m_problem and returns false. Only at the
 * end are the view's signals connected to the public lists, so tests start with empty records. The
 * helpers either go through the view and model or read and write the database directly, which lets
 * a test compare the two sides.
 */
#include "taskstatefixture.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "core/taskviewparameters.h"
#include "model/tasks/undoredoobject.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>

TaskStateFixture::TaskStateFixture() = default;

TaskStateFixture::~TaskStateFixture()
{
    // The view goes first because it was given plain pointers to the model, the engine and the
    // window. The database goes last of the four, since the model was built on its connection.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    // The clock and the settings outlive the fixture, so they are put back here; otherwise the
    // fixed time would carry over into later tests.
    Clock::reset();
    QSettings().clear();
}

bool TaskStateFixture::setUp(const QString &listUID, int style)
{
    QSettings().clear();
    // A moment whose local date differs from its UTC date east of Greenwich.
    m_now = QDateTime(QDate(2026, 3, 14), QTime(23, 10, 5), Qt::UTC).toLocalTime();
    // Fixed before any row or view exists, so that all of them share one moment. At UTC+1 it is
    // 00:10:05 on 15 March locally, while the UTC date is still 14 March.
    Clock::setFixed(m_now);
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    if (!m_database->isValid()) {
        m_problem = m_database->errorText();
        return false;
    }
    // An empty string means success. The additions are made only on top of complete kitchen rows,
    // so a first failure is kept and not overwritten.
    m_problem = KitchenFixture::populate(m_database->db(), m_now);
    if (m_problem.isEmpty())
        m_problem = KitchenFixture::extendForSelection(m_database->db(), m_now);
    if (!m_problem.isEmpty())
        return false;

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    // A missing window gives a null layout too, so the one check below covers both cases. Both
    // pointers lead into the loaded scene and are not owned here.
    m_layout = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
    if (!m_layout) {
        m_problem = QStringLiteral("no container");
        return false;
    }
    TaskViewParameters parameters(listUID);
    parameters.sortOrder = TaskViewParameters::ByName;
    parameters.authenticationLevel = 5;
    // Completed tasks are listed too: reopening starts from their rows.
    parameters.completedflag = TaskViewParameters::OpenAndCompletedTasks;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    // The scene and its panels must be in place before setModel(), because taking the model
    // already builds nodes in them.
    m_view->initSceneView(m_engine.get(), m_window);
    kestrune::test::preloadPanels(m_layout);
    m_view->setReadOnlyMode(false);
    m_view->setCurrentProjectUID(listUID, 0);
    m_view->setModel(m_model.get(), false);
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->setScaleFactor(1.0);
    // Taking the model built the list style's nodes, as the program does.
    if (style == AIActionMapWidget::TaskListStyle && !node(KitchenFixture::kTiles) && listUID == KitchenFixture::kProject) {
        // Only the kitchen project in list style is checked: another list need not contain kTiles,
        // and another style need not have nodes yet.
        m_problem = QStringLiteral("the list was not built");
        return false;
    }

    AIActionMapWidget *view = m_view.get();
    connect(view, &AIActionMapWidget::undoableActionTriggered, this,
            [this](UndoRedoObject *record) { records << record; });
    connect(view, qOverload<const QString &, const QString &>(&AIActionMapWidget::itemCountInListChanged), this,
            [this](const QString &changed, const QString &source) { listCounts << changed + "|" + source; });
    connect(view, &AIActionMapWidget::itemCountForContextUIDChanged, this,
            [this](const QString &uid) { contextCounts << uid; });
    connect(view, &AIActionMapWidget::projectInvalidated, this,
            [this](const QString &uid) { projectsInvalidated << uid; });
    connect(view, &AIActionMapWidget::contextInvalidated, this,
            [this](const QString &uid) { contextsInvalidated << uid; });
    connect(view, &AIActionMapWidget::itemListNeedsReload, this, [this]() { ++listReloads; });
    return true;
}

void TaskStateFixture::showList(const QString &listUID)
{
    TaskViewParameters parameters(listUID);
    parameters.sortOrder = TaskViewParameters::ByName;
    parameters.authenticationLevel = 5;
    parameters.completedflag = TaskViewParameters::OpenAndCompletedTasks;
    auto model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view->setCurrentProjectUID(listUID, 0);
    m_view->setModel(model.get(), false);
    // The old model is destroyed by this assignment, so it has to come after the view has taken
    // the new one. Indexes from the old model are unusable from here on.
    m_model = std::move(model);
}

// Looks through the view's present nodes and returns null when none shows the task. A rebuild can
// replace nodes, so callers should ask again and not keep the pointer.
QQuickItem *TaskStateFixture::node(const QString &uid) const
{
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

QModelIndex TaskStateFixture::index(const QString &uid) const
{
    return m_model->indexForUID(uid, QString());
}

void TaskStateFixture::select(const QString &uid)
{
    m_view->changeSelectionByIndex(QString(), index(uid), 0);
}

void TaskStateFixture::addToSelection(const QString &uid)
{
    m_view->changeSelectionByIndex(QString(), index(uid), Qt::ControlModifier);
}

QString TaskStateFixture::stored(const QString &uid, const QString &column) const
{
    QSqlQuery query(m_database->db());
    // A placeholder can stand for a value but not for a column name, so the name is put into the
    // text. A name the table lacks makes the query fail, which reads as "<no row>".
    query.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(column));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? QStringLiteral("<NULL>") : query.value(0).toString();
}

// Writes past the view and the model: neither learns of the new value until reloadItems() is
// called.
void TaskStateFixture::setStored(const QString &uid, const QString &column, const QVariant &value)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("update aiitems set %1 = ? where uid = ?").arg(column));
    query.addBindValue(value);
    query.addBindValue(uid);
    query.exec();
}

int TaskStateFixture::changeLogRows(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    // -1 tells a failed query apart from a task with no log rows, which gives 0.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

int TaskStateFixture::changeLogRows() const
{
    QSqlQuery query(m_database->db());
    if (!query.exec(QStringLiteral("select count(*) from aisynclog")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString TaskStateFixture::nowStored() const
{
    // With the pinned moment this gives "2026-03-14 23:10:05 +0000". The time is turned back to
    // UTC first, so the result is the same in every time zone.
    return m_now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}
