#pragma once

#include <QPointer>
#include <QQuickView>
#include <QString>

class ActionModel;
class AICommentInspectorHandler;

// The floating note editor of one task, project or context: a window with
// the note editor view ("AICommentInspector.qml"). It keeps the item by UID
// and the task model it writes through, reads the note when shown and
// writes an edit when asked to, when hidden or when the user closes it.
class AICommentInspector : public QQuickView
{
    Q_OBJECT
public:
    explicit AICommentInspector(QWindow *parent = nullptr);
    ~AICommentInspector() override;

    // The task whose note the window shows; empty for a project or context.
    QString taskUID() const;
    // The UID of the item whatever its kind, and its kind (0 task,
    // 1 project, 2 context).
    QString itemUID() const;
    int itemType() const;
    ActionModel *model() const;
    // The model the window reads and writes through from now on; the link
    // to a previous model is left as it is.
    void setModel(ActionModel *model);
    // Whether the next item shown may be edited; the owner knows the
    // sharing rules of its project.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // A note typed but not written yet.
    void setCachedComment(const QString &comment);
    // The note as the window shows it now (the stored note until edited).
    QString shownComment() const;
    // The window it first opens over (the main window), inside that
    // window's screen.
    void setPlacementAnchor(QWindow *anchor);

public slots:
    void showForTask(const QString &uid, bool show);
    void showForProject(const QString &uid, bool show);
    void showForContext(const QString &uid, bool show);
    // Sizes the window (500 x 620 at scale 1), shows and raises it.
    void show();
    // Shows and raises the window and gives its editor the keys.
    void showActive();
    // Writes a pending edit of the note through the model, by UID.
    void saveCachedUpdate();
    // Writes a pending edit, hides the window and tells the owner.
    void hide();

signals:
    void taskCommentUpdated(const QString &uid);
    void projectCommentUpdated(const QString &uid);
    void contextCommentUpdated(const QString &uid);
    void closeRequested(const QString &uid);

protected:
    bool event(QEvent *event) override;

private:
    void showFor(const QString &uid, int itemType, bool show);
    void loadView();
    // The edit the view holds, moved into the pending edit.
    void takeEditFromView();

    QString m_itemUID;
    int m_itemType = 0;
    QPointer<ActionModel> m_model;
    QString m_storedComment;
    QString m_cachedComment;
    bool m_hasCachedComment = false;
    bool m_readOnly = false;
    bool m_viewLoaded = false;
    QPointer<QWindow> m_placementAnchor;
    bool m_placed = false;
    AICommentInspectorHandler *m_handler = nullptr;
};
