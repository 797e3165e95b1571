/*
 * Puts questions and notices to the user in a message box, or hands them to an installed hook
 * instead. Questions are answered at once, while notices raised before the main scene exists wait
 * in a queue until showPendingNotices is called.
 */
#include "data/dbprompt.h"

#include "app/xadebug.h"
#include "app/xaglobals.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPair>
#include <QVector>

namespace {

DBPrompt::Hook &hook()
{
    static DBPrompt::Hook installed;
    return installed;
}

QVector<QPair<QString, QString>> &pending()
{
    static QVector<QPair<QString, QString>> notices;
    return notices;
}

int showMessageBox(const DBPrompt::Question &question)
{
    QMessageBox box;
    box.setWindowTitle(question.windowTitle.isEmpty() ? question.text : question.windowTitle);
    box.setText(question.text);
    box.setInformativeText(question.informativeText);
    // An empty caption leaves the button out; its null pointer then keeps the checks after exec
    // from matching.
    QAbstractButton *ok = question.okButton.isEmpty() ? nullptr
                                                      : box.addButton(question.okButton, QMessageBox::AcceptRole);
    QAbstractButton *help = question.helpButton.isEmpty() ? nullptr
                                                          : box.addButton(question.helpButton, QMessageBox::HelpRole);
    if (!question.cancelButton.isEmpty())
        box.addButton(question.cancelButton, QMessageBox::RejectRole);
    box.exec();
    if (ok && box.clickedButton() == ok)
        return 1;
    if (help && box.clickedButton() == help)
        return 2;
    // Cancel, or a box closed without choosing OK or help.
    return 0;
}

} // namespace

int DBPrompt::ask(const Question &question)
{
    XADebug() << "DBPrompt::ask" << question.text << question.informativeText;
    // Tested before the scene check, so a hook also answers when there is no main scene.
    if (hook())
        return hook()(question);
    if (question.kind == Kind::SceneDialog) {
        // Without the main scene nothing can be shown: the question counts as cancelled.
        if (!qmlRootItem())
            return 0;
    }
    return showMessageBox(question);
}

void DBPrompt::setHook(Hook installed)
{
    hook() = std::move(installed);
}

namespace {

void showNotice(const QString &text, const QString &informativeText)
{
    DBPrompt::Question question;
    question.windowTitle = text;
    question.text = text;
    question.informativeText = informativeText;
    question.okButton = QCoreApplication::translate("DBHandler", "OK");
    (void)DBPrompt::ask(question);
}

} // namespace

void DBPrompt::notify(const QString &text, const QString &informativeText)
{
    // The queue comes before the hook: without a scene, a notice waits even if a hook is
    // installed.
    if (!qmlRootItem()) {
        pending().append({text, informativeText});
        return;
    }
    showNotice(text, informativeText);
}

void DBPrompt::showPendingNotices()
{
    // Copied and cleared first, because each box runs its own event loop: a notice queued
    // meanwhile stays for the next call, and a nested call does not show these again.
    const auto notices = pending();
    pending().clear();
    for (const auto &notice : notices)
        showNotice(notice.first, notice.second);
}

QStringList DBPrompt::pendingNotices()
{
    // Reads the queue without emptying it; a notice "A" with details "B" becomes "A", a line
    // break, then "B".
    QStringList texts;
    for (const auto &notice : pending())
        texts.append(notice.first + QLatin1Char('\n') + notice.second);
    return texts;
}
