#pragma once

#include <QQuickView>
#include <QString>
#include <QUrl>

// The preferences window: a section bar along the top and the panel of the
// chosen section below it. The main window controller creates it once, on
// the first request, and afterwards only shows, raises and hides it, so the
// panel shown and the panels' state survive hiding.
class ModernSettingsDialog : public QQuickView
{
    Q_OBJECT
public:
    explicit ModernSettingsDialog(QWindow *parent = nullptr);

    // The task view controller ("QtHandler") and the preferences handler
    // ("QtPreferencesHandler") of the scene; set before createPropertiesView.
    void setHandler(QObject *handler);
    QObject *handler() const { return m_handler; }
    void setPreferencesHandler(QObject *preferences);
    QObject *preferencesHandler() const { return m_preferences; }

    void initPropertiesForQML();
    // Sizes the window, loads the scene, opens "GENERAL" and sets the title.
    void createPropertiesView();
    // The scene to load instead of the program's own (for tests).
    void setSceneUrl(const QUrl &url) { m_sceneUrl = url; }

    // The section bar button a section marks: "" for a section the window
    // does not know. "SECURITY" has an identifier that no button carries.
    static QString toolbarIdentifierForSection(const QString &section);
    // The identifier of the marked section bar button.
    QString selectedToolbarItem() const { return m_selectedItem; }

public slots:
    // Marks the section's button and shows the section.
    void selectSection(const QString &section);
    // Shows the section, leaving the marked button as it is.
    void setCurrentSection(const QString &section);

    void toolbarDialogSelectedGeneric();
    void toolbarDialogSelectedDisplay();
    void toolbarDialogSelectedStyle();
    void toolbarDialogSelectedIntegration();
    void toolbarDialogSelectedReview();
    void toolbarDialogSelectedStorage();
    void toolbarDialogSelectedNetwork();

protected:
    // Escape that no field of the panel takes, and the desktop's key for
    // closing a window, put the window away as its close button does.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void toolbarItemTriggered(const QString &identifier);

private:
    void markToolbarItem(const QString &identifier);

    QObject *m_handler = nullptr;
    QObject *m_preferences = nullptr;
    QString m_selectedItem;
    QUrl m_sceneUrl;
};
