/*
 * Shows a frameless notice box of fixed size and hides it again after a delay. showToFade() sets
 * the text, shows the box and starts a one-shot timer that ends in fadeOut(); the delay is read at
 * that moment, so setFadeDelay() has to come first.
 */
#include "app/aidesktopinfoviewer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 680;
constexpr int kHeight = 100;
}

AIDesktopInfoViewer::AIDesktopInfoViewer(QWidget *parent, const QString &text)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // A little left of centre, as the notice has always sat.
    move(int((screen.width() - kWidth) / 2.3), int((screen.height() - kHeight) * 0.5));

    m_label = new QLabel(text, this);
    m_label->setMinimumSize(kWidth, kHeight);
    m_label->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_label);
    layout->addStretch();

    setStyleSheet(QStringLiteral(
        "QFrame { background:transparent; } QLabel { background: rgba(0,0,0,180); color: white; "
        "border-radius: 10px; border-color: white; border-width: 1px; border-style: inset; }"));
}

void AIDesktopInfoViewer::setFont(const QFont &font)
{
    m_label->setFont(font);
}

QString AIDesktopInfoViewer::text() const
{
    return m_label->text();
}

void AIDesktopInfoViewer::showToFade(const QString &text)
{
    // An empty text keeps the one already on the label.
    if (!text.isEmpty())
        m_label->setText(text);
    show();
    // With this as the context object, the timer calls nothing once the widget is destroyed.
    QTimer::singleShot(m_fadeDelay, this, &AIDesktopInfoViewer::fadeOut);
}

void AIDesktopInfoViewer::setFadeDelay(int milliseconds)
{
    m_fadeDelay = milliseconds;
}

void AIDesktopInfoViewer::fadeOut()
{
    hide();
    close();
}
