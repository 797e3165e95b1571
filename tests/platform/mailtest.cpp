/*
 * Tests mail from the message object down to the program that sends it. XASendMessage collects the
 * parts and opens a mailto URL, XAOSXHelper turns HTML into a plain body plus an attached file,
 * and XdgMailComposer runs a mail program or falls back to a URL. The fakes are never passed to
 * the code under test, yet they receive its output, so each must be created before the call that
 * sends.
 */
#include "platform/xaosxhelper.h"
#include "platform/xasendmessage.h"
#include "platform/xdgmailcomposer.h"
#include "support/fakemailcomposer.h"
#include "support/fakeurlopener.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Plain "mailto:" mails, the HTML mail's hand-over and the desktop composer.
class MailTest : public QObject
{
    Q_OBJECT
private slots:
    void recipientsOnceIgnoringCaseAttachmentsOnceCaseSensitively();
    void mailtoURL_data();
    void mailtoURL();
    void htmlMailGivesPlainBodyAndTheHtmlAttached();
    void longBodyIsCutWithAPointerToTheAttachment();
    void attachmentNames_data();
    void attachmentNames();
    void xdgEmailGetsSubjectBodyAndAttachments();
    void withoutXdgEmailTheMailtoURLIsOpened();
};

void MailTest::recipientsOnceIgnoringCaseAttachmentsOnceCaseSensitively()
{
    XASendMessage message;
    message.addRecipient(QStringLiteral("anna@example.org"));
    // Adds to the recipients already there. The second spelling of Anna's address is dropped and
    // the first one stays.
    message.setRecipients({QStringLiteral("ANNA@example.org"), QStringLiteral("ben@example.org")});
    QCOMPARE(message.recipients(), QStringList({QStringLiteral("anna@example.org"), QStringLiteral("ben@example.org")}));
    // File names that differ in case can be different files on Linux, so Report.html and
    // report.html both stay while the exact repeat goes.
    message.addAttachments({QStringLiteral("/a/Report.html"), QStringLiteral("/a/report.html"),
                            QStringLiteral("/a/Report.html")});
    QCOMPARE(message.attachments(), QStringList({QStringLiteral("/a/Report.html"), QStringLiteral("/a/report.html")}));
    message.addHTMLBody(QStringLiteral("<b>x</b>"));
    QCOMPARE(message.hTMLBody(), QStringLiteral("<b>x</b>"));
    // %3Cb is how "<b" would look in the URL; the HTML body must not get into it.
    QVERIFY(!message.mailtoURL().contains("%3Cb"));
}

void MailTest::mailtoURL_data()
{
    QTest::addColumn<QStringList>("recipients");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("url");

    QTest::newRow("two recipients") << QStringList{QStringLiteral("a@x.org"), QStringLiteral("b@y.org")}
                                    << QStringLiteral("Hi") << QString()
                                    << QByteArray("mailto:a@x.org,b@y.org?subject=Hi");
    // The subject item is written even when empty, whereas an empty body leaves no item, as the
    // next row shows.
    QTest::newRow("no subject") << QStringList() << QString() << QString() << QByteArray("mailto:?subject=");
    QTest::newRow("no body gives no body item")
        << QStringList{QStringLiteral("a@x.org")} << QStringLiteral("S") << QString()
        << QByteArray("mailto:a@x.org?subject=S");
    // An unencoded & would start a new item and a # would end the query. The line break becomes
    // %0A, the two UTF-8 bytes of the umlaut become %C3%BC, and ~-._ stay as they are.
    QTest::newRow("reserved, blanks, line breaks, non-ASCII")
        << QStringList() << QString::fromUtf8("Tom & Jerry? #1 \xc3\xbc")
        << QString::fromUtf8("line one\nline two & more \xc3\xbc~-._")
        << QByteArray("mailto:?subject=Tom%20%26%20Jerry%3F%20%231%20%C3%BC"
                      "&body=line%20one%0Aline%20two%20%26%20more%20%C3%BC~-._");
}

void MailTest::mailtoURL()
{
    QFETCH(QStringList, recipients);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QByteArray, url);
    FakeUrlOpener opener;
    XASendMessage message;
    message.setRecipients(recipients);
    message.addSubject(subject);
    message.addTextBody(body);
    QCOMPARE(message.mailtoURL(), url);
    QVERIFY(message.sendMessage());
    QCOMPARE(opener.openedUrls().size(), 1);
    // Compares the encoded form, so a URL that was encoded twice or decoded on its way to the
    // opener fails.
    QCOMPARE(opener.openedUrls().constFirst().toEncoded(), url);
}

void MailTest::htmlMailGivesPlainBodyAndTheHtmlAttached()
{
    FakeMailComposer composer;
    // The two links differ on purpose in the result: one has its own text, so the address follows
    // in angle brackets; the other's text is its address, which appears once.
    const QString html = QString::fromUtf8(
        "<html><body><div>Your tasks</div><p>Buy <b>milk</b> &amp; bread</p>"
        "<p><a href=\"https://kestrune.example/\">Get Kestrune</a> or "
        "<a href=\"https://a.example/\">https://a.example/</a></p><p>\xc3\xbc</p></body></html>");
    QVERIFY(XAOSXHelper::sendHTMLEmail(QStringLiteral("Your tasks for A/B"), html));
    QCOMPARE(composer.mails().size(), 1);
    const FakeMailComposer::Mail &mail = composer.mails().constFirst();
    QCOMPARE(mail.subject, QStringLiteral("Your tasks for A/B"));
    QCOMPARE(mail.body, QString::fromUtf8("Your tasks\nBuy milk & bread\n"
                                          "Get Kestrune <https://kestrune.example/> or https://a.example/\n\xc3\xbc"));
    QCOMPARE(mail.attachments.size(), 1);
    // The subject keeps its slash, but in a file name it would separate folders, so A/B becomes
    // A-B.
    QCOMPARE(QFileInfo(mail.attachments.constFirst()).fileName(), QStringLiteral("Your tasks for A-B.html"));
    // The file starts with the UTF-8 byte order mark, followed by the HTML unchanged.
    QCOMPARE(mail.attachmentBytes.constFirst(), QByteArray("\xef\xbb\xbf") + html.toUtf8());
}

void MailTest::longBodyIsCutWithAPointerToTheAttachment()
{
    FakeMailComposer composer;
    // With the paragraph marks taken off, the text is 50 characters over the limit.
    const QString html = QStringLiteral("<p>") + QString(XAOSXHelper::mailBodyLimit + 50, QLatin1Char('x'))
                         + QStringLiteral("</p>");
    QVERIFY(XAOSXHelper::sendHTMLEmail(QStringLiteral("Long"), html));
    const FakeMailComposer::Mail &mail = composer.mails().constFirst();
    // The closing note counts towards the limit: the text is cut further to make room for it, and
    // the sum is exactly the limit.
    QCOMPARE(mail.body.size(), XAOSXHelper::mailBodyLimit);
    QVERIFY(mail.body.endsWith(QStringLiteral("The attached file holds the whole list.]")));
    // The cut affects the body alone; the attachment still has the full run of letters.
    QVERIFY(mail.attachmentBytes.constFirst().contains(QByteArray(XAOSXHelper::mailBodyLimit + 50, 'x')));
}

void MailTest::attachmentNames_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Your Inbox tasks") << QStringLiteral("Your Inbox tasks.html");
    // Each of the separators, quotes and angle brackets turns into one dash, while blanks stay.
    QTest::newRow("separators and quotes") << QStringLiteral("a/b\\c \"d\" <e>") << QStringLiteral("a-b-c -d- -e-.html");
    QTest::newRow("line break") << QStringLiteral("one\ntwo") << QStringLiteral("one two.html");
    // Leading dots go, since they would make the file hidden on Unix.
    QTest::newRow("hidden file") << QStringLiteral("..x") << QStringLiteral("x.html");
    // Without a subject there would be nothing before the extension, so a fixed name steps in.
    QTest::newRow("empty") << QString() << QStringLiteral("Mail.html");
}

void MailTest::attachmentNames()
{
    QFETCH(QString, subject);
    QFETCH(QString, name);
    QCOMPARE(XAOSXHelper::attachmentFileName(subject), name);
}

void MailTest::xdgEmailGetsSubjectBodyAndAttachments()
{
    // A stand-in for xdg-email that writes each argument on a line of its own.
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("xdg-email"));
    const QString record = dir.filePath(QStringLiteral("args"));
    {
        // The block ends the file object's life before the script is run; Linux can refuse to
        // execute a file that is still open for writing.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes beside itself and renames at the end, so the record is complete once
        // it exists.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"; mv \"$0.tmp\" \""
                   + QFile::encodeName(record) + "\"\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    FakeUrlOpener opener;
    XdgMailComposer composer(script);
    QVERIFY(composer.compose(QStringLiteral("Sub & ject"), QStringLiteral("Body"), {QStringLiteral("/x/a b.html")}));
    QTRY_VERIFY(QFile::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One line per argument shows that the blanks and the & in the subject and path did not split
    // them, and that options come in this order.
    QCOMPARE(file.readAll(), QByteArray("--utf8\n--subject\nSub & ject\n--body\nBody\n--attach\n/x/a b.html\n"));
    // The program was started, so the mailto way must not be taken as well, or the user would get
    // two mails.
    QVERIFY(opener.openedUrls().isEmpty());
}

void MailTest::withoutXdgEmailTheMailtoURLIsOpened()
{
    FakeUrlOpener opener;
    // A name that no program has, so starting it fails and the composer has to fall back.
    XdgMailComposer composer(QStringLiteral("kestrune-no-such-mail-program"));
    QVERIFY(composer.compose(QStringLiteral("Your Inbox tasks"), QStringLiteral("a\nb"), {QStringLiteral("/x/a.html")}));
    QCOMPARE(opener.openedUrls().size(), 1);
    // The URL carries subject and body but no trace of the attachment, and compose() still reports
    // success.
    QCOMPARE(opener.openedUrls().constFirst().toEncoded(),
             QByteArray("mailto:?subject=Your%20Inbox%20tasks&body=a%0Ab"));
}

KESTRUNE_TEST(MailTest)
#include "mailtest.moc"
