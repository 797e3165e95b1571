#pragma once

#include <QWidget>

class QLabel;

// A frameless translucent box that confirms for a moment that something
// happened, then fades away.
class AIDesktopInfoViewer : public QWidget
{
    Q_OBJECT
public:
    AIDesktopInfoViewer(QWidget *parent, const QString &text);

    void setFont(const QFont &font);
    QString text() const;
    void showToFade(const QString &text);
    // How long the notice stays; tests shorten it.
    void setFadeDelay(int milliseconds);

public slots:
    void fadeOut();

private:
    QLabel *m_label = nullptr;
    int m_fadeDelay = 1400;
};
