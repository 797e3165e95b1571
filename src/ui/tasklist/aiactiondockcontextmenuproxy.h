#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QString>

// The task context menu of the task list. Its entries are built with the
// menu itself; until then it is the set of requests the menu sends, which
// the task list and the main window connect.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);

signals:
    void editSelectedItemRequested();
    void updateItemDisplay(const QModelIndex &index);
    void delSelectedItemRequested();
    void setReviewDateForSelectionRequested(const QDateTime &reviewDate);
    void setDurationForSelectionRequested(const QString &duration);
    void setProgressForSelectionRequested(int progress);
    void showTaskInspectorRequested();
    void showCommentInspectorRequested(const QString &uid);
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void goToProjectRequested(const QString &projectuid);
    void convertItemToProjectRequested(const QString &uid);
};
