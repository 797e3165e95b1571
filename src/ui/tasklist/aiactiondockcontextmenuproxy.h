#pragma once

#include "ui/taskview/taskmenubuilder.h"

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

class ActionModel;
class QAction;
class QItemSelectionModel;
class QMenu;

// The context menu of the task view. Each request builds a new menu for one
// task (or for the empty background) and the selection of the panel it was
// asked on; the entries write their value into every selected task, or send
// a request that the task list, the task view or the main window carries
// out.
//
// Every entry that stands for a value carries it as the action's data (the
// priority entries also as the property "xa_priority"): desktop themes may
// put accelerator marks into menu texts, so a text is never read back.
class AIActionDockContextMenuProxy : public QObject, public TaskMenuBuilder
{
    Q_OBJECT
public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);

    void setModel(ActionModel *model);
    ActionModel *model() const;
    // A null selection model stands for an empty selection over the model.
    void setSelectionModel(QItemSelectionModel *selectionModel);
    QItemSelectionModel *selectionModel() const;
    int selectionCount() const;
    int selectionCount(QItemSelectionModel *selectionModel) const;
    QModelIndex currentIndex() const;

    // A new menu without parent; the caller shows and deletes it.
    Q_INVOKABLE QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                 QItemSelectionModel *selectionModel) override;
    QMenu *createHoursMenuForSegment(int segment);
    QMenu *createDaysMenuForSegment(int segment);
    QMenu *createWeeksMenuForSegment(int segment);
    QMenu *createMonthsMenuForSegment(int segment);
    // Now moved by the review segment: 0 today, 1 to 3 days ahead, 4 a week,
    // 5 two weeks, 6 a month; null for any other segment.
    QDateTime reviewDTSForSegment(int segment) const;

public slots:
    void edit();
    void showTaskInspector();
    void showCommentInspector();
    void selectionSetFieldToValue(const QString &field, const QVariant &value,
                                  bool emitUpdateSignal);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void selectedItemMakeAction();
    void selectedItemMakeInformation();
    void selectedItemMakeDecision();
    void selectedItemAIDChanged(int aid);
    void selectedItemMakePriorityBySender();
    void colorMarkerSelected(QAction *markerAction);
    void selectedItemToggleFlagging();
    void gotoSelectedItemsProject();
    void convertSelectedItemToProject();
    void durationSelected(QAction *action);
    void progressSelected(QAction *action);
    void contextMenuAddAttachment();
    void contextMenuSaveAttachments();
    void contextMenuDeleteSelectedItem();
    void contextMenuAddAction();
    void contextMenuAddInformation();
    void contextMenuAddDecision();
    void _contextMenuAddAction();
    void _contextMenuAddInformation();
    void _contextMenuAddDecision();
    void clickedReviewSegmentRescheduleToHourMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToDateMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToSomeday();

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

private:
    bool targetIsValid() const;
    bool targetHasItem() const;
    QVariant targetValue(int column) const;
    void addReviewMenu(QMenu *menu);
    void addPriorityMenu(QMenu *menu, int selected);
    void addColorMenu(QMenu *menu, int selected);
    void addDurationMenu(QMenu *menu);
    void addProgressMenu(QMenu *menu);
    void adoptSelectionModel(QItemSelectionModel *selectionModel);

    // The task model and the selection go with the list they belong to (the
    // task list replaces its models); an entry chosen after that writes
    // nothing.
    QPointer<ActionModel> m_model;
    QPointer<QItemSelectionModel> m_selectionModel;
    // The empty selection the builder made itself, freed when replaced.
    QPointer<QItemSelectionModel> m_ownSelectionModel;
    QPersistentModelIndex m_target;
};
