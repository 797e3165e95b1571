// What the menus show as enabled or checked: the Edit menu after a selection,
// a clipboard change or an undo, and the View menu after the shown list or its
// filters changed.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "platform/xaosxsupport.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {
const QString kDashboard = ReservedUids::kProjectDashboard;

bool isValid(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}
} // namespace

void MainWindowQMLIntegrated::updateMenuEdit()
{
    noteCall("updateMenuEdit");
    if (m_menuActions.isEmpty() || !m_taskList)
        return;
    AIActionMapWidget *view = taskView();

    // 1. What the clipboard could paste.
    bool urls = false;
    bool text = false;
    if (const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard)) {
        urls = data->hasUrls();
        text = data->hasText() || data->hasHtml();
    }

    // 2. The state of the selection.
    const QModelIndex current = m_taskList->currentIndex();
    const int selected = m_taskList->selectedRows().count();
    bool selectAll = true;
    bool del = false;
    bool dup = false;
    bool single = false;
    bool cutCopy = false;
    bool undoText = false;
    bool redoText = false;
    bool paste = urls;
    if (!isValid(current) && selected == 0) {
        // nothing current, nothing selected: the defaults above
    } else if (selected != 1) {
        ActionModel *model = m_taskList->model();
        selectAll = model && model->rowCount() > 0;
        del = true;
        dup = true;
    } else if (!view || !view->isEditing()) {
        del = true;
        dup = true;
        single = true;
    } else {
        undoText = view->isUndoTextAvailable();
        redoText = view->isRedoTextAvailable();
        const bool selectedText = view->hasSelectedText();
        del = selectedText;
        dup = true;
        single = true;
        cutCopy = selectedText;
        paste = urls || text;
    }

    // 3. and 4. The dashboard and read-only shared projects.
    const QString libraryUID = view ? view->selectedLibraryUID() : QString();
    const bool dashboard = libraryUID == kDashboard;
    const bool readOnly = XAHelper::isProjectReadOnly(m_taskList->model(), false, libraryUID);

    // 5. The enabled states.
    auto enable = [this](const char *slot, bool on) {
        if (QAction *a = menuAction(QString::fromLatin1(slot)))
            a->setEnabled(on);
    };
    enable("undo", undoText || !undoHistoryEmpty(false));
    enable("redo", redoText || !undoHistoryEmpty(true));
    enable("cut", cutCopy);
    enable("copy", cutCopy);
    enable("paste", paste && !dashboard && !readOnly);
    enable("pasteAsTask", text && !readOnly);
    enable("duplicate", dup && !dashboard && !readOnly);
    enable("selectAll", selectAll);
    enable("deleteItem", del && !readOnly);
    enable("deselectItem", del && !readOnly);
    enable("addAttachmentToSelection", (single || dashboard) && !readOnly);
    enable("convertItemToProject", (single || dashboard) && !readOnly);
    for (const char *add : {"addNewItemAsDefault", "addNewItemAtSublevelAsDefault", "addNewItemAtTopLevelAsDefault",
                            "addNewItemAtCurrentLevelAsDefault", "addNewItemAsAction"})
        enable(add, !readOnly);

    // 6. A task can be mailed while one is current, outside the dashboard.
    if ((view ? view->selectedLibraryUID() : QString()) != kDashboard)
        enable("sendCurrentItemByEmail", isValid(m_taskList->currentIndex()));
}

void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode clipboardMode)
{
    Q_UNUSED(clipboardMode)
    updateMenuEdit();
}

void MainWindowQMLIntegrated::updateMenuView()
{
    if (!hasFullScreenSupport() || !m_osxSupport)
        return;
    QAction *fullScreen = menuAction(QStringLiteral("viewShowFullScreenTriggered"));
    if (!fullScreen)
        return;
    fullScreen->setText(m_osxSupport->appInFullScreenMode() ? tr("Exit Full Screen") : tr("Enter Full Screen"));
}

bool MainWindowQMLIntegrated::undoHistoryEmpty(bool redo) const
{
    // Records whose maker is gone are skipped by the replay, so they do not
    // count either.
    for (UndoRedoObject *record : redo ? redoStack() : undoStack())
        if (record)
            return false;
    return true;
}
