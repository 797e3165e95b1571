#include "app/dbprompt.h"
#include "app/xaglobals.h"
#include "core/xadialogscript.h"
#include "support/testregistry.h"

#include <QObject>
#include <QTest>

// A question storage asks before the main scene exists goes to the widget
// message box, which can be shown without the scene.
class StartupPromptTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sceneQuestionBeforeTheSceneUsesTheMessageBox_data();
    void sceneQuestionBeforeTheSceneUsesTheMessageBox();
};

void StartupPromptTest::cleanup()
{
    XADialogScript::uninstall();
}

void StartupPromptTest::sceneQuestionBeforeTheSceneUsesTheMessageBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Select") << 1;
    QTest::newRow("Create") << 2;
    QTest::newRow("Quit") << 0;
}

void StartupPromptTest::sceneQuestionBeforeTheSceneUsesTheMessageBox()
{
    QFETCH(int, answer);
    QList<XADialogScript::Question> asked;
    XADialogScript::install([&](const XADialogScript::Question &question) {
        asked.append(question);
        XADialogScript::Answer reply;
        reply.result = answer;
        return reply;
    });
    setQMLRootItem(nullptr);
    DBPrompt::Question question;
    question.kind = DBPrompt::Kind::SceneDialog;
    question.windowTitle = QStringLiteral("Database Not Accessible");
    question.text = QStringLiteral("Database Not Accessible");
    question.informativeText = QStringLiteral("The file cannot be read.");
    question.helpButton = QStringLiteral("Create...");
    question.cancelButton = QStringLiteral("Quit");
    question.okButton = QStringLiteral("Select...");
    QCOMPARE(DBPrompt().ask(question), answer);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, XADialogScript::Kind::MessageBox);
    QCOMPARE(asked.first().text, question.text);
    QCOMPARE(asked.first().helpButton, question.helpButton);
    QCOMPARE(asked.first().cancelButton, question.cancelButton);
    QCOMPARE(asked.first().okButton, question.okButton);
}

KESTRUNE_TEST(StartupPromptTest)
#include "startupprompttest.moc"
