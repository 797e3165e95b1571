#pragma once

#include <QObject>
#include <QString>

// The library context menu. Its entries are built with the menu itself;
// until then it is the set of commands the menu sends, which the main
// window connects.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);

signals:
    void projectStatusChanged(const QString &uid);
    void editCurrentItem();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void delSelectedItem();
    void showInspector();
    void shareOnCloud();
};
