/*
 * Checks a checkbox control and a pair of flag buttons by loading each into a small white window,
 * grabbing a frame and clicking with the pointer. load() publishes a recorder object to QML under
 * the name "QtHandler", so the calls the flag buttons make end up in a list that the test
 * compares. The checkbox is watched through its clicked signal instead. cleanup() runs after each
 * data row and drops the window, the engine and the recorded calls, so a row sees only its own
 * clicks.
 */
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The task view as the flag buttons see it: records what they call.
class FlagRecorder : public QObject
{
    Q_OBJECT
public:
    // One entry per call, in the order the calls came in, so a comparison checks order as well as
    // content.
    QStringList calls;
    // Q_INVOKABLE makes it callable from QML by name. The bool is formatted as a number, so true
    // is recorded as "important 1" and false as "important 0". The index is not recorded.
    Q_INVOKABLE void setImportantForItem(const QVariant &index, bool important)
    {
        Q_UNUSED(index)
        calls << QStringLiteral("important %1").arg(important);
    }
    Q_INVOKABLE void setUrgentForItem(const QVariant &index, bool urgent)
    {
        Q_UNUSED(index)
        calls << QStringLiteral("urgent %1").arg(urgent);
    }
};

} // namespace

// The completion box and the star and rocket buttons, each in a window of
// its own, clicked with the screen's pointer.
class TaskStateControlsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void checkboxShowsItsStateAndReportsClicks_data();
    void checkboxShowsItsStateAndReportsClicks();
    void flagButtonsShowAndSwitchTheBits_data();
    void flagButtonsShowAndSwitchTheBits();

private:
    QQuickWindow *load(const QByteArray &imports, const QByteArray &body);
    QQuickItem *item(const char *name) const;

    // Declared before m_root, so the objects are destroyed ahead of the engine that made them.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
    // The engine gets only a pointer to it, as a context property, and doesn't own it. It is
    // shared by all rows, so cleanup() has to empty it.
    FlagRecorder m_recorder;
};

void TaskStateControlsScreenTest::initTestCase()
{
    kestrune::test::registerTheme();
}

// The root is released before its engine. Without clearing the calls, the next row would compare
// its clicks against a list that still holds the last row's.
void TaskStateControlsScreenTest::cleanup()
{
    m_root.reset();
    m_engine.reset();
    m_window = nullptr;
    m_recorder.calls.clear();
}

// Returns null if the QML fails to compile, the root is not a window, or the window isn't exposed
// in time. Call it once per row: it replaces the engine before the old root, which cleanup() must
// have released by then.
QQuickWindow *TaskStateControlsScreenTest::load(const QByteArray &imports, const QByteArray &body)
{
    m_engine = std::make_unique<QQmlEngine>();
    kestrune::test::addImportPaths(*m_engine);
    // Set before the component is created, so that the name already resolves while the controls'
    // bindings are first evaluated.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_recorder);
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n" + imports
                          + "\nWindow {\n width: 200; height: 120; visible: true; color: \"white\"\n"
                          + body + "\n}\n",
                      QUrl(QStringLiteral("qrc:/QMLUI/taskstatecontrols.qml")));
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

// Needs a window from load(); the result must be checked for null before use.
QQuickItem *TaskStateControlsScreenTest::item(const char *name) const
{
    return kestrune::test::findItem(m_window->contentItem(), QLatin1String(name));
}

// Type 1 shows "i" and type 2 "d"; type 0 and the unknown 4 show no letter. The completed row has
// type 1 and still expects none, because a ticked box shows its tick in place of the letter.
void TaskStateControlsScreenTest::checkboxShowsItsStateAndReportsClicks_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("aidType");
    QTest::addColumn<QString>("letter");
    QTest::newRow("open action") << false << 0 << QString();
    QTest::newRow("open information") << false << 1 << QStringLiteral("i");
    QTest::newRow("open decision") << false << 2 << QStringLiteral("d");
    QTest::newRow("unknown type") << false << 4 << QString();
    QTest::newRow("completed") << true << 1 << QString();
}

void TaskStateControlsScreenTest::checkboxShowsItsStateAndReportsClicks()
{
    QFETCH(bool, checked);
    QFETCH(int, aidType);
    QFETCH(QString, letter);
    QVERIFY(load("import XAComponents 2.0",
                 "XACheckboxButton { objectName: \"box\"; x: 40; y: 40; width: 36; height: 36; isChecked: "
                     + QByteArray(checked ? "true" : "false") + "; aidType: " + QByteArray::number(aidType) + " }"));
    QQuickItem *box = item("box");
    QVERIFY(box);
    QQuickItem *tick = item("checkboxImage");
    QVERIFY(tick);
    QCOMPARE(tick->isVisible(), checked);
    if (checked) {
        // The program's own picture, at the size the screen asks for.
        QTRY_COMPARE(tick->property("status").toInt(), 1); // Image.Ready
        // Only part of the path is compared, so the picture may move to another folder but must
        // keep this name.
        QVERIFY(tick->property("source").toString().contains(QStringLiteral("ActionCheckboxTaskOn25")));
    }
    QQuickItem *aid = item("checkboxAidLetter");
    QCOMPARE(aid->isVisible(), !letter.isEmpty());
    if (!letter.isEmpty())
        QCOMPARE(aid->property("text").toString(), letter);

    // The row's name becomes part of the picture's name, with hyphens for spaces: "open action"
    // gives xacheckbox-open-action.png.
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("xacheckbox-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    // The frame is drawn; a ticked box or a letter carries ink inside it.
    QVERIFY(kestrune::test::inkShare(frame, QRect(40, 40, 36, 36)) >= kestrune::test::kMinimumInk);

    // The spy must exist before the click, as it counts only what is emitted after it was made.
    // The signal is declared in QML and QQuickItem has no C++ member for it, hence the string
    // form.
    QSignalSpy clicked(box, SIGNAL(clicked()));
    // The middle of the box: 40 + 36 / 2 = 58 both ways. The pointer stays there after the click,
    // which the hover check below relies on.
    QVERIFY(kestrune::test::clickWithPointer(m_window, QPoint(58, 58)));
    QTRY_COMPARE(clicked.count(), 1);
    // Under the pointer the frame lights.
    QTRY_VERIFY(box->property("hovered").toBool());
    // "border.color" is a grouped property, which QObject::property() can't read by its dotted
    // name; QQmlProperty resolves it.
    QCOMPARE(QQmlProperty(item("cellFrame"), QStringLiteral("border.color")).read().value<QColor>(),
             box->property("cellBorderHover").value<QColor>());
}

// Bit 0 of "flagged" is important and bit 1 is urgent, so 3 sets both. A click asks for the
// opposite of the state shown: with 1, the star asks for important 0 and the rocket for urgent 1.
void TaskStateControlsScreenTest::flagButtonsShowAndSwitchTheBits_data()
{
    QTest::addColumn<int>("flagged");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("neither") << 0 << QStringList{QStringLiteral("important 1"), QStringLiteral("urgent 1")};
    QTest::newRow("important") << 1 << QStringList{QStringLiteral("important 0"), QStringLiteral("urgent 1")};
    QTest::newRow("both") << 3 << QStringList{QStringLiteral("important 0"), QStringLiteral("urgent 0")};
}

void TaskStateControlsScreenTest::flagButtonsShowAndSwitchTheBits()
{
    QFETCH(int, flagged);
    QFETCH(QStringList, calls);
    QVERIFY(load("import Map 1.0",
                 "MapExtTaskFlagButtons { objectName: \"flags\"; x: 20; y: 20; itemModelIndex: 1; flagged: "
                     + QByteArray::number(flagged) + " }"));
    QQuickItem *star = item("navBarImportantButton");
    QQuickItem *rocket = item("navBarUrgentButton");
    QVERIFY(star && rocket);
    const QImage frame = kestrune::test::grabFrame(
        m_window, QStringLiteral("flagbuttons-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
    // shownProblem() returns a description of what is wrong, and an empty text means the button
    // passed. The text becomes the failure message.
    for (QQuickItem *button : {star, rocket}) {
        const QString problem = kestrune::test::shownProblem(m_window, frame, button);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // A set bit shows on the button's coloured ground.
    const QPointF starCorner = star->mapToScene(QPointF(2, 2));
    // Two pixels in from the star's corner, to read the ground and not the symbol. With the bit
    // clear this must match the white window within a tolerance of 8; with it set it must differ.
    const QColor ground = frame.pixelColor(starCorner.toPoint());
    QCOMPARE(!kestrune::test::sameColor(ground, Qt::white, 8), (flagged & 1) != 0);

    const QPointF starCentre = star->mapToScene(QPointF(star->width() / 2, star->height() / 2));
    const QPointF rocketCentre = rocket->mapToScene(QPointF(rocket->width() / 2, rocket->height() / 2));
    QVERIFY(kestrune::test::clickWithPointer(m_window, starCentre.toPoint()));
    QVERIFY(kestrune::test::clickWithPointer(m_window, rocketCentre.toPoint()));
    // The star is clicked before the rocket, so the important call has to come first. The
    // comparison polls until both calls have arrived.
    QTRY_COMPARE(m_recorder.calls, calls);
}

// The .moc include below is needed because both Q_OBJECT classes are declared in this source file.
KESTRUNE_TEST(TaskStateControlsScreenTest)
#include "taskstatecontrolsscreentest.moc"
