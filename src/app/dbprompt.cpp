/*
 * Puts questions and notices to the user through either the main scene's dialogs or a message box.
 * ask() picks the route from the question's kind and from whether the scene's root exists.
 * notify() queues its text while there is no root, and showPendingNotices() later sends the queue
 * through the same showNotice() path as immediate notices.
 */
#include "app/dbprompt.h"

#include "app/xaglobals.h"
#include "app/xamessagebox.h"
#include "app/xaqmlhelper.h"
#include "core/xadialogscript.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPair>
#include <QVector>

namespace {

QVector<QPair<QString, QString>> &pending()
{
    static QVector<QPair<QString, QString>> notices;
    return notices;
}

void showNotice(const QString &text, const QString &informativeText)
{
    DBPrompt::Question question;
    question.windowTitle = text;
    question.text = text;
    question.informativeText = informativeText;
    question.okButton = QCoreApplication::translate("DBHandler", "OK");
    (void)DBPrompt().ask(question);
}

} // namespace

int DBPrompt::ask(const Question &question)
{
    // Before the main scene exists a scene dialog has nowhere to show: the
    // message box asks instead, unless there is no display to show it on.
    if (question.kind == Kind::SceneDialog && !qmlRootItem()) {
        // An offscreen run has nobody to press a button, so it gets 0 at once unless a dialog
        // script is installed.
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && !XADialogScript::isInstalled())
            return 0;
        Question boxQuestion = question;
        // The changed kind makes the second call skip both scene branches, so this recurses once
        // at most.
        boxQuestion.kind = Kind::MessageBox;
        return ask(boxQuestion);
    }
    if (question.kind == Kind::SceneDialog) {
        return XAQMLHelper().execDialogForApplication(question.windowTitle, question.text, question.informativeText,
                                                      QString(), question.helpButton, question.cancelButton,
                                                      question.okButton);
    }
    XAMessageBox box;
    box.setWindowTitle(question.windowTitle);
    box.setText(question.text);
    box.setInformativeText(question.informativeText);
    // An empty label leaves that button as the box set it up.
    if (!question.okButton.isEmpty())
        box.setConfirmButton(question.okButton);
    if (!question.helpButton.isEmpty())
        box.setInfoButton(question.helpButton);
    if (!question.cancelButton.isEmpty())
        box.setCancelButton(question.cancelButton);
    return box.exec();
}

void DBPrompt::notify(const QString &text, const QString &informativeText)
{
    if (!qmlRootItem()) {
        pending().append({text, informativeText});
        return;
    }
    showNotice(text, informativeText);
}

void DBPrompt::showPendingNotices()
{
    // Copied and cleared first: showing a dialog can run events that queue another notice, which
    // must not change the list being walked.
    const auto notices = pending();
    pending().clear();
    for (const auto &notice : notices)
        showNotice(notice.first, notice.second);
}

QStringList DBPrompt::pendingNotices()
{
    QStringList texts;
    for (const auto &notice : pending())
        texts.append(notice.first + QLatin1Char('\n') + notice.second);
    return texts;
}
