#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;

// Services every QML host uses: import paths, resource URLs of QML files,
// the shared-files folder and closing the task view's pickers.
class XAQMLHelper : public QObject
{
    Q_OBJECT
public:
    explicit XAQMLHelper(QObject *parent = nullptr);

    void setAppImportPath(QQmlEngine *engine) const;
    QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor = true) const;
    QString getSharedFilesFolder() const;
    void hideAllPicker() const;
    bool settingsViewIsVisible() const;
};
