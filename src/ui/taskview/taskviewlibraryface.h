#pragma once

#include "ui/taskview/taskviewinteractionface.h"

// The library dock's face of the task view: the dock, its trees and
// entries, project templates, security levels, the library's automation
// and moves, and drops onto it. Its members hand on to the library dock
// (librarydock.h).
class TaskViewLibraryFace : public TaskViewInteractionFace
{
    Q_OBJECT
public:
    explicit TaskViewLibraryFace(QObject *parent = nullptr)
        : TaskViewInteractionFace(parent)
    {}

    // ---- Library dock and selection (aiactionmapwidget_librarydock.cpp) ----------------------
public:
    QString selectedLibraryUID() const;
    QString selectedLibraryTypeIdentifier() const;
    bool projectDockIsVisible() const;
    int getProjectDockWidthFromSettings() const;
    // The library's tab: 0 focus, 1 projects, 2 contexts; 0 without a list.
    int selectedLibraryTab() const;
    // The sidebar tab last asked for: 0 focus, 1 projects, 2 contexts.
    int libraryTab() const;

public slots:
    void loadProjectDockWidth(int width);
    void setProjectDockVisible(bool visible);
    // Shows a tab of the library list: 2 contexts, 1 projects, else focus.
    void selectLibraryTab(int tab);
    void toggleProjectDockVisible(bool forceVisible = false);
    void updateQMLPerspectiveButtonState(int perspective = -1);
    void updateLayoutForProjectDockWidth(int width);
    void saveProjectDockWidth(int width);
    void focusSelectionChanged(const QString &selectedType, const QString &uid, bool ignoreAutoHide = false);
    // A project or context was chosen in the library (the signal of the same
    // name carries the choice on to the main window).
    void projectSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(const QString &uid, bool ignoreAutoHide = false);

signals:
    // The choice of a list in the library, carried on to the main window.
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);

public slots:
    void selectedLibraryStartEdit();
    void showCalendarPreferences();

    // ---- Library trees (aiactionmapwidget_librarytrees.cpp) ----------------------------------
public slots:
    void presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadLibrary();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int tabSize, int fontSize);
    void addFocus();
    void reloadLibrarySectionForSearch(const QString &searchstring);
    void collapseLibrarySection(const QString &uid);
    void expandLibrarySection(const QString &uid);
    void libraryExpandAll();
    void libraryCollapseAll();
    void libraryExpandActive();

    // ---- Library entries (aiactionmapwidget_libraryentries.cpp) ------------------------------
public:
    QString addSubprojectForProject(const QString &uid, const QString &title);
    QString projectCounterForUID(const QString &uid) const;

public slots:
    void addProject(int category, bool createAsSubproject);
    void addProject();
    void addContext(bool createAsSubcontext);
    void addContext();
    void deleteSelectedItemFromLibrary();
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    void deleteProject(const QString &uid);
    void deleteContext(const QString &uid);
    void deleteProjectFromLibrary(const QString &uid);
    void deleteContextFromLibrary(const QString &uid);
    void _deleteSelectedItemFromLibrary();

    // ---- Project templates (aiactionmapwidget_librarytemplates.cpp) --------------------------
public:
    // The entered template name as one clean file-name component: no path
    // separators, control characters or leading dots, at most 200 bytes;
    // `fallback` (cleaned too) when nothing is left.
    static QString cleanTemplateName(const QString &name, const QString &fallback);

public slots:
    void exportSelectedProject();
    void addProjectFromTemplate();
    void hideProjectFromTemplatePicker();
    void revealFolder(const QString &path);
    void _addProjectFromTemplateOnMobile();
    void _exportSelectedProject();
    // After an import: the pickers close and everything reloads, 50 ms on.
    void revealTemplateFolder();
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void importProjectFromIncludedTemplateRequested(const QString &templateName);

    // ---- Security levels (aiactionmapwidget_librarysecurity.cpp) -----------------------------
public:
    // The password check: empty on success, else the message to show.
    Q_INVOKABLE QString authorizeButtonPressed(const QString &password);
    Q_INVOKABLE void deauthorizeButtonPressed();
    Q_INVOKABLE int libraryAuthenticationLevel() const;
    // Delay before the library trees take a new level (50 ms unless a test
    // sets it).
    void setAuthenticationReloadDelay(int ms);

signals:
    // Nothing in the program listens to it.
    void authorizeButtonPressed();

public slots:
    // Whether `password` matches the password stored for the level.
    bool isHashValidForLevel(const QString &password, int level);
    void setLibraryAuthenticationLevel(int level);

    // ---- Library automation and moves (aiactionmapwidget_librarymoves.cpp) -------------------
public slots:
    void moveAllOverdueToToday();
    void dbConnectionDidChange();
    void reloadBackstageSettingsForCalendar();
    void hidePreferences();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    void moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID);
    void moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                               const QString &oldprojectuid = QString(), bool disableReload = false);
    void showPreferences(const QString &section = QString());
    void showBackstage(const QString &preselect = QString());
    void hideBackstage();

    // ---- Library drag and drop (aiactionmapwidget_librarydrop.cpp) ---------------------------
public:
    // Whether the library row targetUID (of type targetType; empty for the
    // list's background) takes a dragged "task", "project" or "context".
    Q_INVOKABLE bool libraryAcceptsDrop(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                        const QString &targetType) const;
    // Runs the move a drop onto the library asks for; false and nothing
    // written when the target does not take it.
    Q_INVOKABLE bool dropOnLibraryEntry(const QString &kind, const QString &draggedUID, const QString &targetUID,
                                        const QString &targetType, const QString &sourceProjectUID = QString());
};
