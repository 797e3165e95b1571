/*
 * Runs XADBHelper against a FakeUserPrompt that gives scripted answers and records the questions,
 * so a test can check both what was asked and what came of it. The sandbox override and the
 * current prompt are shared static state, so the tests that change them by hand also set them
 * back.
 */
#include "core/userprompt.h"
#include "data/xadbhelper.h"
#include "support/fakeurlopener.h"
#include "support/fakeuserprompt.h"
#include "support/testregistry.h"

#include <QTest>

// Storage reaches the user only through the installed prompt: it asks, the
// prompt answers, and storage acts on the answer. Without a prompt nobody
// is asked and every question counts as declined.
class UserPromptTest : public QObject
{
    Q_OBJECT
private slots:
    void storageAsksThroughTheInstalledPrompt_data();
    void storageAsksThroughTheInstalledPrompt();
    void withoutAPromptQuestionsAreDeclined();
    void unreadableTemplateIsToldThroughThePrompt();
};

void UserPromptTest::storageAsksThroughTheInstalledPrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("opened");
    // In these rows only 1, the Close button, leaves the opener idle; dismissing the question with
    // 0 opens a URL just as Reveal Sandbox with 2 does.
    QTest::newRow("close") << 1 << 0;
    QTest::newRow("reveal") << 2 << 1;
    QTest::newRow("escape") << 0 << 1;
}

void UserPromptTest::storageAsksThroughTheInstalledPrompt()
{
    QFETCH(int, answer);
    QFETCH(int, opened);
    // No install call follows, so the test relies on the fake becoming the current prompt by being
    // constructed.
    FakeUserPrompt prompt({answer});
    FakeUrlOpener opener;
    XADBHelper::setRunsInSandboxForTesting(true);
    const bool allowed = XADBHelper::isPathInsideSandbox(QStringLiteral("/srv/elsewhere/a.odb"), true);
    // Cleared before the first check, since a failing QVERIFY returns at once and would leave the
    // override on for later tests.
    XADBHelper::setRunsInSandboxForTesting(std::nullopt);
    QVERIFY(!allowed);
    QCOMPARE(prompt.questions().size(), 1);
    const UserPrompt::Question &question = prompt.questions().first();
    QCOMPARE(question.kind, UserPrompt::Kind::MessageBox);
    QCOMPARE(question.text, QStringLiteral("Path outside Sandbox"));
    QCOMPARE(question.okButton, QStringLiteral("Close"));
    QCOMPARE(question.helpButton, QStringLiteral("Reveal Sandbox"));
    QCOMPARE(opener.openedUrls().size(), opened);
}

void UserPromptTest::withoutAPromptQuestionsAreDeclined()
{
    UserPrompt *previous = UserPrompt::install(nullptr);
    // current() is used without a null check, so it must give a usable object even after
    // install(nullptr).
    QCOMPARE(UserPrompt::current()->ask(UserPrompt::Question()), 0);
    UserPrompt::current()->notify(QStringLiteral("t"), QStringLiteral("i"));
    UserPrompt::install(previous);
    QCOMPARE(UserPrompt::current(), previous);
}

void UserPromptTest::unreadableTemplateIsToldThroughThePrompt()
{
    FakeUserPrompt prompt;
    QCOMPARE(XADBHelper::getFileFromPath(QStringLiteral("/no-such-dir/missing.html")), QString());
    QCOMPARE(prompt.questions().size(), 1);
    QCOMPARE(prompt.questions().first().kind, UserPrompt::Kind::SceneDialog);
    QCOMPARE(prompt.questions().first().text, QStringLiteral("Error"));
    QVERIFY(prompt.questions().first().informativeText.startsWith(QLatin1String("OPEN TEMPLATE FILE: ")));
}

KESTRUNE_TEST(UserPromptTest)
#include "userprompttest.moc"
