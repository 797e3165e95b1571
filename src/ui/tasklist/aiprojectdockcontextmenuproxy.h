#pragma once

#include "ui/taskview/librarymenubuilder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class ProjectListModel;
class QAction;
class QMenu;

// The context menu of one library row (a project, a context, the archive or
// the trash, another library entry). It edits the row it was built for
// (folder type, flag, status, run status, colour marker) and sends the other
// commands to the main window and the task view.
class AIProjectDockContextMenuProxy : public QObject, public LibraryMenuBuilder
{
    Q_OBJECT
public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);

    // The library model of the tab the menu is asked on; not owned.
    Q_INVOKABLE void setModel(ProjectListModel *model) override;
    ProjectListModel *model() const;
    void setCurrentUID(const QString &uid);
    QString currentUID() const;

    // A new menu without parent; the caller shows and deletes it.
    Q_INVOKABLE QMenu *createContextMenuForUID(const QString &uid) override;

    // The current row's value in a column; invalid without a model or row.
    QVariant currentRowValue(int column) const;
    void updateCurrentRowWithValue(int column, const QVariant &value);
    QString selectedFolderFlagging() const;
    QString selectedFolderType() const;
    QString selectedFolderTrafficLight() const;
    QString selectedFolderRunstatus() const;

public slots:
    void setSelectedFolderTypeProject();
    void setSelectedFolderTypeFolder();
    void setSelectedFolderTypeMeeting();
    void setSelectedFolderStatusGreen();
    void setSelectedFolderStatusYellow();
    void setSelectedFolderStatusRed();
    void setSelectedFolderStatusActive();
    void setSelectedFolderStatusOnHold();
    void setSelectedFolderStatusCancelled();
    void setSelectedFolderStatusCompleted();
    void setSelectedFolderTypeToggleFlagging();
    void colorMarkerSelected(QAction *markerAction);

    void editSelectedItem();
    void addProjectSelected();
    void addProjectFromTemplateSelected();
    void addContextSelected();
    void delSelectedItemFromContextMenu();
    void emptyTrashFromContextMenu();
    void moveAllCompletedToTrashFromContextMenu();
    void showInspectorFromContextMenu();
    void shareOnCloudFromContextMenu();
    void exportSelectedFolder();

signals:
    void projectStatusChanged(const QString &uid);
    void reloadAfterImportRequested();
    void editCurrentItem();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void delSelectedItem();
    void showInspector();
    void shareOnCloud();
    // Sent right before a rename or delete: the library selects the row the
    // menu was built for, which need not be the selected one.
    void selectLibraryRowRequested(const QString &uid);

private:
    void addEntry(QMenu *menu, const QString &text, void (AIProjectDockContextMenuProxy::*slot)());
    void addAddEntries(QMenu *menu);
    void addColorMenu(QMenu *menu);
    void addFolderMenus(QMenu *menu);

    QPointer<ProjectListModel> m_model;
    QString m_currentUID;
};
