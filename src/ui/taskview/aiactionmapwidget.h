#pragma once

#include "ui/taskview/taskviewsurfaceface.h"

#include <memory>

// The controller behind the central task view, published to the QML as
// "QtHandler". The QML asks it for everything the view shows and does, so
// its members come in families, each in a section of one of the faces it
// is built of and in its own .cpp. The faces stand on each other, each
// adding one group (the first lowest):
//   taskviewbase.h             enums, the state every family reads
//                              (aiactionmapwidget_state.cpp), the signals and
//                              the shared fields
//   taskviewsceneface.h        connectors, nodes, node values, tree walk, scene
//                              completion, map size, the Eisenhower matrix,
//                              view build, scene reset: handed on to the
//                              scene build (scenebuild.h)
//   taskviewinteractionface.h  selection, keys, edits, text edit, geometry,
//                              lookup: handed on to the node interaction
//                              (nodeinteraction.h)
//   taskviewlibraryface.h      the library dock, trees, entries, templates,
//                              security, moves and drops: handed on to the
//                              library dock (librarydock.h)
//   taskviewinspectorface.h    pickers, settings inspectors, pills, date
//                              pickers, calendar preview, cloud sync state:
//                              handed on to the inspectors (inspectors.h)
//   taskviewnotesface.h        notes, attachments, thumbnails: handed on to
//                              the notes and attachments (noteattachments.h)
//   taskviewdisplayface.h      pickers and QML constants, bar styles, metrics,
//                              scene set-up, view styles, model binding
//   taskviewtaskface.h         completing, deleting, flags, order, going to
//                              lists, dragging
//   taskviewsurfaceface.h      the command surfaces: ribbon, option lists,
//                              filter bar, search, top bar, context menus,
//                              rating (their state in commandsurfaces.h)
// This class adds the construction and the collaborators themselves.
// A member's section names the file that defines it; a face calls the
// faces below it directly and those above it through self().
//
// Families that later work fills keep their stand-ins: members that keep a
// value the task list reads back hold that value, members that are a plain
// call of a model make it, and the rest note that they were called
// (recordedCalls()) and change nothing.
class AIActionMapWidget : public TaskViewSurfaceFace
{
    Q_OBJECT
public:
    // ---- Construction and the scene's start (aiactionmapwidget.cpp) ---------
    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;
    void initSceneView(QQmlApplicationEngine *engine, QObject *root);

private:
    // The faces hand on to the collaborators below.
    friend class TaskViewBase;
    friend class TaskViewSceneFace;
    friend class TaskViewInteractionFace;
    friend class TaskViewLibraryFace;
    friend class TaskViewInspectorFace;
    friend class TaskViewNotesFace;
    friend class TaskViewDisplayFace;
    friend class TaskViewTaskFace;
    friend class TaskViewSurfaceFace;

    // The state of the library dock, of the notes, attachments and
    // thumbnails, of the command surfaces, of the settings inspectors, of
    // the interaction with the nodes and of the scene build, each in a
    // collaborator of its own (librarydock.h, noteattachments.h,
    // commandsurfaces.h, inspectors.h, nodeinteraction.h, scenebuild.h).
    struct LibraryDock;
    struct NoteAttachments;
    struct CommandSurfaces;
    struct Inspectors;
    struct NodeInteraction;
    std::unique_ptr<LibraryDock> m_library;
    std::unique_ptr<NoteAttachments> m_notes;
    std::unique_ptr<CommandSurfaces> m_commands;
    std::unique_ptr<Inspectors> m_inspectors;
    std::unique_ptr<NodeInteraction> m_interaction;
    struct SceneBuild;
    std::unique_ptr<SceneBuild> m_build;
};

inline AIActionMapWidget &TaskViewBase::self()
{
    return static_cast<AIActionMapWidget &>(*this);
}

inline const AIActionMapWidget &TaskViewBase::self() const
{
    return static_cast<const AIActionMapWidget &>(*this);
}
