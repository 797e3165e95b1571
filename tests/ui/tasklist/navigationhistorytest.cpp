/*
 * Walks a controller through several lists and checks its back and forward UIDs, the counters of
 * its view and the lifetime of the history entries. Lists are reached through show(), which
 * reloads the selection and waits for the model, or by emitting the view's own previous and next
 * signals. One test skips the lists and hands made-up UIDs to addToHistory(). Each test, and each
 * row of the table, makes a fresh controller and so starts with an empty history.
 */
#include "model/tasks/actionmodel.h"
#include "model/tasks/historyobject.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace TaskListFixture;

namespace {
const QString kNextStepsNavigationhistory = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kTrash = QStringLiteral("GLOBAL DELETED");

// The lists the table walks through, by one-letter name.
QString listFor(QChar name)
{
    // A letter outside A to D gives an empty UID, so a slip in the table shows up as a failed
    // comparison.
    switch (name.toLatin1()) {
    case 'A':
        return kInbox;
    case 'B':
        return kPlan;
    case 'C':
        return kCompleted;
    case 'D':
        return kTrash;
    default:
        return {};
    }
}

// Keeps the order of the letters: "CB" becomes the completed list followed by the plan. An empty
// string gives an empty list, which is how the rows say that there is no way forward.
QStringList listsFor(const QString &names)
{
    QStringList lists;
    for (const QChar name : names)
        lists.append(listFor(name));
    return lists;
}
} // namespace

// The back and forward history of the shown lists: what each step of the
// browser-like buttons shows, what the view's counters say, and that
// entries leaving both lists are freed.
class NavigationHistoryTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test pairs this with walksBackAndForward() by the _data suffix and runs that test once
    // per row.
    void walksBackAndForward_data();
    void walksBackAndForward();
    void keepsTheLastElevenLists();
    void sameListOrOtherFilterAddsNothing();
    void dateListsAreRecordedAsNextSteps();
    void entriesLeavingTheHistoryAreFreed();

private:
    // Shows the list and waits for its model.
    void show(AIActionDockWidget *controller, const QString &uid);

    Library m_library;
};

void NavigationHistoryTest::init()
{
    QVERIFY(m_library.open().isEmpty());
}

void NavigationHistoryTest::cleanup()
{
    m_library.close();
}

void NavigationHistoryTest::show(AIActionDockWidget *controller, const QString &uid)
{
    // The spy is made before the reload because the model may be announced within the call; a spy
    // made later would miss it and the wait would time out.
    QSignalSpy models(controller, &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(uid, true, 0, 0, 0, QString(), 0);
    // Waits only when nothing has arrived yet. A failure here leaves just this helper: the test is
    // marked failed, but its caller runs on.
    if (models.isEmpty())
        QVERIFY(models.wait(5000));
}

void NavigationHistoryTest::walksBackAndForward_data()
{
    // Steps: a letter shows that list, "<" goes back, ">" goes forward.
    QTest::addColumn<QString>("steps");
    // The back column reads from oldest to newest and ends with the shown list itself. The forward
    // column ends with the list that the next step forward shows: after "ABC<<" it is "CB", so ">"
    // shows B.
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("shown");

    QTest::newRow("three lists") << "ABC"
                                 << "ABC"
                                 << ""
                                 << "C";
    QTest::newRow("back") << "ABC<"
                          << "AB"
                          << "C"
                          << "B";
    QTest::newRow("back twice") << "ABC<<"
                                << "A"
                                << "CB"
                                << "A";
    // The first list stays in the back history because it is the one being shown, so the third
    // step finds nothing to leave.
    QTest::newRow("a third back does nothing") << "ABC<<<"
                                               << "A"
                                               << "CB"
                                               << "A";
    QTest::newRow("forward") << "ABC<<>"
                             << "AB"
                             << "C"
                             << "B";
    QTest::newRow("forward twice") << "ABC<<>>"
                                   << "ABC"
                                   << ""
                                   << "C";
    QTest::newRow("forward at the end does nothing") << "ABC>"
                                                     << "ABC"
                                                     << ""
                                                     << "C";
    // Unlike in a web browser, showing a new list does not clear the way forward. After "ABC<<"
    // the history is A with CB ahead; D is added behind A and CB stays.
    QTest::newRow("a new list keeps the way forward") << "ABC<<D"
                                                      << "AD"
                                                      << "CB"
                                                      << "D";
    // Continues the row before: ">" takes B from the end of CB and puts it behind AD, which gives
    // ADB with C still ahead.
    QTest::newRow("forward after a new list") << "ABC<<D>"
                                              << "ADB"
                                              << "C"
                                              << "B";
}

void NavigationHistoryTest::walksBackAndForward()
{
    QFETCH(QString, steps);
    QFETCH(QString, back);
    QFETCH(QString, forward);
    QFETCH(QString, shown);

    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    for (const QChar step : steps) {
        QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
        if (step == QLatin1Char('<'))
            emit view->reloadPrevFromHistory();
        else if (step == QLatin1Char('>'))
            emit view->reloadNextFromHistory();
        else
            show(controller.get(), listFor(step));
    }
    QCOMPARE(controller->backHistoryUIDs(), listsFor(back));
    QCOMPARE(controller->forwardHistoryUIDs(), listsFor(forward));
    QCOMPARE(controller->currentSelectionUID(), listFor(shown.at(0)));
    // The selection alone could change without a rebuild, so the UID of the model is checked as
    // well.
    QCOMPARE(controller->model()->currentModelUID(), listFor(shown.at(0)));
    // One letter stands for one list, so the length of the text is the expected count.
    QCOMPARE(view->prevHistoryCount(), back.size());
    QCOMPARE(view->nextHistoryCount(), forward.size());
}

void NavigationHistoryTest::keepsTheLastElevenLists()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    QStringList offered;
    for (int i = 0; i < 12; ++i) {
        offered.append(QStringLiteral("P LIST %1").arg(i));
        controller->addToHistory(offered.last(), 0, 0, 0, {}, {}, -1, -1);
        controller->updateHistoryStatus();
    }
    // Twelve UIDs from "P LIST 0" to "P LIST 11" were added. mid(1) leaves out the first, so the
    // oldest entry must go once there are more than eleven.
    QCOMPARE(controller->backHistoryUIDs(), offered.mid(1));
    QCOMPARE(view->prevHistoryCount(), 11);

    // Going back as far as it goes leaves eleven lists forward at most.
    for (int i = 0; i < 12; ++i)
        emit view->reloadPrevFromHistory();
    // Of the twelve steps back only ten can move an entry, since the last of the eleven stays as
    // the shown one. That leaves "P LIST 1" behind and ten lists ahead.
    QCOMPARE(controller->backHistoryUIDs(), QStringList{offered.at(1)});
    QCOMPARE(controller->forwardHistoryUIDs().size(), 10);
}

void NavigationHistoryTest::sameListOrOtherFilterAddsNothing()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    show(controller.get(), kPlan);
    show(controller.get(), kPlan);
    QCOMPARE(controller->backHistoryUIDs(), QStringList{kPlan});

    // Another sort order and another task-type filter on the shown list.
    view->setItemSorting(3);
    controller->reloadWithFilterApplied(true, true);
    view->setAidflag(2);
    controller->reloadWithFilterApplied(true, true);
    QCOMPARE(controller->backHistoryUIDs(), QStringList{kPlan});
    QCOMPARE(view->prevHistoryCount(), 1);
    // Nothing that is no list is recorded.
    controller->addToHistory(QString(), 0, 0, 0, {}, {}, -1, -1);
    // This UID is not empty and starts with INTERNAL like the review lists, yet it must not be
    // recorded.
    controller->addToHistory(QStringLiteral("INTERNAL CONTEXTS"), 0, 0, 0, {}, {}, -1, -1);
    QCOMPARE(controller->backHistoryUIDs(), QStringList{kPlan});
}

void NavigationHistoryTest::dateListsAreRecordedAsNextSteps()
{
    // The value differs from the 5 that the today list selects further down, so the last bar check
    // can tell the preselected entry from a leftover one. It is stored before the controller
    // exists.
    QSettings().setValue(QStringLiteral("reviewPreSelection"), 7);
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    show(controller.get(), QStringLiteral("INTERNAL REVIEW TODAY"));
    QCOMPARE(view->pickerbarSelection(), 5);
    show(controller.get(), kPlan);
    // The today list was shown, but its entry carries the next-steps UID, so going back leads
    // there and not to today.
    QCOMPARE(controller->backHistoryUIDs(), (QStringList{kNextStepsNavigationhistory, kPlan}));

    // Made after the plan is shown, so only the model built by going back can end the wait.
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    emit view->reloadPrevFromHistory();
    if (models.isEmpty())
        QVERIFY(models.wait(5000));
    QCOMPARE(controller->model()->currentModelUID(), kNextStepsNavigationhistory);
    // Next steps opens on the day-bar entry the settings preselect.
    QCOMPARE(view->pickerbarSelection(), 7);
    QCOMPARE(controller->backHistoryUIDs(), QStringList{kNextStepsNavigationhistory});
    QCOMPARE(controller->forwardHistoryUIDs(), QStringList{kPlan});
}

void NavigationHistoryTest::entriesLeavingTheHistoryAreFreed()
{
    auto controller = m_library.makeController();
    AIActionMapWidget *view = controller->actionMapWidget();
    const QStringList lists{kInbox, kPlan, kCompleted, kTrash};
    // A QPointer turns null when its object is deleted, so freed entries can be counted without
    // touching their memory.
    QList<QPointer<HistoryObject>> seen;
    // Collects the entries that are in the history at this moment. If a new entry gets the address
    // of a freed one, the old pointer is null by then and does not match, so the new one is still
    // added.
    const auto note = [&] {
        for (HistoryObject *entry : controller->historyEntries())
            if (!seen.contains(entry))
                seen.append(entry);
    };
    // Neighbouring rounds pick different lists. The walk in every seventh round moves entries
    // between the back and the forward list, so entries are pushed out on both paths.
    for (int i = 0; i < 200; ++i) {
        show(controller.get(), lists.at(i % lists.size()));
        note();
        // Now and then a walk back and forward again.
        if (i % 7 == 0) {
            emit view->reloadPrevFromHistory();
            emit view->reloadPrevFromHistory();
            note();
            emit view->reloadNextFromHistory();
            note();
        }
    }
    // Guards the next check: only when more than 22 entries have been seen does a limit of 22
    // prove that some were freed.
    QVERIFY(seen.size() > 22);
    const int alive = int(std::count_if(seen.cbegin(), seen.cend(),
                                        [](const QPointer<HistoryObject> &p) { return !p.isNull(); }));
    // Eleven entries back and eleven forward are the most that may live at once.
    QVERIFY2(alive <= 22, qPrintable(QString::number(alive)));
    // The survivors must be exactly as many as the controller lists, so no entry lives on outside
    // the history.
    QCOMPARE(alive, controller->historyEntries().size());
}

KESTRUNE_TEST(NavigationHistoryTest)
#include "navigationhistorytest.moc"
