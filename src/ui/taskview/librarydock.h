#pragma once

#include "model/library/projectlistmodel.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The library dock beside the task view: its tab, width and visibility,
// the focus, project and context trees and their load options, adding,
// renaming, counting, moving and deleting library entries, drops onto the
// library, project templates, the protection levels the trees show, and
// the automation commands and preferences the library offers. The bodies
// live in aiactionmapwidget_library*.cpp; the view's members of the same
// names hand on to them, so QML, the other controllers and the tests keep
// calling the view. It reaches the view's models, scene and signals
// through the view it is made for.
struct AIActionMapWidget::LibraryDock
{
    // The view the collaborator works for: its models, scene and signals.
    explicit LibraryDock(AIActionMapWidget &view)
        : m_view(view)
    {}
    LibraryDock(const LibraryDock &) = delete;
    LibraryDock &operator=(const LibraryDock &) = delete;

    // The sidebar tab last asked for: 0 focus, 1 projects, 2 contexts.
    int tab = 0;
    // The trees' look as the settings last gave it.
    int uiStyle = 0;
    int tabSize = 1;
    int fontSize = 1;
    // The load options the project and context trees are reloaded with.
    int presetContextSortOrder = 1;
    int presetProjectSortOrder = 1;
    bool presetShowPaused = true;
    bool presetShowCanceled = true;
    bool presetShowCompleted = true;
    // The project and context a deferred deletion removes.
    QString pendingProjectDeletion;
    QString pendingContextDeletion;
    // The protection level the trees show and the delay before they take a
    // new one (a test shortens it).
    int authenticationLevel = 0;
    int authenticationReloadDelay = 50;
    // The template picker's list, owned by the controller.
    QPointer<QObject> templateModel;

    // folder/name.otb, or name_0.otb ... name_4999.otb when taken; empty
    // when all are taken.
    static QString uniqueTemplateFilePath(const QString &folder, const QString &name);
    // Whether uid is an entry the user made in that library list: the
    // built-in ones are neither saved as templates nor deleted.
    static bool isRealLibraryEntry(const ProjectListModel *model, const QString &uid);
    // The entered template name as one clean file-name component: no path
    // separators, control characters or leading dots, at most 200 bytes;
    // `fallback` (cleaned too) when nothing is left.
    static QString cleanTemplateName(const QString &name, const QString &fallback);
    // Hands a link to the desktop's opener (librarydock.cpp).
    static void openUrl(const QString &url);
    // The options a new list of that kind is loaded with: the presets for
    // the project and context trees, everything in its own order for the
    // focus list (librarydock.cpp).
    [[nodiscard]] ProjectListModel::LoadOptions loadOptions(int modelType) const;

    // The bodies of the view's members of these families; the view's
    // own members of the same names hand on to them.
    // The trees and their load options (aiactionmapwidget_librarytrees.cpp).
    void presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void setProjectSortOrder(int order);
    void setContextSortOrder(int order);
    // Shows the preset orders in the lists' sort buttons, once the scene
    // holds them.
    void showSortOrders();
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadLibrary();
    void addFocus();
    void reloadLibrarySectionForSearch(const QString &searchstring);
    void collapseLibrarySection(const QString &uid);
    void expandLibrarySection(const QString &uid);
    void libraryExpandAll();
    void libraryCollapseAll();
    void libraryExpandActive();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int tabSize, int fontSize);
    // Project templates (aiactionmapwidget_librarytemplates.cpp).
    void addProjectFromTemplate();
    void _addProjectFromTemplateOnMobile();
    void hideProjectFromTemplatePicker();
    void importProjectFromIncludedTemplateRequested(const QString &templateName);
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void exportSelectedProject();
    void _exportSelectedProject();
    void revealTemplateFolder();
    void revealFolder(const QString &path);
    // Security levels (aiactionmapwidget_librarysecurity.cpp).
    QString authorizeButtonPressed(const QString &password);
    void deauthorizeButtonPressed();
    bool isHashValidForLevel(const QString &password, int level);
    int libraryAuthenticationLevel() const;
    void setAuthenticationReloadDelay(int ms);
    void setLibraryAuthenticationLevel(int level);
    // Automation, moves and the preferences (aiactionmapwidget_librarymoves.cpp).
    void emptyTrash();
    void moveAllCompletedToTrash();
    void moveAllOverdueToToday();
    void dbConnectionDidChange();
    void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    void moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID);
    void moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                               const QString &oldprojectuid = QString(), bool disableReload = false);
    void showPreferences(const QString &section = QString());
    void hidePreferences();
    void showBackstage(const QString &preselect = QString());
    void hideBackstage();
    void reloadBackstageSettingsForCalendar();
    // Adding, renaming, counting and deleting entries (aiactionmapwidget_libraryentries.cpp).
    void addContext(bool createAsSubcontext);
    void addContext();
    void addProject(int category, bool createAsSubproject);
    void addProject();
    QString addSubprojectForProject(const QString &uid, const QString &title);
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    QString projectCounterForUID(const QString &uid) const;
    void deleteContext(const QString &uid);
    void deleteProject(const QString &uid);
    void deleteProjectFromLibrary(const QString &uid);
    void deleteContextFromLibrary(const QString &uid);
    void deleteSelectedItemFromLibrary();
    void _deleteSelectedItemFromLibrary();
    // Drops onto the library (aiactionmapwidget_librarydrop.cpp).
    bool libraryAcceptsDrop(const QString &kind, const QString &draggedUID, const QString &targetUID,
                            const QString &targetType) const;
    bool dropOnLibraryEntry(const QString &kind, const QString &draggedUID, const QString &targetUID,
                            const QString &targetType, const QString &sourceProjectUID = QString());
    // The dock and its selection (aiactionmapwidget_librarydock.cpp).
    bool projectDockIsVisible() const;
    void setProjectDockVisible(bool visible);
    void toggleProjectDockVisible(bool forceVisible = false);
    void updateQMLPerspectiveButtonState(int perspective = -1);
    int getProjectDockWidthFromSettings() const;
    void loadProjectDockWidth(int width);
    void updateLayoutForProjectDockWidth(int width);
    void saveProjectDockWidth(int width);
    void focusSelectionChanged(const QString &selectedType, const QString &uid, bool ignoreAutoHide = false);
    void projectSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    int selectedLibraryTab() const;
    QString selectedLibraryTypeIdentifier() const;
    QString selectedLibraryUID() const;
    void selectLibraryTab(int tab);
    int libraryTab() const;
    void selectedLibraryStartEdit();
    void showCalendarPreferences();


private:
    AIActionMapWidget &m_view;

    // The trees and their load options (aiactionmapwidget_librarytrees.cpp).
    // The load options the projects tree is reloaded with.
    bool presetShowPausedProjects() const;
    bool presetShowCanceledProjects() const;
    bool presetShowCompletedProjects() const;
    void reloadFocus(const QString &uid = QString());
    // Security levels (aiactionmapwidget_librarysecurity.cpp).
    void _setLibraryAuthenticationLevel();
    // Automation, moves and the preferences (aiactionmapwidget_librarymoves.cpp).
    void _dbConnectionDidChange();
    void _moveAIItemToAIProject();
    void _showPreferences();
    // Adding, renaming, counting and deleting entries (aiactionmapwidget_libraryentries.cpp).
    void _deleteContext(const QString &uid);
    void _deleteProject(const QString &uid);
    void _deleteContextFromLibrary();
    void _deleteProjectFromLibrary();
    // The dock and its selection (aiactionmapwidget_librarydock.cpp).
    void triggerProjectDockAutoHide();
};
