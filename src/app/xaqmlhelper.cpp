/*
 * Puts modal questions to the user inside the main QML scene and holds the caller until there is
 * an answer. The exec functions build a question and pass it to runDialog(), which takes a
 * scripted answer if there is one, or else shows the QML dialog and spins a nested event loop. A
 * button slot then calls answer(), which stores the code and ends that loop. Entered text and
 * ratings are fetched afterwards through the getters, from the script's answer or from the scene.
 * The remaining methods set up QML search paths and pass small commands on to the windows.
 */
#include "app/xaqmlhelper.h"

#include "app/logging.h"
#include "app/mydaywindow.h"
#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "core/xadebug.h"

#include <QDir>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// runDialog() sets this property to the helper and answer() clears it, so both must pass the same
// kind.
const char *handlerProperty(XADialogScript::Kind kind)
{
    switch (kind) {
    case XADialogScript::Kind::TextInput:
        return QmlNames::MainWindow::messageInputHandler;
    case XADialogScript::Kind::Rating:
        return QmlNames::MainWindow::messageRatingInputHandler;
    default:
        return QmlNames::MainWindow::messageDialogHandler;
    }
}

// The helper waiting on each kind of question. The main scene holds one
// dialog of each kind; a second question of a kind already open would take
// that dialog over and leave the first caller waiting for ever, so it is
// refused instead.
QPointer<XAQMLHelper> &waitingHelper(XADialogScript::Kind kind)
{
    // Shared by all helpers, and returned by reference so that runDialog() can fill and empty the
    // slot. A QPointer turns null when its helper is destroyed, so a deleted helper does not block
    // its kind.
    static QPointer<XAQMLHelper> waiting[3];
    switch (kind) {
    case XADialogScript::Kind::TextInput:
        return waiting[1];
    case XADialogScript::Kind::Rating:
        return waiting[2];
    default:
        return waiting[0];
    }
}

// Functions declared in QML take and return QVariant, so each argument is wrapped as one.
// Arguments after the tenth are dropped. Q_ARG keeps only the address of its value, so args has to
// live until the call is over; the direct connection makes the call finish before this returns.
bool invokeWithVariants(QObject *object, const char *function, QVariantList args, QVariant *result = nullptr)
{
    QGenericArgument generic[10];
    for (int i = 0; i < args.size() && i < 10; ++i)
        generic[i] = Q_ARG(QVariant, args[i]);
    // When the call fails, the result variable keeps the value it came with.
    QGenericReturnArgument returned = result ? Q_RETURN_ARG(QVariant, *result) : QGenericReturnArgument();
    return QMetaObject::invokeMethod(object, function, Qt::DirectConnection, returned, generic[0], generic[1],
                                     generic[2], generic[3], generic[4], generic[5], generic[6], generic[7],
                                     generic[8], generic[9]);
}

// Leaves value and initialRating alone; the text and rating questions set them afterwards.
XADialogScript::Question makeQuestion(XADialogScript::Kind kind, const QString &windowTitle, const QString &text,
                                      const QString &informativeText, const QString &detailedText,
                                      const QString &helpButton, const QString &cancelButton,
                                      const QString &okButton)
{
    XADialogScript::Question question;
    question.kind = kind;
    question.windowTitle = windowTitle;
    question.text = text;
    question.informativeText = informativeText;
    question.detailedText = detailedText;
    question.helpButton = helpButton;
    question.cancelButton = cancelButton;
    question.okButton = okButton;
    return question;
}

// The explanations of the questions are written with "<br>" for their line
// breaks, and data inside them is escaped as for HTML. The dialogs draw
// plain text, so that no title shows as markup: the breaks become line
// breaks and the escaped characters their own.
QString shownText(QString markup)
{
    // Matches "<br>", "<BR>", "<br/>" and "<br />". It runs before the unescaping, so an escaped
    // "&lt;br&gt;" inside the data ends up as visible text and not as a line break.
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    markup.replace(lineBreak, QStringLiteral("\n"));
    markup.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    markup.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    markup.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    markup.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // Has to come last. Data that reads "&lt;" arrives as "&amp;lt;" and becomes "&lt;" again;
    // with this step first it would be unescaped twice and end as "<".
    markup.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return markup;
}

} // namespace

XAQMLHelper::XAQMLHelper(QObject *parent)
    : QObject(parent)
{
}

void XAQMLHelper::setAppImportPath(QQmlEngine *engine) const
{
    XADebug() << "XAQMLHelper::setAppImportPath";
    if (!engine)
        return;
    // The program's own module folders are added in front of Qt's: replacing
    // Qt's list would lose QtQuick itself on a system-wide Qt installation.
    const QString base = applicationDirPath();
    const QStringList imports = {
        base + QStringLiteral("/../PlugIns/"),
        base + QStringLiteral("/../PlugIns/quick/"),
        base + QStringLiteral("/../Resources/qml/"),
        base + QStringLiteral("/../Resources/qml/QtQuick.2/"),
    };
    // addImportPath() puts each new path at the front, so the search runs in reverse order of
    // these calls: "qrc:/QMLUI/imports" first, then "qrc:/QMLUI", then this list from its last
    // entry to its first.
    for (const QString &path : imports)
        engine->addImportPath(path);
    // The program's own QML modules (XAControls, Map, FileBrowser, ...), each
    // a folder with a qmldir in the resources.
    engine->addImportPath(QStringLiteral("qrc:/QMLUI"));
    // Versioned component sets ("XAComponents 2.0" lives in XAComponents.2).
    engine->addImportPath(QStringLiteral("qrc:/QMLUI/imports"));
    const QStringList plugins = {
        base + QStringLiteral("/../PlugIns/"),
        base + QStringLiteral("/../PlugIns/quick/"),
        base + QStringLiteral("/../Resources/qml/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Controls.2/"),
        base + QStringLiteral("/../Resources/qml/QtQuick.2/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Dialogs/"),
        base + QStringLiteral("/../Resources/qml/QtQuick/Controls/"),
    };
    // Plugin paths are put in front as well, so the last entry of the list is searched first.
    for (const QString &path : plugins)
        engine->addPluginPath(path);
}

QString XAQMLHelper::getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor) const
{
    Q_UNUSED(includeURLDescriptor)
    return QStringLiteral("qrc:/QMLUI/") + filename;
}

// Creates the folder on first use. The result is empty when it cannot be created, for instance
// because a plain file has that name, so callers must check it.
QString XAQMLHelper::getSharedFilesFolder() const
{
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    const QString path = homes.value(0) + QStringLiteral("/shared-files");
    QDir dir(path);
    if (dir.exists())
        return path;
    if (QDir().mkpath(path))
        return path;
    return QString();
}

void XAQMLHelper::hideAllPicker() const
{
    QObject *root = qmlRootItem();
    if (!root)
        return;
    // Searches the whole tree below the root by object name; without a scene or without that item
    // the call does nothing.
    QObject *layout = root->findChild<QQuickItem *>(QLatin1String(QmlNames::MainWindow::mapLayoutItem));
    if (layout)
        QMetaObject::invokeMethod(layout, QmlNames::MainWindow::hideAllPicker);
}

bool XAQMLHelper::settingsViewIsVisible() const
{
    return globalSettingsViewIsVisible();
}

// Returns only when the question is settled, but other events are handled meanwhile, so program
// code can run again before then. The helper must stay alive until the return, as its members are
// used after the loop.
int XAQMLHelper::runDialog(const XADialogScript::Question &question, const char *prepFunction,
                           const QVariantList &prepArgs, const char *showFunction, const QVariantList &showArgs)
{
    XADebug() << "XAQMLHelper::runDialog" << question.text;
    // A set m_loop means this helper is inside loop.exec() further up the stack. A second question
    // would overwrite the pointer and the result the first one depends on.
    if (m_loop) {
        qCWarning(lcApp) << "question refused: this helper is still waiting for an answer:" << question.text;
        return 0;
    }
    // Asked before the main window is looked up, so scripted questions work without a QML scene.
    // m_scripted makes the getters read the stored answer later.
    if (const auto scripted = XADialogScript::answer(question)) {
        m_scripted = true;
        m_scriptedAnswer = *scripted;
        m_result = scripted->result;
        return m_result;
    }
    // Clears the mark of an earlier scripted question, or the getters would go on returning its
    // values.
    m_scripted = false;
    QObject *root = qmlRootItem();
    if (!root) {
        qCWarning(lcApp) << "question answered with cancel: the main window does not exist yet:" << question.text;
        return 0;
    }
    // Unlike the m_loop test above, this one also catches questions that other helpers have open.
    QPointer<XAQMLHelper> &waiting = waitingHelper(question.kind);
    if (waiting) {
        qCWarning(lcApp) << "question refused: a question of the same kind is still open:" << question.text;
        return 0;
    }

    // The handler is in place before the dialog is shown, and the texts are prepared before it
    // appears.
    root->setProperty(handlerProperty(question.kind), QVariant::fromValue<QObject *>(this));
    invokeWithVariants(root, prepFunction, prepArgs);
    invokeWithVariants(root, showFunction, showArgs);

    // Cancel is the result unless answer() stores another code while the loop runs.
    m_result = 0;
    QEventLoop loop;
    // The loop lives on this stack frame, so m_loop may point to it only until this method
    // returns.
    m_loop = &loop;
    waiting = this;
    // A main window that goes away while the question is open ends it with cancel.
    const QMetaObject::Connection rootGone = connect(root, &QObject::destroyed, &loop, [this]() {
        // Already null when answer() has ended the loop and exec() has not yet returned; then the
        // given answer stands.
        if (m_loop) {
            m_loop->exit(0);
            m_loop = nullptr;
        }
    });
    loop.exec();
    disconnect(rootGone);
    // Still set when something else ended the loop, such as the application quitting, which stops
    // nested loops too. The question then counts as cancelled.
    m_loop = nullptr;
    // Frees the kind for the next question; left set, it would have later ones refused for as long
    // as this helper exists.
    waiting = nullptr;
    return m_result;
}

void XAQMLHelper::answer(Kind kind, int code)
{
    QObject *root = qmlRootItem();
    if (!root)
        return;
    // Done before the m_loop test, so the scene lets go of the helper even when nobody is waiting
    // any more.
    root->setProperty(handlerProperty(kind), 0);
    // A second click that arrives after the first finds no loop and leaves the stored result as it
    // is.
    if (!m_loop)
        return;
    m_result = code;
    QEventLoop *loop = m_loop;
    // Cleared before exit(), because exec() returns only once control is back in the loop; another
    // click or the window's end in between must not touch the result.
    m_loop = nullptr;
    loop->exit(code);
}

int XAQMLHelper::execDialogForApplication(const QString &windowTitle, const QString &text,
                                          const QString &informativeText, const QString &detailedText,
                                          const QString &helpButton, const QString &cancelButton,
                                          const QString &okButton)
{
    const XADialogScript::Question question = makeQuestion(Kind::Message, windowTitle, text, informativeText, detailedText,
                                                           helpButton, cancelButton, okButton);
    // Only the dialog gets the converted text. The question that runDialog() offers to the script
    // keeps its "<br>" and escapes.
    return runDialog(question, QmlNames::MainWindow::prepMessageDialog,
                     {windowTitle, text, shownText(informativeText), detailedText},
                     QmlNames::MainWindow::showMessageDialogWithButtons, {helpButton, cancelButton, okButton});
}

// Blocks like the other questions, although the answer is dropped. The text serves as window title
// too.
void XAQMLHelper::quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    (void)execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel);
}

// The second parameter is passed on as the informative text, so "<br>" and escaped characters in
// it are converted.
int XAQMLHelper::execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText)
{
    return execDialogForApplication(title, title, detailedText, QString(), QString(), QString(), tr("Close"));
}

int XAQMLHelper::execInputForApplication(const QString &windowTitle, const QString &text,
                                         const QString &informativeText, const QString &detailedText,
                                         const QString &helpButton, const QString &cancelButton,
                                         const QString &okButton, const QString &value)
{
    XADialogScript::Question question = makeQuestion(Kind::TextInput, windowTitle, text, informativeText, detailedText,
                                                     helpButton, cancelButton, okButton);
    // The preset text goes to the script through the question and to the dialog through the
    // argument list; both have to carry it.
    question.value = value;
    return runDialog(question, QmlNames::MainWindow::prepInputDialog,
                     {windowTitle, text, shownText(informativeText), detailedText, value},
                     QmlNames::MainWindow::showInputDialogWithButtons, {helpButton, cancelButton, okButton});
}

int XAQMLHelper::execRatingInputForApplication(const QString &windowTitle, const QString &text,
                                               const QString &informativeTextForLocalReview,
                                               const QString &informativeTextForAppStoreReview,
                                               const QString &replyText, const QString &detailedText,
                                               const QString &helpButton, const QString &cancelButton,
                                               const QString &okButton, const QString &reviewText,
                                               int initialRating)
{
    // The script sees only the informative text for the local review; the store text and the reply
    // go to the dialog alone.
    XADialogScript::Question question = makeQuestion(Kind::Rating, windowTitle, text, informativeTextForLocalReview, detailedText,
                                                     helpButton, cancelButton, okButton);
    question.value = reviewText;
    question.initialRating = initialRating;
    // The rating dialog shows its own button labels.
    return runDialog(question, QmlNames::MainWindow::prepRatingInputDialog,
                     {windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview, replyText,
                      detailedText, reviewText, initialRating},
                     QmlNames::MainWindow::showRatingInputDialogWithDefaultButtons, {});
}

// Calls into the live scene, so the value should be read before another question of that kind
// reuses the dialog. While this helper's own question is open, or without a scene, the result is
// an invalid QVariant, which the getters turn into an empty text or false.
QVariant XAQMLHelper::lastValue(const char *function) const
{
    QObject *root = qmlRootItem();
    if (!root || m_loop)
        return QVariant();
    QVariant value;
    invokeWithVariants(root, function, {}, &value);
    return value;
}

QString XAQMLHelper::inputGetLastValue() const
{
    return m_scripted ? m_scriptedAnswer.value : lastValue(QmlNames::MainWindow::inputGetLastValue).toString();
}

QString XAQMLHelper::ratingInputGetLastRatingValue() const
{
    // The scripted rating is a number and is turned into text, so that both sources give a string:
    // 4 becomes "4".
    return m_scripted ? QString::number(m_scriptedAnswer.rating) : lastValue(QmlNames::MainWindow::ratingInputGetLastRatingValue).toString();
}

QString XAQMLHelper::ratingInputGetLastReviewValue() const
{
    return m_scripted ? m_scriptedAnswer.review : lastValue(QmlNames::MainWindow::ratingInputGetLastReviewValue).toString();
}

QString XAQMLHelper::ratingInputGetLastReplyValue() const
{
    return m_scripted ? m_scriptedAnswer.reply : lastValue(QmlNames::MainWindow::ratingInputGetLastReplyValue).toString();
}

bool XAQMLHelper::ratingInputGetLastRateOnAppStoreValue() const
{
    if (m_scripted)
        return m_scriptedAnswer.rateOnStore;
    return lastValue(QmlNames::MainWindow::ratingInputGetLastRateOnAppStoreValue).toBool();
}

// These nine slots differ only in kind and code. The kind must be that of the dialog that was
// shown, as answer() clears the handler property by it.
void XAQMLHelper::dialogInfoButtonClicked() { answer(Kind::Message, 2); }
void XAQMLHelper::dialogCancelButtonClicked() { answer(Kind::Message, 0); }
void XAQMLHelper::dialogConfirmButtonClicked() { answer(Kind::Message, 1); }
void XAQMLHelper::inputInfoButtonClicked() { answer(Kind::TextInput, 2); }
void XAQMLHelper::inputCancelButtonClicked() { answer(Kind::TextInput, 0); }
void XAQMLHelper::inputConfirmButtonClicked() { answer(Kind::TextInput, 1); }
void XAQMLHelper::ratingInputInfoButtonClicked() { answer(Kind::Rating, 2); }
void XAQMLHelper::ratingInputCancelButtonClicked() { answer(Kind::Rating, 0); }
void XAQMLHelper::ratingInputConfirmButtonClicked() { answer(Kind::Rating, 1); }

void XAQMLHelper::toggleMyDayView() const
{
    // Without a My Day window the command is silently ignored, as in the two methods below.
    if (MyDayWindow *window = myDayWindow())
        window->toggleMyDayView(QString());
}

void XAQMLHelper::showMyDayView() const
{
    if (MyDayWindow *window = myDayWindow())
        window->showMyDayView(QString());
}

void XAQMLHelper::hideMyDayView() const
{
    if (MyDayWindow *window = myDayWindow())
        window->hideMyDayView();
}

bool XAQMLHelper::myDayViewIsVisible() const
{
    const MyDayWindow *window = myDayWindow();
    // No window counts as not visible.
    return window && window->myDayViewIsVisible();
}
