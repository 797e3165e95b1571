// The Edit menu's commands on the shown list: cut, copy, paste (also as a
// new task), duplicate, delete, select, find, convert to a project, move the
// overdue tasks to today, and the add commands of every kind and level.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xaqmlhelper.h"
#include "core/xaformats.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace {

// The task a conversion waits for; empty stands for the selected task.
QString convertItemToProjectPrepUID;

// A task title holds at most this many characters; the note keeps the rest.
constexpr int kMaxTitleLength = 255;

// The cancel label comes before the ok label. Callers that act on the answer take 1 as consent and
// any other result as refusal; callers that just give a notice leave one of the two labels empty
// and ignore the result.
int ask(const QString &title, const QString &text, const QString &info, const QString &cancel, const QString &ok)
{
    XAQMLHelper helper;
    return helper.execDialogForApplication(title, text, info, QString(), QString(), cancel, ok);
}

} // namespace

// Gate for cut, copy and paste: with no selected row, with several, or with no edit under way,
// those commands do nothing. The pointer checks come first because the later operands dereference
// both objects.
bool MainWindowQMLIntegrated::isSingleRowTextEdit() const
{
    return m_taskList && taskView() && m_taskList->selectedRows().count() == 1 && taskView()->isEditing();
}

// Plain text wins over HTML when the clipboard offers both. Null data, or data with neither
// format, gives back an empty title and note.
MainWindowQMLIntegrated::PastedTask MainWindowQMLIntegrated::pastedTaskFrom(const QMimeData *data)
{
    PastedTask pasted;
    if (data && data->hasText()) {
        // Text from other programs may end its lines with CR LF.
        QString text = data->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const int feed = text.indexOf(QLatin1Char('\n'));
        // Covers -1 (no line feed) and 0 (the text starts with one). In both cases there is no
        // first line to cut out, so the whole text becomes the title and the note stays empty.
        if (feed <= 0) {
            pasted.title = text;
        } else {
            // "Milk\n2 litres" gives the title "Milk", while the note is built from the whole
            // text, first line included.
            pasted.title = text.left(feed);
            // The note is stored as HTML: the text is escaped before it is
            // marked up; its line breaks are written as "<br>".
            QString note = XAFormats::htmlescapeString(text);
            // Must come before the spaces are replaced; neither spelling of the break holds a
            // space, so the next step cannot damage the tag.
            note.replace(QStringLiteral("<br/>"), QStringLiteral("<br>"));
            // HTML collapses runs of spaces, so indentation and aligned columns would be lost
            // without this.
            note.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
            pasted.note = note;
        }
    } else if (data && data->hasHtml()) {
        const QString html = data->html();
        int at = html.indexOf(QStringLiteral("<br>"));
        if (at == 0)
            at = html.indexOf(QStringLiteral("<br />"));
        if (at == 0)
            at = html.indexOf(QStringLiteral("<br/>"));
        // Text before the first break becomes the title, stripped of its markup, and the note
        // keeps the full HTML. Without such a break the flattened whole serves as the title and
        // there is no note.
        if (at > 0) {
            pasted.title = XADBHelper::flattenHTML(html.left(at), true);
            pasted.note = html;
        } else {
            pasted.title = XADBHelper::flattenHTML(html, true);
        }
    }
    // Catches carriage returns that were not part of a CR LF pair, and those that come from the
    // HTML branch.
    pasted.title.remove(QLatin1Char('\r'));
    return pasted;
}

void MainWindowQMLIntegrated::cut()
{
    if (isSingleRowTextEdit())
        taskView()->cutSelectedText();
}

void MainWindowQMLIntegrated::copy()
{
    if (isSingleRowTextEdit())
        taskView()->copySelectedText();
}

void MainWindowQMLIntegrated::paste()
{
    if (isSingleRowTextEdit())
        taskView()->pasteText();
}

void MainWindowQMLIntegrated::pasteAsTask()
{
    if (!m_taskList)
        return;
    const PastedTask pasted = pastedTaskFrom(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
    const QString prefix = tr("PASTED: ");
    QString note = pasted.note;
    // The title is cut; the note keeps the whole text. Only the head of a
    // long text is copied into the title: a pasted text can be megabytes.
    const bool cut = prefix.size() + pasted.title.size() > kMaxTitleLength;
    // With the English prefix of 8 characters, 247 remain for the pasted text: a line of 300
    // characters is cut to 247, giving a title of exactly 255. A translated prefix can have
    // another length, and qMax matters there because left() returns the whole string for a
    // negative count.
    const QString title = cut ? prefix + pasted.title.left(qMax(0, kMaxTitleLength - prefix.size()))
                              : prefix + pasted.title;
    // A text of several lines already has its full content in the note. A single long line has
    // none yet, and its tail would be lost with the cut.
    if (cut && note.isEmpty())
        note = XAFormats::htmlescapeString(pasted.title);
    const QString uid = m_taskList->addNewQuickTask(m_taskList->currentSelectionUID(), title, note);
    if (uid.isEmpty())
        return;
    if (ActionModel *model = m_taskList->model()) {
        // The index serves just as a check that the model finds the new task; without one the
        // selection stays as it is, but the window is still raised.
        const QModelIndex index = model->indexForUID(uid, QString());
        // The list was rebuilt with the new task: its row is not read again
        // (its note can be megabytes).
        if (index.isValid())
            m_taskList->selectFreshTask(uid, true);
    }
    raise();
}

// The work runs from the event loop, after the calling handler has returned, so true means
// scheduled and not done. The two flags wait in members: a second call before the timer fires
// overwrites them for both runs.
bool MainWindowQMLIntegrated::duplicate(bool autoEdit, bool autoEditInInspector)
{
    m_duplicateAutoEdit = autoEdit;
    m_duplicateAutoEditInInspector = autoEditInInspector;
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_duplicate);
    return true;
}

bool MainWindowQMLIntegrated::duplicate(bool autoEdit)
{
    return duplicate(autoEdit, false);
}

bool MainWindowQMLIntegrated::duplicate()
{
    return duplicate(true, false);
}

void MainWindowQMLIntegrated::_duplicate()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    const int count = view->selectionCount();
    if (count == 0) {
        ask(tr("No Task Selected"), tr("No Task Selected"), tr("Select a task before pressing duplicate to create a copy."),
            QString(), tr("Close"));
        return;
    }
    // Several selected tasks end the command silently; a notice appears just for an empty
    // selection.
    if (count != 1)
        return;
    const QString uid = view->currentUID();
    ActionModel *model = m_taskList->model();
    if (uid.isEmpty() || !model)
        return;
    // Holds back automatic reloads while the model changes and the view is rebuilt by hand below.
    // Each path from here must reach enableAutoReload(), so an early return must not be added in
    // between.
    view->disableAutoReload();
    const QModelIndex index = model->indexForUID(uid, QString());
    // The source task serves both as the position, through its index, and as the template, through
    // its UID. The returned UID is the way to find the copy after the reload.
    const QString copyUID = model->appendRowAsSiblingUsingTemplate(-1, index, uid);
    itemCountInCurrentListChanged(uid, QString());
    view->clearSelection();
    view->reloadAndFocusDocument();
    // Looked up after the reload, since the copy did not exist when the view was last built.
    // Without a node there is neither focus nor editing.
    if (QQuickItem *node = view->nodeForUID(copyUID)) {
        view->focusItem(node);
        // The inspector flag counts only when this one is set: duplicate(false, true) focuses the
        // copy and starts no editing.
        if (m_duplicateAutoEdit) {
            if (m_duplicateAutoEditInInspector)
                view->editInspectorTitle();
            else
                view->edit();
        }
    }
    view->enableAutoReload();
}

// One flag fills both parameters: true edits the copy in the inspector, false leaves it unedited.
// Editing in the task view itself cannot result from here.
void MainWindowQMLIntegrated::duplicatePlain(bool autoEditInInspector)
{
    duplicate(autoEditInInspector, autoEditInInspector);
}

void MainWindowQMLIntegrated::duplicatePlain()
{
    duplicatePlain(true);
}

void MainWindowQMLIntegrated::deleteItem()
{
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_deleteItem);
}

void MainWindowQMLIntegrated::_deleteItem()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    const QModelIndex current = m_taskList->currentIndex();
    const int selected = m_taskList->selectedRows().count();
    // While a title is being edited, the delete command selects its text and leaves the task
    // alone.
    if (selected == 1) {
        if (view->isEditing())
            view->selectAllText();
        else
            view->delSelectedItem();
    } else if (selected >= 2) {
        // Several rows: the task view asks its several-tasks question.
        view->delSelectedItem();
    } else if (current.isValid()) {
        ask(tr("No Task Selected"), tr("No Task Selected"), tr("Select a task before pressing delete to remove it."),
            QString(), tr("Close"));
    }
    updateMenuEdit();
}

void MainWindowQMLIntegrated::delSelectedItem()
{
    if (taskView())
        taskView()->delSelectedItem();
}

void MainWindowQMLIntegrated::selectAll()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    // During an edit the command applies to the text being edited, otherwise to the tasks. A valid
    // current index is enough here, even if the selected rows do not number exactly one.
    const bool editing = (m_taskList->currentIndex().isValid() || m_taskList->selectedRows().count() == 1)
                         && view->isEditing();
    if (editing)
        view->selectAllText();
    else
        view->selectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::deselectItem()
{
    if (m_taskList)
        m_taskList->deselectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::findItem()
{
    if (taskView())
        taskView()->focusSearchField();
}

void MainWindowQMLIntegrated::convertItemToProject(const QString &uid)
{
    // The variable is shared by the whole file, so a second request before the timer fires
    // replaces the first. An empty UID is stored too, which clears the one left by an earlier
    // call.
    convertItemToProjectPrepUID = uid;
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_prepConvertItemToProject);
}

void MainWindowQMLIntegrated::convertItemToProject()
{
    convertItemToProject(QString());
}

void MainWindowQMLIntegrated::_prepConvertItemToProject()
{
    AIActionMapWidget *view = taskView();
    if (!view || !m_taskList)
        return;
    QString uid = convertItemToProjectPrepUID;
    if (uid.isEmpty()) {
        // In the list displays exactly one task must be selected; none or several leave the UID
        // empty and lead to the notice below. Other displays use the current task of the view.
        if (m_taskList->displaysAsList() || m_taskList->displaysAsListWithPreview()) {
            const QStringList selection = m_taskList->getUIDListForSelection();
            if (selection.size() == 1)
                uid = selection.first();
        } else {
            uid = view->currentUID();
        }
    }
    const QString title = tr("Convert to Project");
    if (uid.isEmpty()) {
        ask(title, tr("Convert Tasks to Project"),
            tr("You need to select the top level task that has to be converted to a project.<br/><br/>"
               "All subtasks will be moved to the new project automatically."),
            tr("Close"), QString());
        return;
    }
    ActionModel *model = m_taskList->model();
    if (!model)
        return;
    // Subtasks change just the wording of the question; the answer is handled the same way.
    const int result =
        model->hasSubtasks(uid)
            ? ask(title, tr("Convert Task with Subtasks to Project"),
                  tr("This action will convert the selected task into a new project and move all subtasks (including "
                     "completed and deleted) to the new Project. This action cannot be undone."),
                  tr("Cancel"), tr("Convert"))
            : ask(title, tr("Convert Task to Project"),
                  tr("This action will convert the selected task into a new project. This action cannot be undone."),
                  tr("Cancel"), tr("Convert"));
    if (result == 1)
        _convertItemToProject(uid);
}

void MainWindowQMLIntegrated::_convertItemToProject(const QString &uid)
{
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    // Checked before the conversion, so that the model is not changed when there is no view to
    // show the new project in.
    if (!model || !taskView())
        return;
    const QString projectUID = model->convertUIDToProject(uid);
    // The library is reloaded before the project is selected, because the new project is not yet
    // in it.
    reloadLibraryWithViewOptions(true, false);
    taskView()->selectLibraryTab(1);
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::moveAllOverdueToToday()
{
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_moveAllOverdueToToday);
}

void MainWindowQMLIntegrated::_moveAllOverdueToToday()
{
    const int result = ask(tr("Move all Overdue items to Today"), tr("Move all Overdue items to Today"),
                           tr("Do you really want to reschedule the next review of all overdue items for today? "
                              "This action cannot be undone."),
                           tr("Cancel"), tr("Move to Today"));
    if (result != 1 || !taskView())
        return;
    taskView()->moveAllOverdueToToday();
    // Emitted after the move, so that the badge is updated from the changed tasks.
    emit requestUpdateAppBadgeOnUIThread();
}

void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel)
{
    // The first argument is the kind of item: -1 here, then 0, 1 and 2 for action, information and
    // decision below. The second is the level, where the wrappers pass -1 for none given, 0 for
    // sublevel, 1 for current and 2 for top.
    if (m_taskList)
        m_taskList->addNewItem(-1, addAtLevel, true, QString(), true);
}

void MainWindowQMLIntegrated::addNewItemAsDefault()
{
    addNewItemAsDefault(-1);
}

void MainWindowQMLIntegrated::addNewItemAtSublevelAsDefault()
{
    addNewItemAsDefault(0);
}

void MainWindowQMLIntegrated::addNewItemAtCurrentLevelAsDefault()
{
    addNewItemAsDefault(1);
}

void MainWindowQMLIntegrated::addNewItemAtTopLevelAsDefault()
{
    addNewItemAsDefault(2);
}

void MainWindowQMLIntegrated::addNewItemAsAction(int addAtLevel)
{
    if (m_taskList)
        m_taskList->addNewItem(0, addAtLevel, true, QString(), true);
}

void MainWindowQMLIntegrated::addNewItemAsAction()
{
    addNewItemAsAction(-1);
}

void MainWindowQMLIntegrated::addNewItemAsInformation(int addAtLevel)
{
    if (m_taskList)
        m_taskList->addNewItem(1, addAtLevel, true, QString(), true);
}

void MainWindowQMLIntegrated::addNewItemAsInformation()
{
    addNewItemAsInformation(-1);
}

void MainWindowQMLIntegrated::addNewItemAsDecision(int addAtLevel)
{
    // This 2 is the kind; the 2 passed by addNewItemAtTopLevelAsDefault() is a level and ends up
    // in the second argument.
    if (m_taskList)
        m_taskList->addNewItem(2, addAtLevel, true, QString(), true);
}

void MainWindowQMLIntegrated::addNewItemAsDecision()
{
    addNewItemAsDecision(-1);
}
