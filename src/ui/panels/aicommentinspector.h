#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;

// The floating note editor of one task, project or context. Until its QML
// window exists it keeps the item it edits, the task model it writes
// through and a pending edit of the note, and reports each write through
// its signals as the window will.
class AICommentInspector : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspector(QObject *parent = nullptr);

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
    // A note typed but not written yet.
    void setCachedComment(const QString &comment);

public slots:
    void showForTask(const QString &uid, bool show);
    void showForProject(const QString &uid, bool show);
    void showForContext(const QString &uid, bool show);
    // Writes the pending edit of a task's note by its UID.
    void saveCachedUpdate();
    // Writes a pending edit and tells the owner the window is closed.
    void hide();

signals:
    void taskCommentUpdated(const QString &uid);
    void projectCommentUpdated(const QString &uid);
    void contextCommentUpdated(const QString &uid);
    void closeRequested(const QString &uid);

private:
    void showFor(const QString &uid, int itemType);

    QString m_itemUID;
    int m_itemType = 0;
    QPointer<ActionModel> m_model;
    QString m_cachedComment;
    bool m_hasCachedComment = false;
};
