#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ProjectListModel;

// What the library dock keeps between calls: the tab and look of its
// trees, the options the project and context trees load with, the
// deletions and the level change waiting for their deferred run, and the
// template picker's list. The controller's library families
// (aiactionmapwidget_library*.cpp) read and write it; nothing else does.
struct AIActionMapWidget::LibraryDock
{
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
    // Delay before the trees take a new access level (a test shortens it).
    int authenticationReloadDelay = 50;
    // The template picker's list, owned by the controller.
    QPointer<QObject> templateModel;

    // folder/name.otb, or name_0.otb ... name_4999.otb when taken; empty
    // when all are taken.
    static QString uniqueTemplateFilePath(const QString &folder, const QString &name);
    // Whether uid is an entry the user made in that library list: the
    // built-in ones are neither saved as templates nor deleted.
    static bool isRealLibraryEntry(const ProjectListModel *model, const QString &uid);
};
