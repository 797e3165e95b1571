#pragma once

#include <QQuickView>

// The About window: a small QML view that the main window controller
// creates once and shows on every About command.
class AIAboutDialog : public QQuickView
{
    Q_OBJECT
public:
    explicit AIAboutDialog(QWindow *parent = nullptr);

    void setHandlerObject(QObject *handler);
    QObject *handlerObject() const;

    void initPropertiesForQML();
    void createPropertiesView();
    void setVibrancy(QWindow *window);

protected:
    void showEvent(QShowEvent *event) override;
    // Escape closes the window, as it closes the preferences.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QObject *m_handler = nullptr;
};
