// Selection in the task view on the generated database: select all plus
// the one display pass that follows, over the nodes of the biggest project
// (5,000 tasks) and over 20,000 nodes, and one Down press in a list of
// 20,000 nodes. The nodes are the controller's own node type without their
// QML: they carry the values the controller reads and the two functions it
// calls, so the figure is the controller's, not the drawing's. A run that
// selects nothing, or whose Down press does not move on, is an error.

#include "benchdatabase.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeitem.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QQuickItem>

#include <cstdio>
#include <memory>

// A node as the controller sees it: the functions its QML gives a node.
class PlainNode : public NodeItem
{
    Q_OBJECT
public:
    Q_INVOKABLE void select(const QVariant &multi)
    {
        Q_UNUSED(multi)
        setIsSelected(true);
    }
    Q_INVOKABLE void deselect() { setIsSelected(false); }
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
        node->setItemUID(index.sibling(row, ActionModel::UidColumn).data().toString());
        node->setItemProjectUID(index.sibling(row, ActionModel::ProjectUidColumn).data().toString());
        node->setItemType(index.sibling(row, ActionModel::TypeColumn).data().toString());
        node->setItemModelIndex(QVariant::fromValue(QPersistentModelIndex(index)));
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
        root->setItemUID(QStringLiteral("INTERNAL SECTION HEADER"));
        root->setItemType(QStringLiteral("I"));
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
    const int nodes = scene.nodes.size() - 1;
    const int selected = scene.view.getUIDListForSelection().size();
    state.counters["nodes"] = nodes;
    state.counters["selected"] = selected;
    if (selected != nodes)
        state.SkipWithError("select all did not select every node");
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
    // From the middle of the list, one task further on each press; back to
    // the middle before the end of the list.
    const int middle = scene.nodes.size() / 2;
    QQuickItem *start = scene.nodes.at(middle);
    scene.view.selectItem(start);
    const QModelIndex first = scene.view.currentIndex();
    int presses = 0;
    for (auto _ : state) {
        scene.view.keysDownPressed();
        if (++presses == middle / 2) {
            state.PauseTiming();
            scene.view.selectItem(start);
            presses = 0;
            state.ResumeTiming();
        }
    }
    state.counters["nodes"] = scene.nodes.size() - 1;
    scene.view.selectItem(start);
    scene.view.keysDownPressed();
    if (!first.isValid() || scene.view.currentIndex() == first)
        state.SkipWithError("the Down key did not move the selection");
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
