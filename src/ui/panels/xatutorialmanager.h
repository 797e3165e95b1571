#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class XAPrivateCloudSyncController;

// Creates the tutorial entries and opens the tutorial page. Until the
// tutorial data are written it keeps the cloud sync controller it is given,
// notes each request for the entries (requests()) and announces nothing.
class XATutorialManager : public QObject
{
    Q_OBJECT
public:
    explicit XATutorialManager(QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;

    // The maker's tutorial page, at the configured host of its web site.
    static QUrl tutorialUrl();
    // False while the entries are not written: the command then tells the
    // user that they are not there yet.
    static constexpr bool writesEntries() { return false; }
    // The requests for entries not written yet, oldest first.
    QStringList requests() const { return m_requests; }

public slots:
    // Creates the tutorial projects, contexts and tasks once per database
    // and tells the user; the argument has no effect.
    void createDatabaseEntries(int unused);
    // Opens the tutorial page in the browser; the argument has no effect.
    void openTutorial(int unused);

signals:
    void tutorialEntriesCreated();

private:
    QPointer<XAPrivateCloudSyncController> m_controller;
    QStringList m_requests;
};
