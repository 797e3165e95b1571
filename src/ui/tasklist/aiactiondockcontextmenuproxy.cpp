/*
 * Builds the context menu of a task list and turns the chosen entries into model edits or signals.
 * createContextMenuForIndex() stores the clicked index, the model and the selection model in
 * members, and the slots read them later, when an entry is chosen. Field changes other than the
 * flag go through selectionSetFieldToValue(), which writes to each selected row. Review dates, new
 * tasks, deletion and attachments are requested by signal and left to the receiver. Submenu
 * entries carry their value in the action itself, so a slot never has to parse a translated label.
 */
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"

#include "app/xahelper.h"
#include "app/xatheme.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"

#include <QAction>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace {

// The wait in milliseconds between choosing an add entry and the signal that asks for the new
// task.
constexpr int kAddDelayMs = 10;

// The minutes are text because durationSelected() reads the action's data as a string and passes
// that string on to the model and the signal.
struct DurationEntry
{
    const char *text;
    const char *minutes;
};

// The context named in each entry must stay the class name, or tr() in addDurationMenu() finds no
// translation. Days are full days of 24 hours: 1 day is 24 * 60 = 1440 minutes and 1 week is 7 *
// 1440 = 10080.
const DurationEntry kDurations[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 min"), "10"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "15 min"), "15"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20 min"), "20"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30 min"), "30"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "45 min"), "45"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 hour"), "60"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1.5 hours"), "90"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 hours"), "120"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 hours"), "180"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "4 hours"), "240"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "6 hours"), "360"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 day"), "1440"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 days"), "2880"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 days"), "4320"},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 week"), "10080"},
};

// The percent is what gets written; the number inside the text is for display and must be kept
// equal to it by hand.
struct ProgressEntry
{
    const char *text;
    int percent;
};

const ProgressEntry kProgress[] = {
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "00% - Not started"), 0},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05% - Started"), 5},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10% - Ongoing"), 10},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20% - Ongoing"), 20},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30% - Ongoing"), 30},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "40% - Ongoing"), 40},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "50% - Half done"), 50},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "60% - Ongoing"), 60},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "70% - Ongoing"), 70},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "80% - Ongoing"), 80},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "90% - Nearly completed"), 90},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "95% - Finishing"), 95},
    {QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "100% - Completed"), 100},
};

// The position in this table is the value stored in the task's "consulted" field and also the
// index of the theme's marker colour. Reordering the names would relabel colours already saved,
// and addColorMenu() reads exactly ten entries.
const char *const kColors[] = {
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "None"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Yellow"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Red"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Brown"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Green"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Blue"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Pink"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Magenta"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Light Grey"),
    QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "Dark Grey"),
};

QString shortDate(const QDateTime &when)
{
    return QLocale().toString(when.date(), QLocale::ShortFormat);
}

// The one or many form of a "+%1 Day - %2" label, %1 two digits.
QString stepLabel(const char *one, const char *many, int k, const QString &shown)
{
    const char *source = k == 1 ? one : many;
    // For k = 3 the first arg() turns "+%1 Days - %2" into "+03 Days - %2", and the second puts
    // the date in.
    return AIActionDockContextMenuProxy::tr(source)
        .arg(k, 2, 10, QLatin1Char('0'))
        .arg(shown);
}

} // namespace

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

void AIActionDockContextMenuProxy::setModel(ActionModel *model)
{
    m_model = model;
}

ActionModel *AIActionDockContextMenuProxy::model() const
{
    return m_model;
}

// Null asks for a selection model of the proxy's own. It is built on m_model, so the model has to
// be set before this call.
void AIActionDockContextMenuProxy::setSelectionModel(QItemSelectionModel *selectionModel)
{
    if (selectionModel) {
        adoptSelectionModel(selectionModel);
        return;
    }
    auto *own = new QItemSelectionModel(m_model, this);
    // Adopting comes before the member is updated, because adoptSelectionModel() looks at
    // m_ownSelectionModel to find the previous one to delete.
    adoptSelectionModel(own);
    m_ownSelectionModel = own;
}

// Only the selection model made by setSelectionModel() is deleted when another replaces it; one
// passed in from outside stays with its owner. deleteLater() keeps the old one alive until control
// is back in the event loop.
void AIActionDockContextMenuProxy::adoptSelectionModel(QItemSelectionModel *selectionModel)
{
    if (m_ownSelectionModel && m_ownSelectionModel != selectionModel)
        m_ownSelectionModel->deleteLater();
    m_selectionModel = selectionModel;
}

QItemSelectionModel *AIActionDockContextMenuProxy::selectionModel() const
{
    return m_selectionModel;
}

int AIActionDockContextMenuProxy::selectionCount() const
{
    return selectionCount(m_selectionModel);
}

// A row counts only when all its columns are selected, which is how selectedRows() works; a null
// selection counts as 0.
int AIActionDockContextMenuProxy::selectionCount(QItemSelectionModel *selectionModel) const
{
    return selectionModel ? selectionModel->selectedRows(0).size() : 0;
}

QModelIndex AIActionDockContextMenuProxy::currentIndex() const
{
    return m_target;
}

// Fails for a click on the background, and the menu then leaves out the entries that need a row.
bool AIActionDockContextMenuProxy::targetIsValid() const
{
    return m_target.row() >= 0 && m_target.column() >= 0 && m_target.model();
}

// Stricter than targetIsValid(): the index must also carry an internal pointer. Going to the
// project and converting to one depend on this.
bool AIActionDockContextMenuProxy::targetHasItem() const
{
    return m_target.isValid() && m_target.internalPointer();
}

// Reads another column of the clicked row. Without a target the result is an invalid variant,
// which callers see as 0 from toInt() or as an empty string.
QVariant AIActionDockContextMenuProxy::targetValue(int column) const
{
    if (!targetIsValid())
        return QVariant();
    return m_target.sibling(m_target.row(), column).data(Qt::DisplayRole);
}

// Returns a new menu without a parent, so the caller has to delete it. What it offers depends on
// three things: whether the project is read-only, whether a row was clicked, and how many rows are
// selected.
QMenu *AIActionDockContextMenuProxy::createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                               QItemSelectionModel *selectionModel)
{
    auto *menu = new QMenu();
    m_target = contextMenuTarget;
    // A click on the background may come without a model; the list is then
    // the one the selection belongs to.
    auto *model = qobject_cast<ActionModel *>(
        const_cast<QAbstractItemModel *>(contextMenuTarget.model()));
    if (!model && selectionModel)
        model = qobject_cast<ActionModel *>(
            const_cast<QAbstractItemModel *>(selectionModel->model()));
    // This may store null, when neither the index nor the selection belongs to an ActionModel.
    m_model = model;

    // The read-only question is asked only for model type 3; for other types, and without a model,
    // the menu is built as editable.
    const bool readOnly = model && model->currentModelType() == 3
                          && XAHelper::isProjectReadOnly(model, false, model->currentModelUID());

    // Stays 0 when no selection model is given, as the one made below starts empty. The entries
    // for a single row are then left out.
    int n = 0;
    if (selectionModel) {
        adoptSelectionModel(selectionModel);
        n = selectionCount(selectionModel);
    } else {
        // Made for this menu alone, and freed with it.
        auto *own = new QItemSelectionModel(model, menu);
        adoptSelectionModel(own);
    }

    if (n == 1 && !readOnly)
        menu->addAction(tr("Edit"), this, &AIActionDockContextMenuProxy::edit);
    menu->addAction(tr("Task Inspector"), this, &AIActionDockContextMenuProxy::showTaskInspector);
    if (n == 1)
        menu->addAction(tr("Note Editor"), this,
                        &AIActionDockContextMenuProxy::showCommentInspector);
    if (!readOnly)
        menu->addSeparator();
    // A read-only menu ends here, with the inspector and, for one selected row, the note editor.
    if (readOnly)
        return menu;

    if (targetIsValid()) {
        addReviewMenu(menu);
        addPriorityMenu(menu, targetValue(ActionModel::PriorityColumn).toInt());

        QMenu *typeMenu = menu->addMenu(tr("Item Type"));
        typeMenu->setObjectName(QStringLiteral("itemTypeMenu"));
        QAction *flagged = typeMenu->addAction(
            tr("Flagged"), this, &AIActionDockContextMenuProxy::selectedItemToggleFlagging);
        flagged->setCheckable(true);
        // The check mark shows bit 1 of the value for a single selected row: 1 and 3 are checked,
        // 0 and 2 are not. With several rows it stays unchecked, and choosing the entry flags them
        // all.
        flagged->setChecked(n == 1 && (targetValue(ActionModel::FlaggedColumn).toInt() & 1));

        // With several rows selected there is no one colour to mark, and -1 matches no index.
        addColorMenu(menu, n <= 1 ? targetValue(ActionModel::ConsultedColumn).toInt() : -1);
        addDurationMenu(menu);
        addProgressMenu(menu);

        if (n == 1)
            menu->addAction(tr("Add Attachment..."), this,
                            &AIActionDockContextMenuProxy::contextMenuAddAttachment);
        // A count of 1 or more also guarantees that selectionModel is not null, since n is set
        // only from it.
        if (n >= 1 && m_model) {
            QStringList uids;
            const QModelIndexList rows = selectionModel->selectedRows(0);
            uids.reserve(rows.size());
            for (const QModelIndex &row : rows)
                uids.append(row.sibling(row.row(), ActionModel::UidColumn).data().toString());
            // One question for the whole selection, however large.
            if (!m_model->firstUIDWithAttachments(uids).isEmpty()) {
                menu->addSeparator();
                menu->addAction(tr("Save Attachments..."), this,
                                &AIActionDockContextMenuProxy::contextMenuSaveAttachments);
            }
        }
        if (n == 1) {
            menu->addSeparator();
            menu->addAction(tr("Go to Project"), this,
                            &AIActionDockContextMenuProxy::gotoSelectedItemsProject);
            menu->addSeparator();
            menu->addAction(tr("Convert to Project..."), this,
                            &AIActionDockContextMenuProxy::convertSelectedItemToProject);
        }
        menu->addSeparator();
    }

    // Offered on the background too, since a new task needs no clicked row; deleting does need
    // one.
    menu->addAction(tr("Add Action"), this, &AIActionDockContextMenuProxy::contextMenuAddAction);
    if (targetIsValid()) {
        menu->addSeparator();
        menu->addAction(tr("Delete"), this,
                        &AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem);
    }
    return menu;
}

void AIActionDockContextMenuProxy::addReviewMenu(QMenu *menu)
{
    QMenu *review = menu->addMenu(tr("Set Next Review"));
    review->setObjectName(QStringLiteral("nextReviewMenu"));

    // The segment menus are never shown themselves: their actions appear in
    // the submenus, and their triggered() reaches the handlers. They belong
    // to the menu and go with it.
    const auto showIn = [menu, review](QMenu *segment, const QString &title,
                                       const QString &objectName) {
        // The flags are passed along because setParent() with the parent alone resets them, and
        // the segment would become a plain child widget instead of a popup.
        segment->setParent(menu, segment->windowFlags());
        QMenu *shown = review->addMenu(title);
        shown->setObjectName(objectName);
        // The submenu only borrows these actions. They stay children of the segment, so deleting
        // the segment would empty the submenu.
        shown->addActions(segment->actions());
    };
    const QDate today = Clock::today();
    // The number passed is the day offset that goes into each hour entry and that
    // reviewDTSForSegment() later turns back into a date.
    showIn(createHoursMenuForSegment(0), tr("Today"), QStringLiteral("nextReviewTodayMenu"));
    showIn(createHoursMenuForSegment(1), tr("Tomorrow"), QStringLiteral("nextReviewTomorrowMenu"));
    showIn(createHoursMenuForSegment(2), XAHelper::getWeekdayAsString(today.addDays(2)),
           QStringLiteral("nextReviewPlus2DaysMenu"));
    showIn(createHoursMenuForSegment(3), XAHelper::getWeekdayAsString(today.addDays(3)),
           QStringLiteral("nextReviewPlus3DaysMenu"));
    showIn(createDaysMenuForSegment(0), tr("By Days"), QStringLiteral("nextReviewByDaysMenu"));
    showIn(createWeeksMenuForSegment(0), tr("By Weeks"), QStringLiteral("nextReviewByWeeksMenu"));
    showIn(createMonthsMenuForSegment(0), tr("By Months"),
           QStringLiteral("nextReviewByMonthsMenu"));
    review->addAction(tr("Someday"), this,
                      &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday);
}

// The entry equal to the selected value gets the check mark; a value outside 0 to 8 leaves all of
// them unchecked.
void AIActionDockContextMenuProxy::addPriorityMenu(QMenu *menu, int selected)
{
    QMenu *priority = menu->addMenu(tr("Item Priority"));
    priority->setObjectName(QStringLiteral("itemPriorityMenu"));
    for (int i = 0; i <= 8; ++i) {
        QAction *entry = priority->addAction(
            QString::number(i), this, &AIActionDockContextMenuProxy::selectedItemMakePriorityBySender);
        entry->setObjectName(QString::number(i));
        // selectedItemMakePriorityBySender() gets no argument and reads this property from the
        // action that sent the signal.
        entry->setProperty("xa_priority", i);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == selected);
    }
}

void AIActionDockContextMenuProxy::addColorMenu(QMenu *menu, int selected)
{
    QMenu *colors = menu->addMenu(tr("Color Marker"));
    colors->setObjectName(QStringLiteral("colormenu"));
    const XATheme theme;
    // The index ties together the theme colour, the name and the stored value. The icon for the
    // selected index is asked for in its marked form.
    for (int index = 0; index < 10; ++index) {
        QAction *entry = colors->addAction(
            XAHelper::createColorIcon(theme.markerColorCodeForIndex(index), index == selected),
            tr(kColors[index]));
        entry->setData(index);
        entry->setIconVisibleInMenu(true);
    }
    // One connection to the menu serves all entries, as triggered() hands over the chosen action.
    connect(colors, &QMenu::triggered, this, &AIActionDockContextMenuProxy::colorMarkerSelected);
}

void AIActionDockContextMenuProxy::addDurationMenu(QMenu *menu)
{
    QMenu *durations = menu->addMenu(tr("Set Duration"));
    durations->setObjectName(QStringLiteral("itemDurationMenu"));
    for (const DurationEntry &row : kDurations)
        durations->addAction(tr(row.text))->setData(QString::fromLatin1(row.minutes));
    connect(durations, &QMenu::triggered, this, &AIActionDockContextMenuProxy::durationSelected);
}

void AIActionDockContextMenuProxy::addProgressMenu(QMenu *menu)
{
    QMenu *progress = menu->addMenu(tr("Set Progress"));
    progress->setObjectName(QStringLiteral("itemProgressMenu"));
    // The data is an int here, unlike the durations; 0 is a real choice, so progressSelected()
    // tests for a valid variant and not for a nonzero one.
    for (const ProgressEntry &row : kProgress)
        progress->addAction(tr(row.text))->setData(row.percent);
    connect(progress, &QMenu::triggered, this, &AIActionDockContextMenuProxy::progressSelected);
}

// Builds 24 entries whose data is "segment:hour", such as "1:13" for tomorrow at 01 PM. The
// segment must be a single digit, because the handler takes the first character as the segment and
// the text from the third on as the hour.
QMenu *AIActionDockContextMenuProxy::createHoursMenuForSegment(int segment)
{
    auto *hours = new QMenu();
    for (int h = 0; h < 24; ++h) {
        // Hours 0 and 12 both show as 12: 0 gives "12 AM", 12 gives "12 PM" and 13 gives "01 PM".
        const int shown = h % 12 == 0 ? 12 : h % 12;
        const QString label = (h < 12 ? tr("%1 AM") : tr("%1 PM"))
                                  .arg(shown, 2, 10, QLatin1Char('0'));
        hours->addAction(label)->setData(QString::number(segment) + QLatin1Char(':')
                                         + QString::number(h));
    }
    connect(hours, &QMenu::triggered, this,
            &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu);
    return hours;
}

// The segment has no effect. The data is a whole date-time, but
// clickedReviewSegmentRescheduleToDateMenu() uses only its date. As with the other segment menus,
// the result has no parent until addReviewMenu() gives it one.
QMenu *AIActionDockContextMenuProxy::createDaysMenuForSegment(int segment)
{
    Q_UNUSED(segment)
    auto *days = new QMenu();
    const QDateTime now = Clock::now();
    for (int k = 1; k <= 14; ++k) {
        const QDateTime when = now.addDays(k);
        const QString shown = QLocale().toString(when.date(), QStringLiteral("ddd")) + QLatin1Char(' ')
                              + shortDate(when);
        days->addAction(stepLabel(QT_TR_NOOP("+%1 Day - %2"), QT_TR_NOOP("+%1 Days - %2"), k,
                                  shown))
            ->setData(when);
    }
    connect(days, &QMenu::triggered, this,
            &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu);
    return days;
}

QMenu *AIActionDockContextMenuProxy::createWeeksMenuForSegment(int segment)
{
    Q_UNUSED(segment)
    auto *weeks = new QMenu();
    const QDateTime now = Clock::now();
    for (int k = 1; k <= 14; ++k) {
        // Steps are counted in days: the third entry lies 21 days ahead and the last 98.
        const QDateTime when = now.addDays(7 * k);
        weeks->addAction(stepLabel(QT_TR_NOOP("+%1 Week - %2"), QT_TR_NOOP("+%1 Weeks - %2"), k,
                                   shortDate(when)))
            ->setData(when);
    }
    connect(weeks, &QMenu::triggered, this,
            &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu);
    return weeks;
}

QMenu *AIActionDockContextMenuProxy::createMonthsMenuForSegment(int segment)
{
    Q_UNUSED(segment)
    auto *months = new QMenu();
    const QDateTime now = Clock::now();
    // Each entry counts from now and not from the one before. From 31 January, one month gives the
    // last day of February, but two months give 31 March again.
    for (int k = 1; k <= 12; ++k) {
        // A day beyond the end of the new month becomes its last day.
        const QDateTime when = now.addMonths(k);
        months->addAction(stepLabel(QT_TR_NOOP("+%1 Month - %2"), QT_TR_NOOP("+%1 Months - %2"),
                                    k, shortDate(when)))
            ->setData(when);
    }
    connect(months, &QMenu::triggered, this,
            &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu);
    return months;
}

// The current time moved ahead by the segment's span: 0 to 3 are days, 4 and 5 are one and two
// weeks, 6 is a calendar month. Other numbers give an invalid date-time, which the hour handler
// takes as a reason to stop. The time of day is kept, so a caller that wants only the day must
// drop it.
QDateTime AIActionDockContextMenuProxy::reviewDTSForSegment(int segment) const
{
    const QDateTime now = Clock::now();
    switch (segment) {
    case 0: return now;
    case 1: return now.addDays(1);
    case 2: return now.addDays(2);
    case 3: return now.addDays(3);
    case 4: return now.addDays(7);
    case 5: return now.addDays(14);
    case 6: return now.addMonths(1);
    default: return QDateTime();
    }
}

void AIActionDockContextMenuProxy::edit()
{
    emit editSelectedItemRequested();
}

void AIActionDockContextMenuProxy::showTaskInspector()
{
    emit showTaskInspectorRequested();
}

void AIActionDockContextMenuProxy::showCommentInspector()
{
    if (!targetIsValid())
        return;
    // The note belongs to the clicked row, so its identifier is read from the target and not from
    // the selection.
    emit showCommentInspectorRequested(targetValue(ActionModel::UidColumn).toString());
}

void AIActionDockContextMenuProxy::selectionSetFieldToValue(const QString &field,
                                                            const QVariant &value)
{
    selectionSetFieldToValue(field, value, true);
}

// Writes one value into the same column of each selected row. An empty selection or a field name
// without a column ends the call before anything is written. With emitUpdateSignal set, each row
// is announced right after its own write; a caller that passes false has to announce the change
// itself.
void AIActionDockContextMenuProxy::selectionSetFieldToValue(const QString &field,
                                                            const QVariant &value,
                                                            bool emitUpdateSignal)
{
    if (!m_selectionModel || selectionCount() == 0)
        return;
    const int column = ActionModel::getColumnFromFieldName(field);
    if (column < 0)
        return;
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    for (const QModelIndex &row : rows) {
        // Each row goes through the model it belongs to: in the matrix and
        // on the dashboard the selection is a panel's, not the view's.
        auto *model = const_cast<QAbstractItemModel *>(row.model());
        if (!model)
            continue;
        // selectedRows(0) gives indexes in column 0, so for a field in another column the cell is
        // looked up beside it.
        const QModelIndex cell = row.column() == column ? row : row.sibling(row.row(), column);
        (void)model->setData(cell, value, Qt::EditRole);
        if (emitUpdateSignal)
            emit updateItemDisplay(row);
    }
}

// Writes task type 0; the next two slots write 1 for information and 2 for a decision.
void AIActionDockContextMenuProxy::selectedItemMakeAction()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 0, true);
}

void AIActionDockContextMenuProxy::selectedItemMakeInformation()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 1, true);
}

void AIActionDockContextMenuProxy::selectedItemMakeDecision()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 2, true);
}

void AIActionDockContextMenuProxy::selectedItemAIDChanged(int aid)
{
    selectionSetFieldToValue(QStringLiteral("task_type"), aid, true);
}

// Works only as a slot: sender() is null in a direct call, and nothing happens then.
void AIActionDockContextMenuProxy::selectedItemMakePriorityBySender()
{
    const QObject *entry = sender();
    if (!entry)
        return;
    const QVariant priority = entry->property("xa_priority");
    // Without this test a sender lacking the property would set priority 0, as toInt() gives 0 for
    // an invalid variant.
    if (!priority.isValid())
        return;
    selectionSetFieldToValue(QStringLiteral("priority"), priority.toInt(), true);
}

void AIActionDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    if (!markerAction || selectionCount() == 0)
        return;
    const QVariant index = markerAction->data();
    // Index 0 is "None" and is a valid choice that clears the marker; only an action without data
    // is turned away.
    if (!index.isValid())
        return;
    selectionSetFieldToValue(QStringLiteral("consulted"), index.toInt(), true);
}

// With one row selected the flag is toggled, with several it is only ever set, so a mixed
// selection ends up flagged throughout.
void AIActionDockContextMenuProxy::selectedItemToggleFlagging()
{
    if (!targetIsValid())
        return;
    // "Flagged" is the important bit alone: the urgent bit beside it stays
    // as it is, on one task or on several.
    const int column = ActionModel::FlaggedColumn;
    if (selectionCount() == 1) {
        const QModelIndex cell = m_target.sibling(m_target.row(), column);
        // The XOR with 1 below flips only the lowest bit: 2 becomes 3, and 3 becomes 2 again.
        const int flagged = cell.data(Qt::DisplayRole).toInt();
        auto *model = const_cast<QAbstractItemModel *>(cell.model());
        // Flipping the lowest bit keeps the urgent one.
        if (model)
            (void)model->setData(cell, flagged ^ 1, Qt::EditRole);
        emit updateItemDisplay(m_target);
        return;
    }
    if (!m_selectionModel)
        return;
    for (const QModelIndex &row : m_selectionModel->selectedRows(0)) {
        auto *model = const_cast<QAbstractItemModel *>(row.model());
        if (!model)
            continue;
        // The OR with 1 leaves flagged rows alone: 2 becomes 3 and 3 stays 3.
        const QModelIndex cell = row.sibling(row.row(), column);
        (void)model->setData(cell, cell.data(Qt::DisplayRole).toInt() | 1, Qt::EditRole);
        emit updateItemDisplay(row);
    }
}

void AIActionDockContextMenuProxy::gotoSelectedItemsProject()
{
    if (!targetHasItem())
        return;
    emit goToProjectRequested(targetValue(ActionModel::ProjectUidColumn).toString());
}

// Only asks for the conversion, by identifier; a task with an empty identifier is not announced.
void AIActionDockContextMenuProxy::convertSelectedItemToProject()
{
    if (!targetHasItem())
        return;
    const QString uid = targetValue(ActionModel::UidColumn).toString();
    if (!uid.isEmpty())
        emit convertItemToProjectRequested(uid);
}

void AIActionDockContextMenuProxy::durationSelected(QAction *action)
{
    if (!action || selectionCount() == 0)
        return;
    const QString minutes = action->data().toString();
    if (minutes.isEmpty())
        return;
    // The rows are not announced one by one here; the single signal below stands for the whole
    // selection. "1.5 hours" writes "90" to each row.
    selectionSetFieldToValue(QStringLiteral("duration"), minutes, false);
    emit setDurationForSelectionRequested(minutes);
}

void AIActionDockContextMenuProxy::progressSelected(QAction *action)
{
    if (!action || selectionCount() == 0)
        return;
    const QVariant percent = action->data();
    if (!percent.isValid())
        return;
    // Unlike a duration, this announces each row as well as sending the signal for the selection.
    selectionSetFieldToValue(QStringLiteral("progresspercent"), percent.toInt(), true);
    emit setProgressForSelectionRequested(percent.toInt());
}

void AIActionDockContextMenuProxy::contextMenuAddAttachment()
{
    emit addAttachmentToSelection();
}

void AIActionDockContextMenuProxy::contextMenuSaveAttachments()
{
    emit saveAttachmentsForSelectionRequested();
}

void AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem()
{
    emit delSelectedItemRequested();
}

// The new task is added once the menu has closed.
void AIActionDockContextMenuProxy::contextMenuAddAction()
{
    // Passing this as the context drops the pending call if the proxy is deleted before the time
    // is up.
    QTimer::singleShot(kAddDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddAction);
}

void AIActionDockContextMenuProxy::contextMenuAddInformation()
{
    QTimer::singleShot(kAddDelayMs, this,
                       &AIActionDockContextMenuProxy::_contextMenuAddInformation);
}

void AIActionDockContextMenuProxy::contextMenuAddDecision()
{
    QTimer::singleShot(kAddDelayMs, this, &AIActionDockContextMenuProxy::_contextMenuAddDecision);
}

void AIActionDockContextMenuProxy::_contextMenuAddAction()
{
    emit newItemAsAction();
}

void AIActionDockContextMenuProxy::_contextMenuAddInformation()
{
    emit newItemAsInformation();
}

void AIActionDockContextMenuProxy::_contextMenuAddDecision()
{
    emit newItemAsDecision();
}

// Takes the entry's "segment:hour" text apart: "2:9" means 9 o'clock on the day after tomorrow.
// The two flags are needed because a failed toInt() also gives 0, which is a real segment and a
// real hour.
void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu(QAction *tAction)
{
    if (!tAction)
        return;
    const QString data = tAction->data().toString();
    bool segmentOk = false;
    bool hourOk = false;
    const int segment = data.left(1).toInt(&segmentOk);
    const int hour = data.mid(2).toInt(&hourOk);
    if (!segmentOk || !hourOk || hour < 0 || hour > 23)
        return;
    // The day is the one of the moment of choosing, not of the menu's build.
    const QDateTime day = reviewDTSForSegment(segment);
    // A digit above 6 has no day, so the request ends here.
    if (!day.isValid())
        return;
    emit setReviewDateForSelectionRequested(XAHelper::localDateTime(day.date(), QTime(hour, 0)));
}

// Combines the chosen day with the present hour, minutes cut off: at 14:35, "+01 Day" asks for
// tomorrow at 14:00.
void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu(QAction *tAction)
{
    if (!tAction)
        return;
    const QDateTime when = tAction->data().toDateTime();
    // An invalid date must not get through, because the same signal with an invalid date means
    // "Someday".
    if (!when.isValid())
        return;
    const int hour = Clock::now().time().hour();
    emit setReviewDateForSelectionRequested(XAHelper::localDateTime(when.date(), QTime(hour, 0)));
}

// The invalid date-time stands for no fixed date, and receivers of the signal have to accept it.
void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday()
{
    emit setReviewDateForSelectionRequested(QDateTime());
}
