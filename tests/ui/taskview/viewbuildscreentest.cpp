/*
 * Runs the snapshot program as a separate process on a seeded SQLite file and checks the picture
 * and the JSON description it writes. Each data row gives the program's view arguments and the
 * node count to expect; snapshots() first compares the description's structure and positions, then
 * uses its window coordinates to probe pixels in the picture. The database made in initTestCase()
 * has to stay in place until the last row, since the program opens it by path.
 */
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

namespace {

// The colour looked for along the connectors. The probes allow a tolerance of 24, which leaves
// room for smoothed edges.
const QColor kConnector(0x44, 0x44, 0x44);

// Gives the first node with that title, or an empty object. Reading x or y from an empty object
// yields 0, so a node that may be absent has to be tested with isEmpty().
QJsonObject nodeTitled(const QJsonArray &nodes, const QString &title)
{
    for (const QJsonValue &value : nodes)
        if (value.toObject().value(QStringLiteral("title")).toString() == title)
            return value.toObject();
    return {};
}

QRect windowRect(const QJsonObject &entry)
{
    // Rounds outwards, so the result covers the whole item: x 10.4 with width 5.2 ends at 15.6 and
    // becomes 10 with width 6.
    const QJsonObject r = entry.value(QStringLiteral("window")).toObject();
    return QRectF(r.value(QStringLiteral("x")).toDouble(), r.value(QStringLiteral("y")).toDouble(),
                  r.value(QStringLiteral("width")).toDouble(), r.value(QStringLiteral("height")).toDouble())
        .toAlignedRect();
}

} // namespace

// The snapshot program on the kitchen project: the scenes of the list, the
// tree, the mind map and the work-breakdown structure as drawn on a screen,
// checked through the description the program writes with each picture.
class ViewBuildScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void snapshots_data();
    void snapshots();

private:
    std::unique_ptr<TestDatabase> m_database;
};

void ViewBuildScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema);
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The program is given a file path, which a server database does not have. A skip in this slot
    // skips the data rows as well.
    if (m_database->isPostgres())
        QSKIP("the snapshot program opens SQLite files");
    const QString error = populate(m_database->db(), QDateTime::currentDateTime());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ViewBuildScreenTest::cleanupTestCase()
{
    m_database.reset();
}

void ViewBuildScreenTest::snapshots_data()
{
    QTest::addColumn<QString>("name");
    // The arguments must begin with --view-style and its number: snapshots() reads the style from
    // position 1. Further options go behind.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("nodes");

    // The root and the five live tasks of the project.
    QTest::newRow("list") << "taskview-list" << QStringList{"--view-style", "2", "--flat"} << 6;
    QTest::newRow("tree") << "taskview-tree" << QStringList{"--view-style", "2"} << 6;
    // Collapsing "Order cabinets" takes its two descendants out of the scene: 6 − 2 = 4 nodes, the
    // collapsed task itself included.
    QTest::newRow("tree collapsed") << "taskview-tree-collapsed"
                                    << QStringList{"--view-style", "2", "--collapse", kCabinets} << 4;
    QTest::newRow("mind map") << "taskview-mindmap" << QStringList{"--view-style", "0"} << 6;
    QTest::newRow("wbs") << "taskview-wbs" << QStringList{"--view-style", "1"} << 6;
}

void ViewBuildScreenTest::snapshots()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, nodes);

    const QString png = kestrune::test::screenshotPath(name + QStringLiteral(".png"));
    const QString json = kestrune::test::screenshotPath(name + QStringLiteral(".json"));
    // Files left by an earlier run would otherwise be read and checked if the program wrote
    // nothing this time.
    QFile::remove(png);
    QFile::remove(json);
    QProcess program;
    // Passes the program's error output on to the test's own, where it can be read when a run
    // fails.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KESTRUNE_SNAPSHOT_TOOL),
                  QStringList{"--database", m_database->filePath(), "--list", kProject, "--size", "1600x1000",
                              "--png", png, "--json", json}
                      + arguments);
    // False both when the program does not start and when it takes longer than two minutes.
    QVERIFY(program.waitForFinished(120000));
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QFile file(json);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Unreadable JSON gives an empty object; the node count then reads 0 and fails below.
    const QJsonObject scene = QJsonDocument::fromJson(file.readAll()).object();
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    const QJsonArray shown = scene.value(QStringLiteral("nodes")).toArray();
    const QJsonArray connectors = scene.value(QStringLiteral("connectors")).toArray();
    QCOMPARE(scene.value(QStringLiteral("nodeCount")).toInt(), nodes);
    QCOMPARE(shown.size(), nodes);
    QCOMPARE(scene.value(QStringLiteral("rootNodeUID")).toString(), kProject);
    // The count above is at least 4, so there is a first entry; the description lists the root
    // first.
    const QJsonObject root = shown.first().toObject();
    QCOMPARE(root.value(QStringLiteral("title")).toString(), QStringLiteral("Kitchen renovation"));

    const QJsonObject cabinets = nodeTitled(shown, QStringLiteral("Order cabinets"));
    const QJsonObject measure = nodeTitled(shown, QStringLiteral("Measure walls"));
    const QJsonObject laser = nodeTitled(shown, QStringLiteral("Buy laser meter"));
    const QJsonObject tiles = nodeTitled(shown, QStringLiteral("Choose tiles"));
    const auto x = [](const QJsonObject &node) { return node.value(QStringLiteral("x")).toInt(); };
    const auto y = [](const QJsonObject &node) { return node.value(QStringLiteral("y")).toInt(); };
    const int style = arguments.at(1).toInt();
    const bool collapsed = arguments.contains(QStringLiteral("--collapse"));

    if (style == 2) {
        QVERIFY(!root.value(QStringLiteral("visible")).toBool());
        QVERIFY(connectors.isEmpty());
        QVERIFY(!tiles.isEmpty() && !cabinets.isEmpty());
        // The indent is compared with 18 on its own, and the distances between levels again below,
        // so a right setting with wrong positions still fails.
        const int indent = scene.value(QStringLiteral("treeItemSpacingX")).toInt();
        QCOMPARE(indent, 18);
        if (arguments.contains(QStringLiteral("--flat"))) {
            // Every row one level under the invisible root.
            for (const char *title : {"Order cabinets", "Measure walls", "Buy laser meter", "Choose tiles"})
                QCOMPARE(x(nodeTitled(shown, QLatin1String(title))), x(cabinets));
        } else if (collapsed) {
            QVERIFY(measure.isEmpty());
            QVERIFY(laser.isEmpty());
            QVERIFY(cabinets.value(QStringLiteral("collapsed")).toBool());
        } else {
            // One indent per level: "Measure walls" lies 18 right of its parent and "Buy laser
            // meter" another 18, on levels 2 and 3 with the root as 0.
            QCOMPARE(x(measure) - x(cabinets), 18);
            QCOMPARE(x(laser) - x(measure), 18);
            QCOMPARE(measure.value(QStringLiteral("level")).toInt(), 2);
            QCOMPARE(laser.value(QStringLiteral("level")).toInt(), 3);
        }
        // The rows stack down the list inside the window.
        QVERIFY(y(tiles) > y(root));
        const QRect frame(QPoint(0, 0), picture.size());
        for (const QJsonValue &value : shown) {
            // The root is in the list but not drawn in this style, so its rectangle says nothing
            // about the picture.
            if (!value.toObject().value(QStringLiteral("visible")).toBool())
                continue;
            QVERIFY2(frame.contains(windowRect(value.toObject())),
                     qPrintable(value.toObject().value(QStringLiteral("title")).toString()));
        }
    } else {
        QVERIFY(root.value(QStringLiteral("visible")).toBool());
        // One connector per node below the root.
        QCOMPARE(connectors.size(), nodes - 1);
        // The connector colour where a connector runs, the background beside it.
        int probed = 0;
        for (const QJsonValue &value : connectors) {
            for (const QJsonValue &segmentValue : value.toObject().value(QStringLiteral("windowSegments")).toArray()) {
                const QJsonArray s = segmentValue.toArray();
                const QLineF segment(s.at(0).toDouble(), s.at(1).toDouble(), s.at(2).toDouble(), s.at(3).toDouble());
                // The middle of a very short segment lies close to a bend or a node, so the pixels
                // around it would prove little.
                if (segment.length() < 8)
                    continue;
                // A one-pixel line falls on either side of its exact middle.
                const QPoint middle = segment.center().toPoint();
                // Starts with the exact middle, so a failure can report a colour, then takes any
                // matching neighbour. A line at 100.5 rounds to 101 but may be drawn at 100; the
                // square of three by three pixels covers both.
                QColor found = picture.pixelColor(middle);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (picture.rect().contains(middle + QPoint(dx, dy))
                            && kestrune::test::sameColor(picture.pixelColor(middle + QPoint(dx, dy)), kConnector, 24))
                            found = picture.pixelColor(middle + QPoint(dx, dy));
                QVERIFY2(kestrune::test::sameColor(found, kConnector, 24),
                         qPrintable(name + QStringLiteral(" at ") + QString::number(middle.x()) + QLatin1Char(',')
                                    + QString::number(middle.y()) + QLatin1Char(' ')
                                    + kestrune::test::colorText(found)));
                ++probed;
            }
        }
        // Without this the loop would also pass if no segment were long enough to be probed.
        QVERIFY(probed > 0);
        // The background at the far bottom right of the scroll view.
        const QJsonObject view = scene.value(QStringLiteral("scrollView")).toObject();
        // Twenty pixels in from the right and bottom edges. If this spot had the connector colour
        // too, the probes above would prove nothing.
        const QPoint corner(int(view.value(QStringLiteral("x")).toDouble() + view.value(QStringLiteral("width")).toDouble()) - 20,
                            int(view.value(QStringLiteral("y")).toDouble() + view.value(QStringLiteral("height")).toDouble()) - 20);
        QVERIFY(!kestrune::test::sameColor(picture.pixelColor(corner), kConnector, 24));
        if (style == 0) {
            // The three-level chain runs to the right, level by level.
            QVERIFY(x(measure) > x(cabinets));
            QVERIFY(x(laser) > x(measure));
            // A parent sits level with its first child, so the chain keeps one y.
            QCOMPARE(y(measure), y(cabinets));
        } else {
            // The top-level tasks stand side by side as columns under the root.
            QList<int> columns;
            for (const QJsonValue &value : shown)
                if (value.toObject().value(QStringLiteral("level")).toInt() == 1)
                    columns << x(value.toObject());
            QCOMPARE(columns.size(), 3); // Order cabinets, Choose tiles, Book electrician
            // The first column holds the three-level chain, so this step is wider than the one
            // after a column of a single leaf.
            const int step = columns.at(1) - columns.at(0);
            QVERIFY(step > 0);
            // A column starts right of the widest node of the one before.
            const int width = cabinets.value(QStringLiteral("width")).toInt();
            for (int i = 1; i < columns.size(); ++i)
                QVERIFY(columns.at(i) - columns.at(i - 1) > width);
            // The widest reach of the first column is its deepest node: the indent of "Buy laser
            // meter" plus a node's width. The next column must start beyond that, not just beyond
            // the top node.
            QVERIFY(columns.at(1) - columns.at(0) > x(laser) - x(cabinets) + width);
            QCOMPARE(columns.first(), 12);
            QVERIFY(y(cabinets) > y(root));
            QCOMPARE(y(tiles), y(cabinets));
            // A subtask is indented but stays inside its parent's column.
            QVERIFY(x(measure) > x(cabinets) && x(measure) < x(cabinets) + step);
            // The root stands over the middle of its columns.
            const int rootMiddle = x(root) + root.value(QStringLiteral("width")).toInt() / 2;
            // The last start plus the first step is a rough right end for the last column. As the
            // first column is the wider one, this reaches too far, hence the tolerance of a whole
            // step.
            QVERIFY(qAbs(rootMiddle - (columns.first() + columns.last() + step) / 2) <= step);
        }
    }

    // The scene draws: ink beside the background where the scene lies (the
    // rows of the list, the connectors of the maps).
    QRect area;
    if (style == 2) {
        for (const QJsonValue &value : shown)
            if (value.toObject().value(QStringLiteral("visible")).toBool())
                area |= windowRect(value.toObject());
    } else {
        for (const QJsonValue &value : connectors)
            for (const QJsonValue &segmentValue : value.toObject().value(QStringLiteral("windowSegments")).toArray()) {
                // A segment may run up or left, which gives a negative size until it is
                // normalized. The margin of 2 gives a flat line an area: 40 × 0 becomes 44 × 4.
                const QJsonArray s = segmentValue.toArray();
                area |= QRectF(QPointF(s.at(0).toDouble(), s.at(1).toDouble()),
                               QPointF(s.at(2).toDouble(), s.at(3).toDouble()))
                            .normalized()
                            .toAlignedRect()
                            .adjusted(-2, -2, 2, 2);
            }
    }
    // Connectors may run past the edge of the picture, where there are no pixels to count.
    area = area.intersected(picture.rect());
    QVERIFY(!area.isEmpty());
    const double ink = kestrune::test::inkShare(picture, area);
    // One pixel in a thousand is enough, since thin connectors fill little of the area they span:
    // 500 pixels in an area of 1000 × 500.
    QVERIFY2(ink >= 0.001, qPrintable(QString::number(ink)));
}

// The moc output follows the class for the same reason as in any source file that defines a
// Q_OBJECT class itself.
KESTRUNE_TEST(ViewBuildScreenTest)
#include "viewbuildscreentest.moc"
