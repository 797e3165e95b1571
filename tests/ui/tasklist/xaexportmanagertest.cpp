/*
 * Runs the report dialog against a folder of small made-up templates and checks the list it shows,
 * the folder it hands over and the cases it refuses. init writes the index, templates and preview
 * images afresh before each test; openDialog then points a new dialog at that folder and loads the
 * list. Choosers, messages and opened URLs are caught by local fakes, created before the call that
 * needs them. Success shows as the exportWithTemplateRequested signal with the template text and
 * the destination; a refusal sends none. The last tests use the shipped templates and translations
 * instead.
 */
#include "data/xadbhelper.h"
#include "support/fakefilechooser.h"
#include "support/fakeurlopener.h"
#include "support/fakeuserprompt.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "ui/tasklist/xaexportmanager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include <unistd.h>

namespace {

// The index of the shipped templates, as the dialog reads it.
const char *const kIndex = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<array>
  <dict>
    <key>uid</key><string>ActionListHTMLMail2</string>
    <key>title</key><string>Action List</string>
    <key>comment</key><string>HTML mail template.</string>
    <key>image</key><string>ActionListHTMLMail2.png</string>
    <key>template</key><string>ActionListHTMLMail2.html</string>
  </dict>
  <dict>
    <key>uid</key><string>ActionListFull</string>
    <key>title</key><string>Action List w RACI</string>
    <key>image</key><string>ActionListFull.png</string>
    <key>template</key><string>ActionListFull.html</string>
  </dict>
  <dict>
    <key>title</key><string>Action Table w RACI</string>
    <key>image</key><string>ActionTableRACI.png</string>
    <key>template</key><string>ActionTableRACI.html</string>
  </dict>
  <dict>
    <key>title</key><string>Action Table (full)</string>
    <key>image</key><string>ActionTableFull.png</string>
    <key>template</key><string>ActionTableFull.html</string>
  </dict>
</array>
</plist>
)";

// The titles in index order. Only the first two index entries carry a uid and only the first a
// comment, yet all four are expected, so neither key is required.
const QStringList kTitles{QStringLiteral("Action List"), QStringLiteral("Action List w RACI"),
                          QStringLiteral("Action Table w RACI"), QStringLiteral("Action Table (full)")};

// Texts in row order, so one comparison covers number, order and wording of the entries.
QStringList titles(const QListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

// Opening with WriteOnly empties an existing file first, which malformedIndexes relies on when it
// replaces the index from init with a shorter text. A short write counts as failure; writing no
// bytes succeeds and leaves an empty file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The Report Manager: its template list in both styles, the folder it hands
// over, and what it refuses.
class XAExportManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheTemplatesInIconStyle();
    void styleSwitchRebuildsTheList();
    void revealOpensTheFolder();
    void revealOfAMissingFolderOpensNothing();
    void revealOfTheDefaultFolder();
    void selectTakesTheChosenFolder();
    void badUserTemplates_data();
    void badUserTemplates();
    void userTemplateIsHandedOver();
    void malformedIndexes_data();
    void malformedIndexes();
    void missingIndexLeavesTheListEmpty();
    void missingTemplateFile();
    void cancelSendsNothing();
    void missingReportFolderIsCreated();
    void uncreatableReportFolder();
    void shippedIndexes_data();
    void shippedIndexes();
    void textsShipInGermanAndFrench_data();
    void textsShipInGermanAndFrench();

private:
    XAExportManager *openDialog();

    // One folder for the whole run; tests may delete or overwrite files in it because init writes
    // them all again.
    QTemporaryDir m_folder;
    // A QPointer because the dialog is deleted after closing; it then turns null, which tests
    // check and cleanup relies on.
    QPointer<XAExportManager> m_dialog;
};

void XAExportManagerTest::init()
{
    QVERIFY(m_folder.isValid());
    const QDir dir(m_folder.path());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Templates.plist")), kIndex));
    for (const QString &name : {QStringLiteral("ActionListHTMLMail2"), QStringLiteral("ActionListFull"),
                                QStringLiteral("ActionTableRACI"), QStringLiteral("ActionTableFull")}) {
        // Each body holds its own template name, so the text a signal carries tells which template
        // was read.
        QVERIFY(writeFile(dir.filePath(name + QStringLiteral(".html")),
                          "<html><body>" + name.toUtf8() + "</body></html>"));
        QImage preview(40, 50, QImage::Format_ARGB32);
        preview.fill(QColor(QStringLiteral("#3080c0")));
        QVERIFY(preview.save(dir.filePath(name + QStringLiteral(".png"))));
    }
}

void XAExportManagerTest::cleanup()
{
    // A closed dialog may already be gone; the pointer is then null and deleting null does
    // nothing.
    delete m_dialog.data();
    // Keeps stored values, such as the appLanguage set by shippedIndexes, out of the next test.
    QSettings().clear();
}

// Makes a new dialog in the order it needs: the folder first, because loading reads the index from
// it. Loading with -1 brings a fresh dialog up in style 0. m_dialog follows only the latest
// dialog.
XAExportManager *XAExportManagerTest::openDialog()
{
    m_dialog = new XAExportManager;
    m_dialog->setTemplateFolder(m_folder.path());
    m_dialog->show();
    m_dialog->loadTemplatesWithStyle(-1);
    return m_dialog;
}

void XAExportManagerTest::opensWithTheTemplatesInIconStyle()
{
    QTemporaryDir target;
    XAExportManager *dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Report Manager"));
    QCOMPARE(dialog->size(), QSize(656, 600));
    QCOMPARE(dialog->style(), 0);
    QListWidget *list = dialog->templateList();
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(titles(list), kTitles);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!list->item(0)->icon().isNull());
    // The item keeps the template's file name in UserRole; the visible text is only the title.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("ActionListHTMLMail2.html"));
    QCOMPARE(list->item(0)->foreground().color(), QColor(Qt::white));
    QCOMPARE(list->item(0)->sizeHint(), QSize(147, 168 + 28));
    QCOMPARE(dialog->exportPath(),
             QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    for (const char *name : {"viewModeLabel1", "viewModeLabel2"})
        QVERIFY(!dialog->findChild<QLabel *>(QLatin1String(name))->pixmap()->isNull());

    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    dialog->exportList();
    QCOMPARE(requests.count(), 1);
    // The signal carries the file's content and not its name or path.
    QCOMPARE(requests.first().at(0).toString(),
             QStringLiteral("<html><body>ActionListHTMLMail2</body></html>"));
    QCOMPARE(requests.first().at(1).toString(), dialog->exportPath());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The dialog goes once it has closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The local dialog pointer is dangling from here on; only the QPointer may still be asked.
    QVERIFY(!m_dialog);
}

void XAExportManagerTest::styleSwitchRebuildsTheList()
{
    XAExportManager *dialog = openDialog();
    QListWidget *list = dialog->templateList();
    // Moves off row 0 so that the return to it after the click shows the list was rebuilt.
    list->setCurrentRow(2);
    auto *listMode = dialog->findChild<QLabel *>(QStringLiteral("viewModeLabel1"));
    auto *iconMode = dialog->findChild<QLabel *>(QStringLiteral("viewModeLabel2"));
    QTest::mouseClick(listMode, Qt::LeftButton);
    QCOMPARE(dialog->style(), 1);
    QCOMPARE(list->viewMode(), QListView::ListMode);
    QCOMPARE(titles(list), kTitles);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->icon().isNull());
    QCOMPARE(list->item(0)->sizeHint(), QSize(28, 32));
    QCOMPARE(list->item(0)->font().pointSize(), 12);

    // A rebuild would put the selection back on row 0, so row 3 staying current shows that the
    // clicks below caused none.
    list->setCurrentRow(3);
    // The header's title and the dialog's empty space change nothing.
    auto *title = dialog->findChildren<QLabel *>().first();
    // The first label found is taken for the title; this fails the test should it turn out to be
    // one of the two switches.
    QVERIFY(title != listMode && title != iconMode);
    QTest::mouseClick(title, Qt::LeftButton);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, dialog->height() - 5));
    QCOMPARE(dialog->style(), 1);
    QCOMPARE(list->currentRow(), 3);

    QTest::mouseClick(iconMode, Qt::LeftButton);
    QCOMPARE(dialog->style(), 0);
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!list->item(3)->icon().isNull());
    QCOMPARE(list->item(0)->font().pointSize(), 10);
}

void XAExportManagerTest::revealOpensTheFolder()
{
    QTemporaryDir parent;
    // The blanks and the # matter: # would begin the fragment if the path were parsed as a URL
    // string, cutting the folder name to "Kitchen". fromLocalFile encodes it, and the way back
    // through toLocalFile checks the full path.
    const QString folder = parent.path() + QStringLiteral("/Kitchen #1 reports");
    QVERIFY(QDir().mkpath(folder));
    FakeFileChooser chooser;
    chooser.addAnswer(folder);
    FakeUrlOpener opener;
    XAExportManager *dialog = openDialog();
    dialog->selectExportPath();
    dialog->revealExportPath();
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
    QCOMPARE(opener.openedUrls().first().toLocalFile(), folder);
}

void XAExportManagerTest::revealOfAMissingFolderOpensNothing()
{
    QTemporaryDir parent;
    FakeFileChooser chooser;
    // The folder is not created, so revealing it must show one message and open nothing.
    chooser.addAnswer(parent.path() + QStringLiteral("/gone"));
    FakeUrlOpener opener;
    ScriptedDialogs dialogs({1});
    XAExportManager *dialog = openDialog();
    dialog->selectExportPath();
    dialog->revealExportPath();
    QVERIFY(opener.openedUrls().isEmpty());
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().kind, XADialogScript::Kind::MessageBox);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("Report Folder does not exist"));
    QCOMPARE(dialogs.questions().first().informativeText,
             QStringLiteral("The currently selected folder to save your reports does not exist. It "
                            "will be automatically created when you create a report."));
    QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Close"));
    QVERIFY(dialog->isVisible());
}

void XAExportManagerTest::revealOfTheDefaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder need not exist in a fresh test environment, and revealing a missing folder
    // shows a message instead of opening it.
    QVERIFY(QDir().mkpath(data));
    FakeUrlOpener opener;
    openDialog()->revealExportPath();
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(data)});
}

void XAExportManagerTest::selectTakesTheChosenFolder()
{
    // No answer is queued, so the chooser returns no folder and the export path must stay as it
    // was. The request itself is still recorded: it asks for a directory and starts at the current
    // path.
    FakeFileChooser chooser;
    XAExportManager *dialog = openDialog();
    const QString before = dialog->exportPath();
    dialog->selectExportPath();
    QCOMPARE(dialog->exportPath(), before);
    QCOMPARE(chooser.requests().size(), 1);
    QVERIFY(chooser.requests().first().directory);
    QCOMPARE(chooser.requests().first().caption, QStringLiteral("Open Directory"));
    QCOMPARE(chooser.requests().first().folder, before);
}

// Each row is a file the dialog must turn down as a template. readerErrors counts the messages the
// user prompt gets in addition to the dialog's own: 1 only where the file is missing, as exists is
// false there.
void XAExportManagerTest::badUserTemplates_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("readerErrors");
    QTest::newRow("empty") << QByteArray() << true << 0;
    // The length is given because the bytes contain NUL: 6 for the first tag, 3 control bytes and
    // 6 for the second tag make 15. Without it the array would end after the first tag.
    QTest::newRow("binary") << QByteArray("<html>\0\0\x01<body>", 15) << true << 0;
    QTest::newRow("too large") << QByteArray(int(XAExportManager::kMaxUserTemplateBytes) + 1, 'a')
                               << true << 0;
    QTest::newRow("unreadable") << QByteArray() << false << 1;
}

void XAExportManagerTest::badUserTemplates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(int, readerErrors);
    QTemporaryDir place;
    const QString path = place.path() + QStringLiteral("/mine.html");
    if (exists)
        QVERIFY(writeFile(path, bytes));
    FakeFileChooser chooser;
    chooser.addAnswer(path);
    FakeUserPrompt prompt;
    ScriptedDialogs dialogs({1});
    FakeUrlOpener opener;
    XAExportManager *dialog = openDialog();
    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    dialog->chooseUDT();
    QCOMPARE(requests.count(), 0);
    QCOMPARE(prompt.questions().size(), readerErrors);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text,
             QStringLiteral("User defined file does not contain template"));
    QCOMPARE(chooser.requests().first().caption, QStringLiteral("Choose User Defined Template"));
    // QDialog::Rejected is 0 as well, so the result below cannot tell a cancelled dialog from an
    // open one; visibility settles it.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
}

void XAExportManagerTest::userTemplateIsHandedOver()
{
    QTemporaryDir place;
    const QString path = place.path() + QStringLiteral("/mine.html");
    QVERIFY(writeFile(path, "plain text is a template too"));
    FakeFileChooser chooser;
    chooser.addAnswer(path);
    XAExportManager *dialog = openDialog();
    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    dialog->chooseUDT();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toString(), QStringLiteral("plain text is a template too"));
    // Nothing chosen: nothing happens.
    openDialog()->chooseUDT();
    // m_dialog is the second dialog here. The chooser's single answer went to the first, so this
    // one gets no file and stays unfinished.
    QCOMPARE(m_dialog->result(), 0);
}

// The text column is the whole index file, and expected lists the titles that survive parsing.
// Broken XML, a foreign root or version 2.0 give no entries at all, whereas a missing version is
// accepted.
void XAExportManagerTest::malformedIndexes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString entry = QStringLiteral(
        "<dict><key>title</key><string>T</string><key>template</key><string>t.html</string></dict>");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("not xml") << QStringLiteral("<plist><array>") << QStringList();
    QTest::newRow("other root") << QStringLiteral("<list><array>") + entry + QStringLiteral("</array></list>")
                                << QStringList();
    QTest::newRow("version 2.0")
        << QStringLiteral("<plist version=\"2.0\"><array>") + entry + QStringLiteral("</array></plist>")
        << QStringList();
    QTest::newRow("no version")
        << QStringLiteral("<plist><array>") + entry + QStringLiteral("</array></plist>")
        << QStringList{QStringLiteral("T")};
    // Here a comment parts title from its value and loose text parts template from its value; the
    // entry is dropped. The next row puts foreign nodes around the entry instead, and it is kept.
    QTest::newRow("stray nodes between keys and values")
        << QStringLiteral("<plist><array><dict><key>title</key><!-- x --><string>T</string>"
                          "<key>template</key>stray<string>t.html</string></dict></array></plist>")
        << QStringList();
    QTest::newRow("other children skipped")
        << QStringLiteral("<plist><note/><array><string>x</string>") + entry
               + QStringLiteral("</array>text</plist>")
        << QStringList{QStringLiteral("T")};
    // The unknown key is skipped together with its value, so red is not taken for the title.
    QTest::newRow("unknown keys skipped")
        << QStringLiteral("<plist><array><dict><key>colour</key><string>red</string>"
                          "<key>title</key><string>T</string><key>template</key>"
                          "<string>t.html</string></dict></array></plist>")
        << QStringList{QStringLiteral("T")};
}

void XAExportManagerTest::malformedIndexes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList shown;
    for (const XAExportManager::TemplateEntry &entry : XAExportManager::parseTemplateIndex(text))
        shown << entry.title;
    QCOMPARE(shown, expected);

    // Through the dialog: an empty list, and Create Report says so.
    QVERIFY(writeFile(QDir(m_folder.path()).filePath(QStringLiteral("Templates.plist")), text.toUtf8()));
    FakeUserPrompt prompt;
    ScriptedDialogs dialogs({1});
    XAExportManager *dialog = openDialog();
    // The rows with title T are listed although t.html is not in the folder: loading does not
    // insist on the template file.
    QCOMPARE(titles(dialog->templateList()), expected);
    // This message belongs to a list without entries. With an entry listed, a missing file gives a
    // different one, see missingTemplateFile.
    if (expected.isEmpty()) {
        QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
        dialog->exportList();
        QCOMPARE(requests.count(), 0);
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().text, QStringLiteral("Report Template does not exist"));
        QVERIFY(dialog->isVisible());
    }
}

void XAExportManagerTest::missingIndexLeavesTheListEmpty()
{
    QVERIFY(QFile::remove(QDir(m_folder.path()).filePath(QStringLiteral("Templates.plist"))));
    FakeUserPrompt prompt;
    XAExportManager *dialog = openDialog();
    QCOMPARE(dialog->templateList()->count(), 0);
    // The missing index is reported once through the prompt, and the dialog still comes up, with
    // an empty list.
    QCOMPARE(prompt.questions().size(), 1);
}

void XAExportManagerTest::missingTemplateFile()
{
    QVERIFY(QFile::remove(QDir(m_folder.path()).filePath(QStringLiteral("ActionListHTMLMail2.html"))));
    FakeUserPrompt prompt;
    ScriptedDialogs dialogs({1});
    XAExportManager *dialog = openDialog();
    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    dialog->exportList();
    QCOMPARE(requests.count(), 0);
    // value(0) gives an empty question if no message came, so the test fails at the comparison
    // instead of reading past the end.
    QCOMPARE(dialogs.questions().value(0).text, QStringLiteral("Report Template file not found"));
}

void XAExportManagerTest::cancelSendsNothing()
{
    XAExportManager *dialog = openDialog();
    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    // The button is found by its label below, so this needs the untranslated English texts.
    const QList<QPushButton *> cancel = dialog->findChildren<QPushButton *>();
    bool clicked = false;
    for (QPushButton *button : cancel)
        if (button->text() == QLatin1String("Cancel")) {
            button->click();
            clicked = true;
        }
    QVERIFY(clicked);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // A deferred delete waits for the event loop, which the test function has not returned to, so
    // it is delivered by hand. The result has to be read before, while the dialog still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_dialog);
}

void XAExportManagerTest::missingReportFolderIsCreated()
{
    QTemporaryDir parent;
    const QString folder = parent.path() + QStringLiteral("/reports/2024");
    FakeFileChooser chooser;
    chooser.addAnswer(folder);
    XAExportManager *dialog = openDialog();
    dialog->selectExportPath();
    // Choosing alone creates nothing; the folder appears only on export.
    QVERIFY(!QFileInfo::exists(folder));
    QString handedFolder;
    bool existedWhenHanded = false;
    // The folder's existence is recorded inside the slot, which runs directly within exportList.
    // Checking afterwards could not show that it existed before the signal was sent.
    connect(dialog, &XAExportManager::exportWithTemplateRequested, this,
            [&](const QString &, const QString &destination) {
                handedFolder = destination;
                existedWhenHanded = QFileInfo(destination).isDir();
            });
    dialog->exportList();
    QCOMPARE(handedFolder, QDir::toNativeSeparators(folder));
    QVERIFY(existedWhenHanded);
}

void XAExportManagerTest::uncreatableReportFolder()
{
    if (geteuid() == 0)
        QSKIP("a read-only folder does not stop the superuser");
    QTemporaryDir parent;
    const QString locked = parent.path() + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(locked));
    // Read and execute without write: the folder can be entered, but nothing can be created in it.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString folder = locked + QStringLiteral("/reports");
    FakeFileChooser chooser;
    chooser.addAnswer(folder);
    ScriptedDialogs dialogs({1});
    XAExportManager *dialog = openDialog();
    dialog->selectExportPath();
    QSignalSpy requests(dialog, &XAExportManager::exportWithTemplateRequested);
    dialog->exportList();
    QCOMPARE(requests.count(), 0);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("Report Folder cannot be created"));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(dialog->isVisible());
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The row for language 3 expects the same titles as language 1; only language 2 has titles of its
// own.
void XAExportManagerTest::shippedIndexes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en") << 1 << kTitles;
    QTest::newRow("de") << 2
                        << QStringList{QStringLiteral("Aufgabenliste"),
                                       QStringLiteral("Aufgabenliste mit RACI"),
                                       QStringLiteral("Aufgabentabelle mit RACI"),
                                       QStringLiteral("Aufgabentabelle (alles)")};
    QTest::newRow("fr") << 3 << kTitles;
}

void XAExportManagerTest::shippedIndexes()
{
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    // Set before the path lookup and the dialog, so both see the language under test.
    QSettings().setValue(QStringLiteral("appLanguage"), language);
    if (!QFile::exists(XADBHelper::getPathFromExportTemplateFolder(QStringLiteral("Templates.plist"))))
        QSKIP("the report templates are not part of this build");
    // Made without openDialog, because that would point the dialog at the test folder instead of
    // the shipped one.
    m_dialog = new XAExportManager;
    m_dialog->loadTemplatesWithStyle(-1);
    QCOMPARE(titles(m_dialog->templateList()), expected);
    const QStringList files{QStringLiteral("ActionListHTMLMail2.html"), QStringLiteral("ActionListFull.html"),
                            QStringLiteral("ActionTableRACI.html"), QStringLiteral("ActionTableFull.html")};
    for (int row = 0; row < files.size(); ++row) {
        QCOMPARE(m_dialog->templateList()->item(row)->data(Qt::UserRole).toString(), files.at(row));
        QVERIFY(!m_dialog->templateList()->item(row)->icon().isNull());
    }
    QSignalSpy requests(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
    m_dialog->exportList();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toString(),
             XADBHelper::getFileFromExportTemplateFolder(files.first()));
}

// Sample texts from four translation contexts: the dialog's own, two menus and a widget. The plain
// string literals reach the QString columns as UTF-8, which the accented texts need.
void XAExportManagerTest::textsShipInGermanAndFrench_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de dialog") << "de"
                               << "XAExportManager"
                               << "Report Manager"
                               << "Berichte";
    QTest::newRow("fr dialog") << "fr"
                               << "XAExportManager"
                               << "Create Report"
                               << "Créer un rapport";
    QTest::newRow("de task menu") << "de"
                                  << "AIActionDockContextMenuProxy"
                                  << "Set Next Review"
                                  << "Nächste Überprüfung";
    QTest::newRow("fr task menu") << "fr"
                                  << "AIActionDockContextMenuProxy"
                                  << "1.5 hours"
                                  << "1,5 heure";
    // The ampersand marks the shortcut letter and is part of the lookup text: E in English, l in
    // German.
    QTest::newRow("de library menu") << "de"
                                     << "AIProjectDockContextMenuProxy"
                                     << "&Empty Trash"
                                     << "Papierkorb &leeren";
    QTest::newRow("fr series question") << "fr"
                                        << "AIActionDockWidget"
                                        << "Delete Repeating Task"
                                        << "Supprimer la tâche récurrente";
}

void XAExportManagerTest::textsShipInGermanAndFrench()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    // Loaded from the program's resources and not installed, so the rest of the test program keeps
    // its language.
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    // Context and source must match the entry exactly. A text that is not found comes back as a
    // null string and so fails the comparison.
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
}

KESTRUNE_TEST(XAExportManagerTest)
#include "xaexportmanagertest.moc"
