// Help, printing, sharing and the maker's pages: the online manual and
// support, mails to the maker, printing the shown list, sharing it on the
// cloud, the update check and the keyboard shortcuts window.

#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include "app/xahelper.h"
#include "io/xaprintmanager.h"
#include "io/xaupdatemanager.h"
#include "model/tasks/actionmodel.h"
#include "platform/xasendmessage.h"
#include "core/urlopener.h"
#include "ui/mainwindow/logging.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>

// The members not built yet note their call and change nothing.

QUrl MainWindowQMLIntegrated::makerPageUrl(bool cloud, const QString &path)
{
    // The hosts are configuration, so that tests and other installations
    // can point them elsewhere; the schemes and paths are fixed.
    QSettings settings;
    // The setting is read on each call, so a changed host takes effect with the next page opened.
    // Without a setting, the built-in host of that branch is used.
    const QString host = cloud ? settings.value(QStringLiteral("makerCloudHost"), QStringLiteral("cloud.tallyforge.com")).toString()
                               : settings.value(QStringLiteral("makerWebHost"), QStringLiteral("www.tallyforge.com")).toString();
    // The two-argument arg() fills both places in one pass, so a percent sign in a configured host
    // is not taken for a place of its own. Cloud pages get https, the others http.
    QUrl url(QStringLiteral("%1://%2").arg(cloud ? QStringLiteral("https") : QStringLiteral("http"), host));
    // A QUrl with a host needs a path that begins with a slash, a rule that translated paths have
    // to keep as well.
    url.setPath(path);
    return url;
}

// The page openers below all go through here. A failure reaches only the debug log: the method
// returns nothing, so neither the caller nor the user learns of it.
void MainWindowQMLIntegrated::openMakerPage(bool cloud, const QString &path)
{
    if (!UrlOpener::instance()->openUrl(makerPageUrl(cloud, path)))
        qCDebug(lcUiMainwindow).noquote() << "the browser did not open" << path;
}

void MainWindowQMLIntegrated::openCloud()
{
    openMakerPage(true, QStringLiteral("/kestrune/"));
}

void MainWindowQMLIntegrated::openInfoKestruneForWeb()
{
    openMakerPage(true, QStringLiteral("/kestrune/"));
}

void MainWindowQMLIntegrated::openInfoKestruneForMac()
{
    openMakerPage(false, QStringLiteral("/kestrunemac.php"));
}

void MainWindowQMLIntegrated::openInfoKestruneForWindows()
{
    openMakerPage(false, QStringLiteral("/kestrunewin.php"));
}

void MainWindowQMLIntegrated::openInfoKestruneForIOS()
{
    openMakerPage(false, QStringLiteral("/kestruneios.php"));
}

void MainWindowQMLIntegrated::showOnlineManual()
{
    // A translation may name a page in its own language.
    openMakerPage(false, tr("/support.php"));
}

void MainWindowQMLIntegrated::showOnlineSupportSystem()
{
    openMakerPage(false, tr("/support.php"));
}

void MainWindowQMLIntegrated::openEmailToContactUs()
{
    XASendMessage mail;
    // A configured address wins over the translated default, so a translation chooses the
    // recipient only where no setting exists.
    mail.addRecipient(QSettings().value(QStringLiteral("makerContactAddress"), tr("support@tallyforge.com")).toString());
    mail.addSubject(tr("Kestrune for Mac Support Request"));
    mail.addTextBody(tr("Hi Kestrune Support Team,\n\nI have some questions/comments about Kestrune:\n\n"));
    (void)mail.sendMessage();
}

void MainWindowQMLIntegrated::openEmailToRecommendUs()
{
    XASendMessage mail;
    // No recipient is added, unlike in the support mail; only the subject and the text are filled
    // in.
    mail.addSubject(tr("Try Tallyforge to manage your tasks!"));
    // The address is joined on after translation, so a translated text has to keep its ending,
    // with the blank, for the address to follow. With the path "/" it names the front page of the
    // configured web host.
    mail.addTextBody(tr("\nI'm managing my tasks with Tallyforge now. Try it - Tallyforge is easy to use and really helps "
                        "you to manage your stuff! \n\nAnd it's available for iPhone, iPad, Windows and Mac!\n\n\nGet "
                        "it from ")
                     + makerPageUrl(false, QStringLiteral("/")).toString());
    (void)mail.sendMessage();
}

void MainWindowQMLIntegrated::printPageSetup()
{
    // Shown without waiting; its choices stay with its own printer.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *printer = new QPrinter;
    auto *dialog = new QPageSetupDialog(printer, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog works on the printer until it is closed, so the printer has to live as long.
    // Closing deletes the dialog, and its destroyed signal then frees the printer; a printer on
    // the stack would be gone as soon as this method returned.
    connect(dialog, &QObject::destroyed, dialog, [printer]() { delete printer; });
    dialog->open();
}

XAPrintManager *MainWindowQMLIntegrated::printManager()
{
    // Made on first use and kept, so print() and printCurrentList() share one manager. Each of
    // them sets the model again before using it, so no list is left over from an earlier call.
    if (!m_printManager)
        m_printManager = new XAPrintManager(nullptr);
    return m_printManager;
}

XAUpdateManager *MainWindowQMLIntegrated::updateManager()
{
    if (!m_updateManager)
        m_updateManager = new XAUpdateManager(nullptr);
    return m_updateManager;
}

void MainWindowQMLIntegrated::print()
{
    if (!XAPrintManager::prints())
        showNotYetNotice(tr("Printing is not available yet."));
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!model)
        return;
    // A copy: what changes in the list afterwards is not in the preview.
    printManager()->setModel(model->duplicateCoreModel(false));
    printManager()->showPrintPreview();
}

void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    if (!XAPrintManager::prints())
        showNotYetNotice(tr("Printing is not available yet."));
    ActionModel *model = m_taskList ? m_taskList->model() : nullptr;
    if (!model)
        return;
    // The model has to be set first, since the call after it passes only layout and text options
    // and names no list.
    printManager()->setModel(model->duplicateCoreModel(false));
    printManager()->printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

void MainWindowQMLIntegrated::shareCurrentListOnCloud()
{
    // The call returns at once and the picker follows 100 ms later from the event loop. With this
    // object as context, the timer does nothing if the controller is destroyed before then.
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_shareCurrentListOnCloud);
}

void MainWindowQMLIntegrated::_shareCurrentListOnCloud()
{
    // The view is looked up when the timer fires, not when sharing was asked for; without a view
    // no picker appears.
    if (AIActionMapWidget *view = taskView())
        view->showShareOnCloudPicker();
}

void MainWindowQMLIntegrated::sendCurrentItemByEmail()
{
    noteCall("sendCurrentItemByEmail");
    if (m_taskList)
        XAHelper::sendItemByEmail(m_taskList->currentIndex());
}

void MainWindowQMLIntegrated::checkForUpdate()
{
    updateManager()->checkForUpdate(true);
}

void MainWindowQMLIntegrated::showKeyboardShortcuts()
{
    if (AIActionMapWidget *view = taskView())
        view->showHelpOverlay();
}
