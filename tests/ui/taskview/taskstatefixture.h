#pragma once

#include "model/tasks/actionmodel.h"
#include "support/testdatabase.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QVariant>

#include <memory>

class QQuickItem;
class QQuickWindow;
class UndoRedoObject;

// The kitchen list (with the selection additions) in the real container, for
// the tests of completing, deleting and flagging tasks. Each set-up makes a
// fresh database, so every case starts from the same rows; the clock is
// pinned, so a completion or deletion moment is known in advance.
class TaskStateFixture : public QObject
{
    Q_OBJECT
public:
    TaskStateFixture();
    ~TaskStateFixture() override;

    // False (with the reason in problem()) when the database or the scene
    // could not be made.
    bool setUp(const QString &listUID = QStringLiteral("P KITCHEN"),
               int style = AIActionMapWidget::TaskListStyle);
    QString problem() const { return m_problem; }

    // Shows another list in the same view (its model replaces the shown one).
    void showList(const QString &listUID);

    ActionModel *model() const { return m_model.get(); }
    AIActionMapWidget *view() const { return m_view.get(); }
    QSqlDatabase db() const { return m_database->db(); }
    QQuickItem *layout() const { return m_layout; }
    QQuickItem *node(const QString &uid) const;
    QModelIndex index(const QString &uid) const;
    // Makes the task current and the only one selected.
    void select(const QString &uid);
    // A second row added to the selection.
    void addToSelection(const QString &uid);

    // One column of a task as stored; "<NULL>" for NULL, "<no row>" for none.
    QString stored(const QString &uid, const QString &column) const;
    void setStored(const QString &uid, const QString &column, const QVariant &value);
    int changeLogRows(const QString &uid) const;
    int changeLogRows() const;

    // The pinned "now" and how the program stores it.
    QDateTime now() const { return m_now; }
    QString nowStored() const;

    // What the view handed to the undo stack, and the list counters asked for.
    QList<UndoRedoObject *> records;
    QStringList listCounts; // "changed|source"
    QStringList contextCounts;
    QStringList projectsInvalidated;
    QStringList contextsInvalidated;
    int listReloads = 0;

private:
    QString m_problem;
    QDateTime m_now;
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};
