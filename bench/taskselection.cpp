// Selection in the task view on the generated database: select all plus
// the one display pass that follows, over the nodes of the biggest project
// (5,000 tasks) and over 20,000 nodes, and one Down press in a list of
// 20,000 nodes. The nodes are plain items carrying the node properties the
// controller reads and the two functions it calls: the figure is the
// controller's, not the drawing's.

#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QQuickItem>

#include <cstdio>
#include <memory>

// A node as the controller sees it.
class PlainNode : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool isSelected MEMBER m_selected)
public:
    Q_INVOKABLE void select(const QVariant &multi)
    {
        Q_UNUSED(multi)
        m_selected = true;
    }
    Q_INVOKABLE void deselect() { m_selected = false; }

private:
    bool m_selected = false;
};

namespace {

std::unique_ptr<ActionModel> model(const QString &uid, int loadflag, const QDateTime &from = {},
                                   const QDateTime &till = {})
{
    // As the task list builds them: nested, open tasks.
    return std::make_unique<ActionModel>(BenchDatabase::openSharedMainDatabase(), uid, loadflag, QString(), from,
                                         till, 7, 1, 0, QString(), QString(), 0, 5, 1, 7, -1, -1, 1, false,
                                         QString(), -1, QMap<QString, int>(), 0);
}

// One node per row below parent, depth first, as the tree walk makes them.
void addNodes(const ActionModel &m, const QModelIndex &parent, QList<QQuickItem *> &nodes, int limit)
{
    for (int row = 0, rows = m.rowCount(parent); row < rows && nodes.size() < limit; ++row) {
        const QModelIndex index = m.index(row, 0, parent);
        auto *node = new PlainNode;
        node->setProperty("itemUID", index.sibling(row, ActionModel::UidColumn).data());
        node->setProperty("itemProjectUID", index.sibling(row, ActionModel::ProjectUidColumn).data());
        node->setProperty("itemType", index.sibling(row, ActionModel::TypeColumn).data().toString());
        node->setProperty("itemModelIndex", QVariant::fromValue(QPersistentModelIndex(index)));
        node->setHeight(40);
        node->setY(40 * nodes.size());
        nodes.append(node);
        addNodes(m, index, nodes, limit);
    }
}

// A list view over `m` with a root and up to `limit` task nodes.
struct ListScene
{
    ListScene(ActionModel *m, int limit)
    {
        view.setModel(m, false);
        view.setMapStyle(AIActionMapWidget::TaskListStyle, false);
        auto *root = new PlainNode;
        root->setProperty("itemUID", QStringLiteral("INTERNAL SECTION HEADER"));
        root->setProperty("itemType", QStringLiteral("I"));
        nodes.append(root);
        addNodes(*m, QModelIndex(), nodes, limit + 1);
        view.adoptNodeLists(nodes, {}, {});
    }
    ~ListScene() { qDeleteAll(nodes); }

    AIActionMapWidget view;
    QList<QQuickItem *> nodes;
};

void selectAllAndSync(benchmark::State &state, ActionModel *m, int limit)
{
    ListScene scene(m, limit);
    for (auto _ : state) {
        scene.view.selectionModel()->clear();
        scene.view.selectAll();
        scene.view._syncDisplayWithSelectionModel();
    }
    state.counters["nodes"] = scene.nodes.size() - 1;
    state.counters["selected"] = scene.view.getUIDListForSelection().size();
}

void BM_SelectAllBiggestProject(benchmark::State &state)
{
    auto project = model(BenchDatabase::biggestProjectUID(), 0);
    selectAllAndSync(state, project.get(), 1000000);
}
BENCHMARK(BM_SelectAllBiggestProject)->Unit(benchmark::kMillisecond);

// Every open task of the database by review date: a list long enough for
// 20,000 nodes.
std::unique_ptr<ActionModel> longList()
{
    const QDateTime now = QDateTime::currentDateTime();
    return model(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2, now.addYears(-5), now.addYears(5));
}

void BM_SelectAll20000Nodes(benchmark::State &state)
{
    auto list = longList();
    selectAllAndSync(state, list.get(), 20000);
}
BENCHMARK(BM_SelectAll20000Nodes)->Unit(benchmark::kMillisecond);

void BM_DownIn20000Nodes(benchmark::State &state)
{
    auto list = longList();
    ListScene scene(list.get(), 20000);
    // From the middle of the list, one task further on each press.
    scene.view.selectItem(scene.nodes.at(scene.nodes.size() / 2));
    for (auto _ : state)
        scene.view.keysDownPressed();
    state.counters["nodes"] = scene.nodes.size() - 1;
}
BENCHMARK(BM_DownIn20000Nodes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchDatabase::openSharedMainDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "taskselection.moc"
