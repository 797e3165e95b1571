/*
 * Tests the text side of XADBHelper: converting between text and HTML, shortening notes for a
 * preview, finding the template folder for a language and reading template files. The conversion
 * tests compare strings row by row, some of them against Qt's own HTML reader. The template tests
 * steer the language through the appLanguage key, which init clears along with the rest of the
 * store. The file tests create a ScriptedDialogs before they read, then look at its recorded
 * questions to see whether a failure was reported to the user or only returned.
 */
#include "data/xadbhelper.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTextDocument>

class XADBHelperHtmlTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void textToHTML_data();
    void textToHTML();
    void flattenHTML_data();
    void flattenHTML();
    void plainTextReadsAsTheReaderReadsIt_data();
    void plainTextReadsAsTheReaderReadsIt();
    void scriptsNeverSurviveAsMarkup();
    void notePreviewText_data();
    void notePreviewText();
    void templateLanguage_data();
    void templateLanguage();
    void templatePaths();
    void userTemplateFolderIsInTheDataLocation();
    void readsTemplatesAsUtf8();
    void readsAnyPathHonouringByteOrderMark();
    void unreadableFileIsReportedAndEmpty_data();
    void unreadableFileIsReportedAndEmpty();
    void quietReaderGivesTheReasonAndAsksNothing();
};

void XADBHelperHtmlTest::init()
{
    QSettings().clear();
}

void XADBHelperHtmlTest::textToHTML_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // The ampersand has to be escaped before the angle brackets, otherwise the one in a fresh &lt;
    // would be escaped a second time.
    QTest::newRow("specials and line feed") << "a < b & c\nd"
                                            << "a &lt; b &amp; c<br />d";
    // The input counts as plain text even when it looks escaped, so a reference typed by the user
    // is shown as typed.
    QTest::newRow("already escaped stays text") << "&amp;"
                                                << "&amp;amp;";
    QTest::newRow("markup becomes text") << "<b>x</b>"
                                         << "&lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("script") << "<script>alert(1)</script>"
                            << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("blank lines") << "\n\n"
                                 << "<br /><br />";
    // Only the line feed turns into a break; the carriage return before it passes through.
    QTest::newRow("carriage return kept") << "a\r\nb"
                                          << "a\r<br />b";
    // Quotes stay as they are, so the result fits element content but not a quoted attribute
    // value.
    QTest::newRow("quotes untouched") << "\"it's\""
                                      << "\"it's\"";
    QTest::newRow("empty") << ""
                           << "";
}

void XADBHelperHtmlTest::textToHTML()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(XADBHelper::textToHTML(text), html);
}

void XADBHelperHtmlTest::flattenHTML_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("removeLineBreaks");
    QTest::addColumn<QString>("text");
    // The end of a block becomes one line feed, and there is none after the last block.
    QTest::newRow("paragraphs") << "<p>one</p><p>two</p>" << false << "one\ntwo";
    // With removeLineBreaks the line feed becomes a space instead of vanishing, so the words do
    // not run together.
    QTest::newRow("paragraphs joined") << "<p>one</p><p>two</p>" << true << "one two";
    QTest::newRow("line break") << "a<br>b" << false << "a\nb";
    // Each item gets its own line whatever its depth, without bullets or indentation.
    QTest::newRow("nested lists") << "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul>" << false
                                  << "a\nb\nc\nd";
    QTest::newRow("nested lists joined") << "<ul><li>a<ol><li>b</li></ol></li><li>c</li></ul>" << true << "a b c";
    QTest::newRow("entities") << "&lt;b&gt; &amp; &eacute;&quot;" << false << "<b> & é\"";
    QTest::newRow("non-breaking space") << "a&nbsp;b" << false << "a b";
    QTest::newRow("trimmed") << "  <p>  lead and trail  </p>  " << false << "lead and trail";
    // Title and style rules are not body text and must not show up in the note.
    QTest::newRow("document with head") << "<html><head><title>T</title><style>p{}</style></head><body>B</body></html>"
                                        << false << "B";
    QTest::newRow("plain text passes") << "just text" << true << "just text";
    // QTextDocument holds an image as an object replacement character, which has to be taken out
    // of the text.
    QTest::newRow("images leave no placeholder") << "a<img src=\"file:///x.png\">b" << false << "ab";
    QTest::newRow("empty") << "" << true << "";
}

void XADBHelperHtmlTest::flattenHTML()
{
    QFETCH(QString, html);
    QFETCH(bool, removeLineBreaks);
    QFETCH(QString, text);
    QCOMPARE(XADBHelper::flattenHTML(html, removeLineBreaks), text);
}

void XADBHelperHtmlTest::plainTextReadsAsTheReaderReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "Call the plumber";
    QTest::newRow("runs of spaces and tabs") << "a  b\t\tc \t d";
    // Mixes the three kinds of line ending; in HTML source they are mere white space and do not
    // break the line.
    QTest::newRow("lines") << "first line\nsecond\r\nthird\rfourth";
    QTest::newRow("blank lines") << "\n\npara one\n\n\npara two\n";
    QTest::newRow("form feed and vertical tab") << "a\fb\vc";
    QTest::newRow("padded") << "   lead and trail \n ";
    QTest::newRow("white space only") << " \t\n ";
    // Neither an opening angle bracket nor an ampersand occurs, so nothing here starts a tag or a
    // reference.
    QTest::newRow("signs") << "a > b; \"quoted\" 'x' = 100% (ok?) #1 @2 [x] {y} \\ ~";
    // The character is joined on as a QChar because in a literal the following b would be read as
    // one more hex digit of the escape.
    QTest::newRow("control character") << QStringLiteral("a") + QChar(1) + QStringLiteral("b");
    QTest::newRow("non-breaking space") << QStringLiteral("a") + QChar(0xa0) + QStringLiteral(" b");
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Stra\u00dfe  und\u3000Weg");
    QTest::newRow("line separator") << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b");
    // Markup among plain words still reads as markup.
    QTest::newRow("a tag") << "plain <b>bold</b>  plain";
    QTest::newRow("a character reference") << "fish &amp; chips";
}

// Plain notes take a shorter way than markup; they read exactly as the
// document reader reads them, with line breaks kept or joined.
void XADBHelperHtmlTest::plainTextReadsAsTheReaderReadsIt()
{
    QFETCH(QString, text);
    for (const bool removeLineBreaks : {false, true}) {
        // The expected text comes from QTextDocument itself and not from written-out strings, so
        // white space rules such as the collapsing of runs are those of the Qt in use.
        QTextDocument document;
        document.setHtml(text);
        QString expected = document.toPlainText();
        // An image would leave this character behind; flattenHTML drops it, so the reference must
        // too.
        expected.remove(QChar::ObjectReplacementCharacter);
        if (removeLineBreaks) {
            // toPlainText() separates blocks with line feeds, which become spaces here just as
            // flattenHTML joins them.
            expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
            expected.remove(QLatin1Char('\r'));
        }
        // Trimming comes last, so spaces made from outer line feeds go too, and the row of white
        // space only ends up empty.
        QCOMPARE(XADBHelper::flattenHTML(text, removeLineBreaks), expected.trimmed());
    }
}

void XADBHelperHtmlTest::scriptsNeverSurviveAsMarkup()
{
    // A script element is dropped with its content.
    QCOMPARE(XADBHelper::flattenHTML(QStringLiteral("<p>a<script>alert(1)</script>b</p>"), true), QStringLiteral("ab"));
    // With nothing but a script the result is empty. QCOMPARE treats a null and an empty QString
    // as equal.
    QCOMPARE(XADBHelper::flattenHTML(QStringLiteral("<script type=\"text/javascript\">x()</script>"), false), QString());

    // An escaped script is text: taking it back to HTML escapes it again.
    const QString text = XADBHelper::flattenHTML(QStringLiteral("&lt;script&gt;x()&lt;/script&gt;"), false);
    QCOMPARE(text, QStringLiteral("<script>x()</script>"));
    QVERIFY(!XADBHelper::textToHTML(text).contains(QLatin1String("<script")));
}

void XADBHelperHtmlTest::notePreviewText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("whole"); // the whole note's text, not only its head
    // A note of exactly this length still appears whole. The rows are sized from the constant, so
    // they stay on the edge when it changes.
    const int limit = XADBHelper::kNotePreviewSource;
    QTest::newRow("short note") << QStringLiteral("<p>one</p><p>two &amp; three</p>") << true;
    QTest::newRow("at the limit") << QString(limit, QLatin1Char('x')) << true;
    QTest::newRow("long plain text") << QString(limit * 8, QLatin1Char('x')) << false;
    QString lines;
    // Each round adds 28 characters of source but only 8 of text, so the head shrinks a good deal
    // when flattened and must still reach kNotePreviewMinimum.
    while (lines.size() < limit * 4)
        lines += QStringLiteral("a&lt;b&nbsp;&amp;&nbsp;c<br>");
    QTest::newRow("long escaped lines") << lines << false;
    // The head ends inside a tag, a character reference and a surrogate pair.
    QTest::newRow("cut in a tag") << QString(limit - 3, QLatin1Char('y')) + QStringLiteral("<br>") + lines << false;
    // The reference starts three characters before the limit and is five long, so the cut takes
    // three of them and leaves two behind.
    QTest::newRow("cut in a reference")
        << QString(limit - 3, QLatin1Char('y')) + QStringLiteral("&amp;") + lines << false;
    // The character takes two UTF-16 units and the space one, so each round adds three; the z in
    // front shifts the pairs by one unit against the limit.
    QString surrogates;
    while (surrogates.size() < limit * 2)
        surrogates += QString::fromUtf8("\xF0\x9F\x98\x80 ");
    QTest::newRow("cut in a surrogate pair") << QStringLiteral("z") + surrogates << false;
    // A head that is all style sheet has no text to show.
    QTest::newRow("long style sheet")
        << QStringLiteral("<html><head><style>") + QString(limit * 2, QLatin1Char('s'))
               + QStringLiteral("</style></head><body>visible text</body></html>")
        << true;
}

// The preview of a long note is the head of the whole note's text, without
// converting all of it.
void XADBHelperHtmlTest::notePreviewText()
{
    QFETCH(QString, html);
    QFETCH(bool, whole);
    // The full text is flattened with line breaks joined, because the preview is a single line as
    // well.
    const QString full = XADBHelper::flattenHTML(html, true);
    const QString preview = XADBHelper::notePreviewText(html);
    // This also covers the long style sheet: its head yields no text, so the preview has to come
    // from the entire note.
    if (whole) {
        QCOMPARE(preview, full);
        return;
    }
    QVERIFY(preview.size() >= XADBHelper::kNotePreviewMinimum);
    // Without this check a preview that converted the entire long note would pass the comparison
    // below too.
    QVERIFY(preview.size() < full.size());
    // The last character may be cut differently from the whole text's.
    QCOMPARE(preview.left(preview.size() - 1), full.left(preview.size() - 1));
    // A high surrogate at the end would be half a character, its partner lost in the cut.
    QVERIFY(!preview.at(preview.size() - 1).isHighSurrogate());
}

void XADBHelperHtmlTest::templateLanguage_data()
{
    QTest::addColumn<QVariant>("appLanguage");
    QTest::addColumn<QString>("code");
    // With no setting the system language decides, so this row needs a run whose system language
    // is neither German nor French.
    QTest::newRow("absent, system not German or French") << QVariant() << "en";
    QTest::newRow("English") << QVariant(1) << "en";
    QTest::newRow("German") << QVariant(2) << "de";
    QTest::newRow("French") << QVariant(3) << "fr";
    QTest::newRow("unknown 4") << QVariant(4) << "en";
    QTest::newRow("negative") << QVariant(-1) << "en";
    // The setting is a number, so the text "de" is not taken as a language code and falls back to
    // English.
    QTest::newRow("not a number") << QVariant(QStringLiteral("de")) << "en";
}

void XADBHelperHtmlTest::templateLanguage()
{
    QFETCH(QVariant, appLanguage);
    QFETCH(QString, code);
    // An invalid QVariant stands for a missing setting, so nothing is written; storing it would
    // create the key.
    if (appLanguage.isValid())
        QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
    QCOMPARE(XADBHelper::currentLocale(), code);
}

void XADBHelperHtmlTest::templatePaths()
{
    QSettings().setValue(QStringLiteral("appLanguage"), 2);
    QCOMPARE(XADBHelper::getPathFromImportTemplateFolder(QStringLiteral("DemoDatabase.plist")),
             QStringLiteral(":/QMLUI/Templates/de/Import/DemoDatabase.plist"));
    QCOMPARE(XADBHelper::getPathFromExportTemplateFolder(QStringLiteral("Templates.plist")),
             QStringLiteral(":/QMLUI/Templates/de/Export/Templates.plist"));
    // The flag chooses between two spellings of one resource: the qrc URL, as used by QML and
    // QUrl, and the colon path that QFile opens.
    QCOMPARE(XADBHelper::getURLFromProjectTemplateQRC(QStringLiteral("a.otb"), true),
             QStringLiteral("qrc:/QMLUI/Templates/de/Projects/a.otb"));
    QCOMPARE(XADBHelper::getURLFromProjectTemplateQRC(QStringLiteral("a.otb"), false),
             QStringLiteral(":/QMLUI/Templates/de/Projects/a.otb"));
}

void XADBHelperHtmlTest::userTemplateFolderIsInTheDataLocation()
{
    const QString path = XADBHelper::getUDFTemplatePath();
    // The test run has to set XDG_DATA_HOME, from which Qt takes the data location on such
    // platforms; the prefix check relies on it.
    QVERIFY2(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME")), qPrintable(path));
    QVERIFY(path.endsWith(QLatin1String("/Tallyforge/Templates")));
    // Asking for the path must not create the folder.
    QVERIFY(!QDir(path).exists());
}

void XADBHelperHtmlTest::readsTemplatesAsUtf8()
{
    // Created before the first read, so that an error dialog would be recorded here; none is
    // expected, hence no scripted answers.
    ScriptedDialogs dialogs;
    QSettings().setValue(QStringLiteral("appLanguage"), 1);
    // The umlaut reveals the decoding: its two UTF-8 bytes would become two characters if read as
    // Latin-1.
    QCOMPARE(XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("fixture-report.html")),
             QStringLiteral("<p>Bericht für {{name}}</p>\n"));
    QSettings().setValue(QStringLiteral("appLanguage"), 2);
    QCOMPARE(XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("fixture-project.txt")),
             QStringLiteral("Projekt äöü\n"));
    QVERIFY(dialogs.questions().isEmpty());
}

void XADBHelperHtmlTest::readsAnyPathHonouringByteOrderMark()
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report template.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The mark in front tells the reader that UTF-16 follows in place of UTF-8. It must not appear
    // in the returned text.
    file.write(QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("\uFEFFÜber <b>uns</b>")));
    // Closing writes out the buffered bytes; reading the path earlier could find an empty file.
    file.close();
    QCOMPARE(XADBHelper::getFileFromPath(path), QStringLiteral("Über <b>uns</b>"));
    QVERIFY(dialogs.questions().isEmpty());
}

void XADBHelperHtmlTest::unreadableFileIsReportedAndEmpty_data()
{
    // Only the fixed text around the error reason is compared, because the reason itself comes
    // from the system and may differ.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("export template") << "export"
                                     << ""
                                     << "";
    QTest::newRow("project template") << "project"
                                      << ""
                                      << " for missing.otb";
    QTest::newRow("any path") << "path"
                              << "OPEN TEMPLATE FILE: "
                              << "";
}

void XADBHelperHtmlTest::unreadableFileIsReportedAndEmpty()
{
    QFETCH(QString, reader);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    // One answer is scripted for the one question that a failing reader asks.
    ScriptedDialogs dialogs({1});
    QString result = QStringLiteral("unchanged");
    if (reader == QLatin1String("export"))
        result = XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("missing.html"));
    else if (reader == QLatin1String("project"))
        result = XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("missing.otb"));
    else
        result = XADBHelper::getFileFromPath(QDir::tempPath() + QStringLiteral("/no-such-dir/missing.html"));
    QCOMPARE(result, QString());

    QCOMPARE(dialogs.questions().size(), 1);
    const XADialogScript::Question &question = dialogs.questions().first();
    QCOMPARE(question.windowTitle, QStringLiteral("Error"));
    QCOMPARE(question.text, QStringLiteral("Error"));
    QCOMPARE(question.okButton, QStringLiteral("Close"));
    // Empty texts for the other buttons leave Close as the only choice, since there is nothing to
    // decide.
    QVERIFY(question.cancelButton.isEmpty());
    QVERIFY(question.helpButton.isEmpty());
    QVERIFY2(question.informativeText.startsWith(prefix), qPrintable(question.informativeText));
    QVERIFY2(question.informativeText.endsWith(suffix), qPrintable(question.informativeText));
    // Something must stand between prefix and suffix, so a message without any reason fails.
    QVERIFY(question.informativeText.size() > prefix.size() + suffix.size());
}

void XADBHelperHtmlTest::quietReaderGivesTheReasonAndAsksNothing()
{
    ScriptedDialogs dialogs({1});
    QString text = QStringLiteral("unchanged");
    QString reason;
    // Unlike getFileFromPath, this reader reports failure through its return value and the reason,
    // and leaves any dialog to the caller.
    QVERIFY(!XADBHelper::readTextFile(QDir::tempPath() + QStringLiteral("/no-such-dir/missing.html"), true, &text,
                                      &reason));
    QVERIFY(!reason.isEmpty());
    // The output text is written only on success, so a caller keeps its earlier content after a
    // failure.
    QCOMPARE(text, QStringLiteral("unchanged"));
    QVERIFY(dialogs.questions().isEmpty());

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("t.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first three bytes are the UTF-8 byte order mark, which has to be dropped; the next two
    // form a single letter.
    file.write("\xef\xbb\xbf\xc3\xa4 <b>x</b>");
    file.close();
    // Clears the reason of the failed read, so the later check shows that a successful read sets
    // none.
    reason.clear();
    QVERIFY(XADBHelper::readTextFile(file.fileName(), true, &text, &reason));
    QCOMPARE(text, QString::fromUtf8("\xc3\xa4 <b>x</b>"));
    QVERIFY(reason.isEmpty());
    QVERIFY(dialogs.questions().isEmpty());
}

KESTRUNE_TEST(XADBHelperHtmlTest)
#include "xadbhelperhtmltest.moc"
