/*
 * Asks questions through XAQMLHelper and answers them as a user would. An exec call blocks in a
 * nested event loop until its question ends, so a test queues its key presses, clicks and property
 * reads with whileAsked() first, stores what it saw in local variables and checks them after the
 * call. scene() loads the main window once for the tests that need it, while other tests take the
 * root item away or replace it. In the results 0 stands for cancel, 1 for confirm and 2 for the
 * info button.
 */
#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "support/screen/qmlscene.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Matches a part of the warning. Qt Test also fails a test when an announced message does not
// arrive, so this checks that the warning is given.
const QRegularExpression kNoWindowWarning(QStringLiteral("main window does not exist yet"));
}

// Questions asked on the main scene, answered with real key presses and clicks.
class XAQMLHelperTest : public QObject
{
    Q_OBJECT
private slots:
    void questionBeforeMainWindowAnswersCancel();
    void scriptedAnswersNeedNoWindow();
    void messageKeys_data();
    void messageKeys();
    void messageButtons_data();
    void messageButtons();
    void simpleDialogHasOneCloseButton();
    void explanationIsDrawnAsPlainText_data();
    void explanationIsDrawnAsPlainText();
    void longExplanationIsShownWhole();
    void quickInfoWithoutLabelShowsNoButton();
    void inputDialogReturnsEditedText_data();
    void inputDialogReturnsEditedText();
    void ratingDialogKeepsUntouchedStars();
    void secondQuestionOfSameKindIsRefused();
    void otherKindMayBeAskedMeanwhile();
    void vanishingWindowEndsQuestion();
    void cleanupTestCase();

private:
    QQuickWindow *scene();
    QObject *dialog(const char *name) const;
    QQuickItem *dialogItem(const char *dialogName, const char *itemName) const;
    void click(QQuickItem *item);
    void typeText(const QString &text);
    // Runs `step` once the nested loop of the question is running.
    static void whileAsked(std::function<void()> step);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not deleted here. Once set it keeps scene() from loading a second time.
    QQuickWindow *m_window = nullptr;
};

// The root item is set on each call, not just after loading, because other tests clear or replace
// it. If loading gives null, the next call starts over with a new engine.
QQuickWindow *XAQMLHelperTest::scene()
{
    if (!m_window) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = kestrune::test::loadMainScene(*m_engine);
    }
    setQMLRootItem(m_window);
    return m_window;
}

// Qt Test runs this after the last test. The root item is cleared first, so the helper no longer
// refers to the scene when the engine goes away; m_window must not be used afterwards.
void XAQMLHelperTest::cleanupTestCase()
{
    setQMLRootItem(nullptr);
    m_engine.reset();
}

// Searches the window's object tree recursively by object name and gives null if nothing matches.
// scene() must have succeeded before, since m_window is used unchecked.
QObject *XAQMLHelperTest::dialog(const char *name) const
{
    return m_window->findChild<QObject *>(QLatin1String(name));
}

// Starts from the dialog's contentItem property, so the dialog itself has to exist; a missing item
// inside it is for the caller to notice.
QQuickItem *XAQMLHelperTest::dialogItem(const char *dialogName, const char *itemName) const
{
    auto *content = dialog(dialogName)->property("contentItem").value<QQuickItem *>();
    return kestrune::test::findItem(content, QLatin1String(itemName));
}

// Fails for an item that is missing or hidden, so a click also proves that the button is shown. A
// failed check leaves this function only, not the test that called it.
void XAQMLHelperTest::click(QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY(item->isVisible());
    // The mouse event takes window coordinates, so the centre is mapped out of the item's own: for
    // an item of 80 by 30 that is its point (40, 15).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Keys go to the window and reach whatever has the focus. The text has to stay within Latin-1, as
// toLatin1() gives 0 for other characters.
void XAQMLHelperTest::typeText(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

// A zero timer fires when an event loop next runs, which is inside the exec call that follows.
// Steps mostly capture locals by reference, so that call has to come in the same function, after
// this one.
void XAQMLHelperTest::whileAsked(std::function<void()> step)
{
    QTimer::singleShot(0, std::move(step));
}

void XAQMLHelperTest::questionBeforeMainWindowAnswersCancel()
{
    setQMLRootItem(nullptr);
    XAQMLHelper helper;
    // Announced once per question, because each ignoreMessage() accounts for a single message.
    QTest::ignoreMessage(QtWarningMsg, kNoWindowWarning);
    QCOMPARE(helper.execDialogForApplication("Title", "Delete?", "Gone for good.", "", "", "Cancel", "OK"), 0);
    QTest::ignoreMessage(QtWarningMsg, kNoWindowWarning);
    QCOMPARE(helper.execInputForApplication("Title", "Name", "", "", "", "Cancel", "OK", "x"), 0);
    // The preset "x" does not count as an answer: a question that could not be asked leaves the
    // value empty.
    QCOMPARE(helper.inputGetLastValue(), QString());
    QVERIFY(!helper.ratingInputGetLastRateOnAppStoreValue());
}

void XAQMLHelperTest::scriptedAnswersNeedNoWindow()
{
    setQMLRootItem(nullptr);
    ScriptedDialogs script;
    // Answers are used up in order: the first question gets 1 with a text, the second gets 2, and
    // the third finds none left and returns 0.
    script.answer(1, QStringLiteral("Typed")).answer(2);
    XAQMLHelper helper;
    QCOMPARE(helper.execInputForApplication("Rename", "New name", "info", "", "", "Cancel", "Rename", "Old"), 1);
    QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Typed"));
    QCOMPARE(helper.execSimpleDialogWithCloseButton("Saved", "All done."), 2);
    QCOMPARE(helper.execDialogForApplication("T", "Third", "", "", "", "", "OK"), 0);
    QCOMPARE(script.questions().size(), 3);
    QCOMPARE(script.questions().at(0).kind, XADialogScript::Kind::TextInput);
    // The record keeps the preset the caller passed, not the scripted answer "Typed".
    QCOMPARE(script.questions().at(0).value, QStringLiteral("Old"));
    QCOMPARE(script.questions().at(1).text, QStringLiteral("Saved"));
    QCOMPARE(script.questions().at(1).informativeText, QStringLiteral("All done."));
    // The caller gave no label; the helper supplies this one.
    QCOMPARE(script.questions().at(1).okButton, QStringLiteral("Close"));
}

void XAQMLHelperTest::messageKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cancelLabel");
    QTest::addColumn<QString>("okLabel");
    QTest::addColumn<int>("result");
    QTest::newRow("Return confirms") << int(Qt::Key_Return) << "Cancel"
                                     << "OK" << 1;
    QTest::newRow("Enter confirms") << int(Qt::Key_Enter) << "Cancel"
                                    << "OK" << 1;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << "Cancel"
                                    << "OK" << 0;
    // With both labels empty the dialog has no buttons, yet the keys must still give the same
    // results.
    QTest::newRow("no buttons, Return") << int(Qt::Key_Return) << ""
                                        << "" << 1;
    QTest::newRow("no buttons, Escape") << int(Qt::Key_Escape) << ""
                                        << "" << 0;
}

void XAQMLHelperTest::messageKeys()
{
    QFETCH(int, key);
    QFETCH(QString, cancelLabel);
    QFETCH(QString, okLabel);
    QFETCH(int, result);
    QVERIFY(scene());
    bool shown = false;
    // An impossible count, so the test fails if the step did not run.
    int visibleButtons = -1;
    whileAsked([&]() {
        // Read inside the step, because the dialog is hidden again by the time the exec call
        // returns.
        shown = dialog("messageDialog_")->property("visible").toBool();
        visibleButtons = 0;
        for (const char *name : {"infoButton", "cancelButton", "confirmButton"})
            visibleButtons += dialogItem("messageDialog_", name)->isVisible() ? 1 : 0;
        QTest::keyClick(m_window, Qt::Key(key));
    });
    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Window", "Move to trash?", "The task moves to the trash.", "details",
                                             "", cancelLabel, okLabel),
             result);
    QVERIFY(shown);
    // The info label is empty in each row, so its button stays hidden and two remain, or none when
    // the other labels are empty too.
    QCOMPARE(visibleButtons, okLabel.isEmpty() ? 0 : 2);
    QVERIFY(!dialog("messageDialog_")->property("visible").toBool());
    // Back at 0 after the answer, which leaves the scene without a handler from this question.
    QCOMPARE(m_window->property("messageDialogHandler").toInt(), 0);
}

void XAQMLHelperTest::messageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm") << "confirmButton" << 1;
    QTest::newRow("cancel") << "cancelButton" << 0;
    QTest::newRow("info") << "infoButton" << 2;
}

void XAQMLHelperTest::messageButtons()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QVERIFY(scene());
    // The bytes from toLatin1() live until the whole click expression has ended, long enough for
    // the lookup by name. All three labels are set below, so whichever button the row names is
    // visible.
    whileAsked([&]() { click(dialogItem("messageDialog_", button.toLatin1().constData())); });
    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Window", "Sync failed", "Try again later.", "", "Help", "Cancel", "Retry"),
             result);
    QVERIFY(!dialog("messageDialog_")->property("visible").toBool());
}

void XAQMLHelperTest::simpleDialogHasOneCloseButton()
{
    QVERIFY(scene());
    QString title;
    QString body;
    QString confirm;
    // Starts as true, so the check at the end can only pass if the step has really looked.
    bool otherButtons = true;
    whileAsked([&]() {
        // The properties are read before the click, since the click ends the question.
        QObject *message = dialog("messageDialog_");
        title = message->property("text").toString();
        body = message->property("informativeText").toString();
        confirm = message->property("confirmButtonLabel").toString();
        otherButtons = dialogItem("messageDialog_", "infoButton")->isVisible()
                       || dialogItem("messageDialog_", "cancelButton")->isVisible();
        click(dialogItem("messageDialog_", "confirmButton"));
    });
    XAQMLHelper helper;
    QCOMPARE(helper.execSimpleDialogWithCloseButton("Backup written", "The copy is in your backup folder."), 1);
    QCOMPARE(title, QStringLiteral("Backup written"));
    QCOMPARE(body, QStringLiteral("The copy is in your backup folder."));
    QCOMPARE(confirm, QStringLiteral("Close"));
    QVERIFY(!otherButtons);
}

// The question before a context with tasks is deleted: the dialog grows to
// show all of it, with its buttons below it.
void XAQMLHelperTest::longExplanationIsShownWhole()
{
    QVERIFY(scene());
    const QString informative = QStringLiteral(
        "Do you really want to permanently delete the selected Context? This action cannot be undone.<br><br>This "
        "Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and "
        "Sub-Contexts deleted. The items can still be accessed through their Project.");
    // The starting values are the failing ones: without a run of the step the text would count as
    // cut off.
    bool truncated = true;
    qreal bodyBottom = 0;
    qreal buttonsTop = 0;
    qreal dialogHeight = 0;
    whileAsked([&]() {
        QQuickItem *body = dialogItem("messageDialog_", "dialogBody");
        QQuickItem *confirm = dialogItem("messageDialog_", "confirmButton");
        truncated = body->property("truncated").toBool();
        // contentHeight is the height of the laid-out text, not of the item's box. Both edges are
        // mapped to the scene, because body and button may have different parents.
        bodyBottom = body->mapToScene(QPointF(0, body->property("contentHeight").toReal())).y();
        buttonsTop = confirm->mapToScene(QPointF(0, 0)).y();
        dialogHeight = dialog("messageDialog_")->property("height").toReal();
        click(confirm);
    });
    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Delete Context 'Calls'", "Delete Context 'Calls'", informative, "", "",
                                             "Cancel", "Delete Context"),
             1);
    QVERIFY(!truncated);
    QVERIFY2(bodyBottom <= buttonsTop, qPrintable(QStringLiteral("%1 > %2").arg(bodyBottom).arg(buttonsTop)));
    // A short question keeps the dialog's own size.
    qreal shortHeight = 0;
    // The same dialog is measured again after the long text, which shows that the larger size does
    // not stick.
    whileAsked([&]() {
        shortHeight = dialog("messageDialog_")->property("height").toReal();
        click(dialogItem("messageDialog_", "confirmButton"));
    });
    QCOMPARE(helper.execDialogForApplication("Question", "Question", "Sure?", "", "", "Cancel", "OK"), 1);
    QVERIFY2(shortHeight < dialogHeight, qPrintable(QStringLiteral("%1 >= %2").arg(shortHeight).arg(dialogHeight)));
}

// Break tags become line feeds and entities are decoded exactly once; the result is shown
// literally.
void XAQMLHelperTest::explanationIsDrawnAsPlainText_data()
{
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("lines");
    // Two breaks make three lines, the middle one empty.
    QTest::newRow("paragraph break") << QStringLiteral("Open subtasks.<br><br>Complete them first.")
                                     << QStringLiteral("Open subtasks.\n\nComplete them first.") << 3;
    QTest::newRow("closed break tag") << QStringLiteral("One<BR/>Two") << QStringLiteral("One\nTwo") << 2;
    // The decoded tags have to appear as the characters <b> and </b>, not turn into bold text.
    QTest::newRow("escaped title") << QStringLiteral("Delete &quot;&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;&quot;?")
                                   << QStringLiteral("Delete \"<b>Tom & Jerry</b>\"?") << 1;
    // One level of decoding turns &amp;lt; into &lt; and stops there. Decoding the ampersand first
    // and the rest after it would produce <br> instead.
    QTest::newRow("escaped escape") << QStringLiteral("&amp;lt;br&amp;gt;") << QStringLiteral("&lt;br&gt;") << 1;
}

void XAQMLHelperTest::explanationIsDrawnAsPlainText()
{
    QFETCH(QString, informative);
    QFETCH(QString, drawn);
    QFETCH(int, lines);
    QVERIFY(scene());
    QString shown;
    int shownLines = 0;
    int format = -1;
    // Reads the text the item really holds along with its format, as plain text in a rich text
    // item would still interpret tags.
    whileAsked([&]() {
        QQuickItem *body = dialogItem("messageDialog_", "dialogBody");
        shown = body->property("text").toString();
        shownLines = body->property("lineCount").toInt();
        format = body->property("textFormat").toInt();
        click(dialogItem("messageDialog_", "confirmButton"));
    });
    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Question", "Question", informative, "", "", "Cancel", "OK"), 1);
    QCOMPARE(shown, drawn);
    QCOMPARE(format, 0); // Text.PlainText
    // The laid-out count matches only if no line is wrapped, so the texts in the table have to
    // stay short.
    QCOMPARE(shownLines, lines);

    // A test script still reads the explanation as the caller wrote it.
    ScriptedDialogs script;
    // From here on the script answers, so the second question needs neither a step nor a key
    // press.
    script.answer(0);
    QCOMPARE(helper.execDialogForApplication("Question", "Question", informative, "", "", "Cancel", "OK"), 0);
    QCOMPARE(script.questions().first().informativeText, informative);
}

// An empty label leaves nothing to click, so Escape has to be enough to end the dialog.
void XAQMLHelperTest::quickInfoWithoutLabelShowsNoButton()
{
    QVERIFY(scene());
    int visibleButtons = -1;
    QString windowTitle;
    whileAsked([&]() {
        windowTitle = dialog("messageDialog_")->property("title").toString();
        visibleButtons = 0;
        for (const char *name : {"infoButton", "cancelButton", "confirmButton"})
            visibleButtons += dialogItem("messageDialog_", name)->isVisible() ? 1 : 0;
        QTest::keyClick(m_window, Qt::Key_Escape);
    });
    XAQMLHelper().quickInfoDialog("Copied", "The link is on the clipboard.", "");
    QCOMPARE(visibleButtons, 0);
    QCOMPARE(windowTitle, QStringLiteral("Copied"));
}

// An empty "typed" means the field is left alone, and the preset "Draft" must come back.
void XAQMLHelperTest::inputDialogReturnsEditedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("edited") << "Quarterly plan"
                            << "Quarterly plan";
    QTest::newRow("left unchanged") << ""
                                    << "Draft";
}

void XAQMLHelperTest::inputDialogReturnsEditedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QVERIFY(scene());
    // Declared ahead of the step, which reads from this same helper while its exec call is still
    // running.
    XAQMLHelper helper;
    // Differs from the empty string expected later, so a step that did not run is noticed.
    QString whileOpen = QStringLiteral("not read");
    whileAsked([&]() {
        whileOpen = helper.inputGetLastValue();
        if (!typed.isEmpty()) {
            // Selects the preset first, so that typing replaces "Draft" instead of adding to it.
            QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
            typeText(typed);
        }
        QTest::keyClick(m_window, Qt::Key_Return);
    });
    QCOMPARE(helper.execInputForApplication("Rename", "Project name", "Shown in the library.", "", "", "Cancel",
                                            "Rename", "Draft"),
             1);
    // The value is available only after the question has ended; while it is open the helper
    // reports an empty string.
    QCOMPARE(whileOpen, QString());
    QCOMPARE(helper.inputGetLastValue(), expected);
}

void XAQMLHelperTest::ratingDialogKeepsUntouchedStars()
{
    QVERIFY(scene());
    whileAsked([&]() {
        // Typed without clicking a field first, so this also relies on the review field having the
        // focus when the dialog opens.
        typeText(QStringLiteral("Works well"));
        click(dialogItem("ratingInputDialog_", "confirmButton"));
    });
    XAQMLHelper helper;
    QCOMPARE(helper.execRatingInputForApplication("Rate", "Do you like it?", "Tell us more.", "", "E-mail for a reply",
                                                  "", "", "", "", "", 5),
             1);
    // The 5 passed as the last argument comes back as text, because no star was clicked.
    QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("5"));
    QCOMPARE(helper.ratingInputGetLastReviewValue(), QStringLiteral("Works well"));
    QCOMPARE(helper.ratingInputGetLastReplyValue(), QString());
    QVERIFY(!helper.ratingInputGetLastRateOnAppStoreValue());
}

void XAQMLHelperTest::secondQuestionOfSameKindIsRefused()
{
    QVERIFY(scene());
    int second = -1;
    QString shownText;
    whileAsked([&]() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("same kind is still open")));
        // Asked from within the first question's loop. The refusal returns 0 at once and opens no
        // loop of its own, so the step carries on.
        second = XAQMLHelper().execDialogForApplication("W", "Second", "", "", "", "Cancel", "OK");
        // Read after the refused call, to show that it has not overwritten the open dialog. Return
        // then confirms the first question.
        shownText = dialog("messageDialog_")->property("text").toString();
        QTest::keyClick(m_window, Qt::Key_Return);
    });
    XAQMLHelper first;
    QCOMPARE(first.execDialogForApplication("W", "First", "", "", "", "Cancel", "OK"), 1);
    QCOMPARE(second, 0);
    QCOMPARE(shownText, QStringLiteral("First"));
}

void XAQMLHelperTest::otherKindMayBeAskedMeanwhile()
{
    QVERIFY(scene());
    int inner = -1;
    QString innerValue;
    whileAsked([&]() {
        // Queued inside the outer step, so it fires in the input question's loop, which starts a
        // few lines further down. It adds "!" to the preset "Hi" and confirms.
        whileAsked([&]() {
            typeText(QStringLiteral("!"));
            QTest::keyClick(m_window, Qt::Key_Return);
        });
        XAQMLHelper input;
        inner = input.execInputForApplication("W", "Name", "", "", "", "Cancel", "OK", "Hi");
        innerValue = input.inputGetLastValue();
        // Runs once the inner call has returned, so Escape reaches the outer dialog and makes its
        // result 0. The loops have to end in this order, the inner one first.
        QTest::keyClick(m_window, Qt::Key_Escape);
    });
    QCOMPARE(XAQMLHelper().execDialogForApplication("W", "Outer", "", "", "", "Cancel", "OK"), 0);
    QCOMPARE(inner, 1);
    QCOMPARE(innerValue, QStringLiteral("Hi!"));
}

void XAQMLHelperTest::vanishingWindowEndsQuestion()
{
    // A bare object has none of the functions the helper calls on a scene, hence the two warnings
    // announced below, one for each failed call. The question still waits until the object is
    // gone.
    auto *root = new QObject;
    setQMLRootItem(root);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    // The step takes the pointer by value and does the deleting, so the test must not delete the
    // object again.
    whileAsked([root]() { delete root; });
    QCOMPARE(XAQMLHelper().execDialogForApplication("W", "Lost", "", "", "", "Cancel", "OK"), 0);
    // The stored root item has become null by itself, without a call to setQMLRootItem().
    QCOMPARE(qmlRootItem(), nullptr);
}

KESTRUNE_TEST(XAQMLHelperTest)
#include "xaqmlhelpertest.moc"
