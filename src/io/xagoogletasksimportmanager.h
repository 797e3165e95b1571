#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The window that signs in to the web task service and imports its task
// lists into a new project. Until the service is reached it keeps the two
// models it is given, notes every sign-in it is asked for and, when told to,
// announces an import as finished.
class XAGoogleTasksImportManager : public QObject
{
    Q_OBJECT
public:
    struct Login
    {
        QWidget *parent = nullptr;
        bool forceSignIn = false;
    };

    explicit XAGoogleTasksImportManager(QWidget *parent = nullptr);

    // The library the new project goes into and the task model that writes
    // the tasks; both change with every shown list, so each start sets them.
    void setProjectModel(QAbstractItemModel *model);
    QAbstractItemModel *projectModel() const { return m_projectModel; }
    void setActionModel(QAbstractItemModel *model);
    QAbstractItemModel *actionModel() const { return m_actionModel; }

    // False while the service is not reached: the command then tells the
    // user that this import is not there yet.
    static constexpr bool reachesService() { return false; }

    void show();
    bool isVisible() const { return m_visible; }

    // Refreshes a kept access token or shows the sign-in page.
    void startLogin(QWidget *parent, bool forceSignIn);
    QList<Login> logins() const { return m_logins; }
    // Every sign-in ends in a written import (a stand-in for the service).
    void setCompletesImports(bool completes) { m_completesImports = completes; }

signals:
    void reloadAfterImport();

private:
    QPointer<QAbstractItemModel> m_projectModel;
    QPointer<QAbstractItemModel> m_actionModel;
    QList<Login> m_logins;
    bool m_visible = false;
    bool m_completesImports = false;
};
