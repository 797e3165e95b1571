// The short fading notice that tells the user a command's work is not there
// yet, so that no command stays silent.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/aidesktopinfoviewer.h"
#include "ui/mainwindow/logging.h"

#include <QApplication>

void MainWindowQMLIntegrated::showNotYetNotice(const QString &text)
{
    m_shownNotices.append(text);
    qCDebug(lcUiMainwindow).noquote() << "notice:" << text;
    // Without widgets (the tests' plain application) the notice is only noted.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *notice = qobject_cast<AIDesktopInfoViewer *>(m_notice.data());
    if (!notice) {
        notice = new AIDesktopInfoViewer(nullptr, text);
        notice->setObjectName(QStringLiteral("fadingNotice"));
        // A top-level window has no QObject parent: it goes with this controller.
        connect(this, &QObject::destroyed, notice, &QObject::deleteLater);
        m_notice = notice;
    }
    notice->showToFade(text);
}
