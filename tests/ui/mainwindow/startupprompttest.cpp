/*
 * Checks what happens when opening the database raises a question while no QML root item is set.
 * The first test hands a question straight to DBPrompt and compares what the scripted message box
 * received and which number came back. The second goes through DBHandler with an unreadable stored
 * file, then starts the main window on the replacement. Both clear the root item and put scripted
 * answers in place before asking, since a real dialog would wait for a user.
 */
#include "mainwindowharness.h"

#include "app/dbprompt.h"
#include "data/dbhandler.h"
#include "model/tasks/actionmodel.h"
#include "support/fakefilechooser.h"
#include "support/scripteddialogs.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "app/xaglobals.h"
#include "core/xadialogscript.h"
#include "support/testregistry.h"

#include <QFile>
#include <QObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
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
    void createFromTheQuestionOpensTheNewFile();
};

void StartupPromptTest::cleanup()
{
    // Runs after each data row and also after a failed check, so the lambda installed by the test
    // cannot be called later with references to locals that are gone.
    XADialogScript::uninstall();
}

void StartupPromptTest::sceneQuestionBeforeTheSceneUsesTheMessageBox_data()
{
    // The numbers pair with the buttons: 1 is okButton (Select...), 2 is helpButton (Create...), 0
    // is cancelButton (Quit).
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
    // In the row "Create" the lambda replies 2, and ask() must hand back that same 2.
    QCOMPARE(DBPrompt().ask(question), answer);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, XADialogScript::Kind::MessageBox);
    QCOMPARE(asked.first().windowTitle, question.windowTitle);
    QCOMPARE(asked.first().text, question.text);
    QCOMPARE(asked.first().helpButton, question.helpButton);
    QCOMPARE(asked.first().cancelButton, question.cancelButton);
    QCOMPARE(asked.first().okButton, question.okButton);
}

// A stored file that is no database: the question at start-up, answered
// with Create, makes the new file, and the main window comes up on it; the
// unreadable file is left as it was.
void StartupPromptTest::createFromTheQuestionOpensTheNewFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString broken = folder.filePath(QStringLiteral("broken.odb"));
    // 65 bytes repeated 64 times give 4160 bytes. The file must not be empty, because SQLite
    // accepts an empty file as a new database and no question would come.
    const QByteArray junk = QByteArray("This file is no database, only text that looks nothing like one.\n").repeated(64);
    {
        // The inner block closes the file, so the junk is written out before the handler opens it.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(junk) == junk.size());
    }
    const QString created = folder.filePath(QStringLiteral("created.odb"));
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), broken);
    setQMLRootItem(nullptr);

    FakeFileChooser chooser;
    chooser.addAnswer(created);
    ScriptedDialogs dialogs(QList<int>{2});
    {
        // The MASTER connection stays registered after the handler is gone; the checks below still
        // find it by name.
        DBHandler handler;
        QVERIFY2(handler.createAndOpenMasterDBConnection(), qPrintable(handler.lastError()));
    }
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().kind, XADialogScript::Kind::MessageBox);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Database Not Accessible"));
    QCOMPARE(dialogs.questions().first().helpButton, QStringLiteral("Create..."));
    QCOMPARE(chooser.requests().size(), 1);
    QVERIFY(chooser.requests().first().save);
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), created);
    // Passing false looks the connection up without opening it.
    QCOMPARE(QSqlDatabase::database(QStringLiteral("MASTER"), false).databaseName(), created);
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), junk);
    }

    // The main window on the new file: the inbox, empty.
    {
        // The harness ends with this block, before MASTER is removed, because removing a
        // connection still in use breaks the queries on it.
        MainWindowHarness harness;
        harness.useOpenDatabase();
        QCOMPARE(harness.start(), QString());
        AIActionDockWidget *list = harness.controller()->taskListController();
        QVERIFY(list && list->model());
        QCOMPARE(list->currentSelectionUID(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(list->model()->database().databaseName(), created);
    }
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}

KESTRUNE_TEST(StartupPromptTest)
#include "startupprompttest.moc"
