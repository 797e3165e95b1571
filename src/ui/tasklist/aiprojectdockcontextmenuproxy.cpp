/*
 * Builds the context menu of one library row from that row's cells and turns the chosen entry into
 * a model write or a signal. createContextMenuForUID stores the uid first, then reads the row's
 * type, category, status and colour to pick the entries and check marks. The slots take no uid:
 * they act on the stored one at the moment an entry is triggered, so a later call for another uid
 * redirects the entries of an older menu too. Rows are looked up by uid on each access, so no
 * index is kept that could go stale.
 */
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/library/projectlistmodel.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace {

// Column positions in the library model; they must match its layout. The type column picks the
// menu (C, P or F), the others hold the cells that the menu shows and edits.
constexpr int kTypeColumn = 1;
constexpr int kCategoryColumn = 4;
constexpr int kFlaggedColumn = 5;
constexpr int kStatusColumn = 6;
constexpr int kRunstatusColumn = 7;
constexpr int kViewSettingsColumn = 10;

// viewsettings that is not a number counts as 0.
int viewSettingsValue(const QVariant &value)
{
    bool ok = false;
    const int settings = value.toInt(&ok);
    return ok ? settings : 0;
}

} // namespace

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

// m_model is a QPointer, so it reads as null once the model is destroyed, and the null checks in
// the methods below cover that case as well as a model that was never set.
void AIProjectDockContextMenuProxy::setModel(ProjectListModel *model)
{
    m_model = model;
}

ProjectListModel *AIProjectDockContextMenuProxy::model() const
{
    return m_model;
}

// Moves the target to another row without building a menu. The uid is not checked here, because
// each later access looks it up again.
void AIProjectDockContextMenuProxy::setCurrentUID(const QString &uid)
{
    m_currentUID = uid;
}

QString AIProjectDockContextMenuProxy::currentUID() const
{
    return m_currentUID;
}

// Finds the row by uid, then steps sideways to the column. Callers turn the invalid result into an
// empty string or 0, so a missing row shows as Project, Green, Active and not flagged.
QVariant AIProjectDockContextMenuProxy::currentRowValue(int column) const
{
    if (!m_model)
        return QVariant();
    const QModelIndex row = m_model->indexForUID(m_currentUID);
    if (!row.isValid())
        return QVariant();
    return row.sibling(row.row(), column).data(Qt::DisplayRole);
}

// Writes one cell of the current row and announces it. With a model set, the signal goes out
// whether or not the row was found or setData took the value, so a receiver has to read the model
// for the actual state.
void AIProjectDockContextMenuProxy::updateCurrentRowWithValue(int column, const QVariant &value)
{
    if (!m_model)
        return;
    const QModelIndex row = m_model->indexForUID(m_currentUID);
    if (row.isValid())
        (void)m_model->setData(row.sibling(row.row(), column), value, Qt::EditRole);
    emit projectStatusChanged(m_currentUID);
}

QString AIProjectDockContextMenuProxy::selectedFolderFlagging() const
{
    return currentRowValue(kFlaggedColumn).toString();
}

// Reads the category column, not the C/P/F type column: "1" is a folder, "2" a meeting, and
// anything else counts as a project.
QString AIProjectDockContextMenuProxy::selectedFolderType() const
{
    return currentRowValue(kCategoryColumn).toString();
}

QString AIProjectDockContextMenuProxy::selectedFolderTrafficLight() const
{
    return currentRowValue(kStatusColumn).toString();
}

QString AIProjectDockContextMenuProxy::selectedFolderRunstatus() const
{
    return currentRowValue(kRunstatusColumn).toString();
}

// The proxy is the receiver of the connection, so the entry stops doing anything once the proxy is
// deleted, even if the menu is still there.
void AIProjectDockContextMenuProxy::addEntry(QMenu *menu, const QString &text,
                                             void (AIProjectDockContextMenuProxy::*slot)())
{
    menu->addAction(text, this, slot);
}

void AIProjectDockContextMenuProxy::addAddEntries(QMenu *menu)
{
    addEntry(menu, tr("Add Project"), &AIProjectDockContextMenuProxy::addProjectSelected);
    addEntry(menu, tr("Add Project from Template..."),
             &AIProjectDockContextMenuProxy::addProjectFromTemplateSelected);
    addEntry(menu, tr("Add Context"), &AIProjectDockContextMenuProxy::addContextSelected);
}

void AIProjectDockContextMenuProxy::addColorMenu(QMenu *menu)
{
    QMenu *colors = menu->addMenu(tr("Color Marker"));
    // The colour code sits in the low four bits of the view settings. For example 35 & 15 gives 3,
    // so entry 3 gets the marked icon; a code from 8 to 15 marks none of the eight entries.
    const int code = viewSettingsValue(currentRowValue(kViewSettingsColumn)) & 15;
    for (int i = 0; i <= 7; ++i) {
        QAction *entry = colors->addAction(
            XAHelper::createColorIcon(XAHelper::htmlColorCodeFromViewSettings(i), i == code),
            XAHelper::colorLabelFromViewSettings(i));
        // The code travels in the action's data, because these entries have no slot of their own:
        // the submenu's triggered signal hands the action to colorMarkerSelected.
        entry->setData(i);
        entry->setIconVisibleInMenu(true);
    }
    connect(colors, &QMenu::triggered, this, &AIProjectDockContextMenuProxy::colorMarkerSelected);
}

void AIProjectDockContextMenuProxy::addFolderMenus(QMenu *menu)
{
    using Proxy = AIProjectDockContextMenuProxy;
    // Check marks come from the model each time a menu is built, so a slot only has to write the
    // cell and need not update the other entries of its group.
    const auto checkable = [this](QMenu *in, const QString &text, void (Proxy::*slot)(),
                                  bool checked) {
        QAction *entry = in->addAction(text, this, slot);
        entry->setCheckable(true);
        // setChecked emits toggled but not triggered, so setting the mark while the menu is built
        // does not run the slot and writes nothing to the model.
        entry->setChecked(checked);
    };

    QMenu *type = menu->addMenu(tr("Folder Type"));
    checkable(type, tr("Flagged"), &Proxy::setSelectedFolderTypeToggleFlagging,
              selectedFolderFlagging() == QLatin1String("1"));
    type->addSeparator();
    const QString category = selectedFolderType();
    checkable(type, tr("Project"), &Proxy::setSelectedFolderTypeProject,
              category != QLatin1String("1") && category != QLatin1String("2"));
    checkable(type, tr("Folder"), &Proxy::setSelectedFolderTypeFolder,
              category == QLatin1String("1"));
    checkable(type, tr("Meeting"), &Proxy::setSelectedFolderTypeMeeting,
              category == QLatin1String("2"));

    QMenu *status = menu->addMenu(tr("Status"));
    const QString light = selectedFolderTrafficLight();
    checkable(status, tr("Red"), &Proxy::setSelectedFolderStatusRed, light == QLatin1String("2"));
    checkable(status, tr("Yellow"), &Proxy::setSelectedFolderStatusYellow,
              light == QLatin1String("1"));
    // Green takes whatever is neither "1" nor "2", an empty cell included, so exactly one of the
    // three lights is checked.
    checkable(status, tr("Green"), &Proxy::setSelectedFolderStatusGreen,
              light != QLatin1String("1") && light != QLatin1String("2"));
    status->addSeparator();
    const QString run = selectedFolderRunstatus();
    // Active is the fallback for "0", an empty cell or an unexpected value, which keeps exactly
    // one run status checked.
    const bool known = run == QLatin1String("1") || run == QLatin1String("2")
                       || run == QLatin1String("3");
    checkable(status, tr("Active"), &Proxy::setSelectedFolderStatusActive, !known);
    checkable(status, tr("On Hold"), &Proxy::setSelectedFolderStatusOnHold,
              run == QLatin1String("1"));
    checkable(status, tr("Cancelled"), &Proxy::setSelectedFolderStatusCancelled,
              run == QLatin1String("2"));
    checkable(status, tr("Completed"), &Proxy::setSelectedFolderStatusCompleted,
              run == QLatin1String("3"));

    addColorMenu(menu);
}

QMenu *AIProjectDockContextMenuProxy::createContextMenuForUID(const QString &uid)
{
    auto *menu = new QMenu();
    // Must be stored before the menu is filled: addColorMenu and addFolderMenus read their cells
    // through m_currentUID, not through the uid parameter.
    m_currentUID = uid;
    // Without a model the type stays "n/a", and a uid without a row gives an empty string. Both
    // match none of the letters below and end in the last branch, which offers just the add
    // entries.
    QString type = QStringLiteral("n/a");
    if (m_model) {
        const QModelIndex row = m_model->indexForUID(uid);
        type = row.isValid() ? row.sibling(row.row(), kTypeColumn).data().toString() : QString();
    }

    if (type == QLatin1String("C")) {
        addEntry(menu, tr("Rename"), &AIProjectDockContextMenuProxy::editSelectedItem);
        menu->addSeparator();
        addColorMenu(menu);
        menu->addSeparator();
        addAddEntries(menu);
        menu->addSeparator();
        addEntry(menu, tr("&Delete Context"),
                 &AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu);
    } else if (type == QLatin1String("P")) {
        addEntry(menu, tr("Rename"), &AIProjectDockContextMenuProxy::editSelectedItem);
        menu->addSeparator();
        addAddEntries(menu);
        menu->addSeparator();
        addFolderMenus(menu);
        menu->addSeparator();
        addEntry(menu, tr("&Delete Project"),
                 &AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu);
    } else if (type == QLatin1String("F")) {
        addAddEntries(menu);
        menu->addSeparator();
        // For other rows of type F nothing follows the separator added above. QMenu by default
        // hides a separator at the end and merges neighbouring ones, so no gap shows.
        if (uid == ReservedUids::kCompleted)
            addEntry(menu, tr("&Move all Completed to Trash"),
                     &AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu);
        else if (uid == ReservedUids::kTrash)
            addEntry(menu, tr("&Empty Trash"),
                     &AIProjectDockContextMenuProxy::emptyTrashFromContextMenu);
    } else {
        addAddEntries(menu);
    }

    // Reserved uids, such as the completed and trash rows, get no properties entry, and neither
    // does an empty uid.
    if (!uid.isEmpty() && !ReservedUids::isReservedUid(uid)) {
        menu->addSeparator();
        addEntry(menu, tr("Properties..."),
                 &AIProjectDockContextMenuProxy::showInspectorFromContextMenu);
    }
    return menu;
}

// The strings written by this setter and the ones below are the same that addFolderMenus compares
// with, so a changed value has to be changed in both places.
void AIProjectDockContextMenuProxy::setSelectedFolderTypeProject()
{
    updateCurrentRowWithValue(kCategoryColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeFolder()
{
    updateCurrentRowWithValue(kCategoryColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeMeeting()
{
    updateCurrentRowWithValue(kCategoryColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusGreen()
{
    updateCurrentRowWithValue(kStatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusYellow()
{
    updateCurrentRowWithValue(kStatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusRed()
{
    updateCurrentRowWithValue(kStatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusActive()
{
    updateCurrentRowWithValue(kRunstatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusOnHold()
{
    updateCurrentRowWithValue(kRunstatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCancelled()
{
    updateCurrentRowWithValue(kRunstatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCompleted()
{
    updateCurrentRowWithValue(kRunstatusColumn, QStringLiteral("3"));
}

// Flips the value stored in the cell, not the check mark of the entry: "1" becomes "0", while "0",
// an empty cell or anything else becomes "1".
void AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging()
{
    if (m_model) {
        const QModelIndex row = m_model->indexForUID(m_currentUID);
        if (row.isValid()) {
            const QModelIndex cell = row.sibling(row.row(), kFlaggedColumn);
            const bool flagged = cell.data().toString() == QLatin1String("1");
            (void)m_model->setData(cell, flagged ? QStringLiteral("0") : QStringLiteral("1"),
                                   Qt::EditRole);
        }
    }
    emit projectStatusChanged(m_currentUID);
}

void AIProjectDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    if (!m_model || !markerAction || !m_model->indexForUID(m_currentUID).isValid())
        return;
    const QVariant chosen = markerAction->data();
    // An entry without a colour writes nothing.
    if (!chosen.isValid())
        return;
    // The menu supplies 0 to 7; the bound covers actions with other data, so 9 is stored as 7 and
    // -1 as 0.
    const int code = qBound(0, chosen.toInt(), 7);
    // The full old value is read here, not just its colour bits, because the helper takes it
    // together with the new code.
    const int old = viewSettingsValue(currentRowValue(kViewSettingsColumn));
    updateCurrentRowWithValue(kViewSettingsColumn,
                              XAHelper::maskColorCodeForViewSettings(code, old));
    emit projectStatusChanged(m_currentUID);
}

// editCurrentItem carries no uid, so the selection request has to be emitted first; the other way
// round, the edit would start on whatever row was current before.
void AIProjectDockContextMenuProxy::editSelectedItem()
{
    emit selectLibraryRowRequested(m_currentUID);
    emit editCurrentItem();
}

// The add signals carry no uid; a receiver that needs the row the menu was built for can ask
// currentUID().
void AIProjectDockContextMenuProxy::addProjectSelected()
{
    emit addProject();
}

void AIProjectDockContextMenuProxy::addProjectFromTemplateSelected()
{
    emit addProjectFromTemplate();
}

void AIProjectDockContextMenuProxy::addContextSelected()
{
    emit addContext();
}

// Same order as for renaming: delSelectedItem names no row, so the right one must be selected
// before it is emitted.
void AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu()
{
    emit selectLibraryRowRequested(m_currentUID);
    emit delSelectedItem();
}

void AIProjectDockContextMenuProxy::emptyTrashFromContextMenu()
{
    emit emptyTrash();
}

void AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu()
{
    emit moveAllCompletedToTrash();
}

void AIProjectDockContextMenuProxy::showInspectorFromContextMenu()
{
    emit showInspector();
}

void AIProjectDockContextMenuProxy::shareOnCloudFromContextMenu()
{
    emit shareOnCloud();
}

void AIProjectDockContextMenuProxy::exportSelectedFolder()
{
    emit exportSelectedProject();
}
