/*
 * Checks the HTML reports made from a task list by comparing whole strings, files on disk and
 * opened URLs with values written out by hand. Test slots put a list on show through the fixture's
 * Library, get a controller back and either call composeHTMLFromTemplate() for the text or
 * exportWithTemplateRequested() for the full path through file, notice and opened URL. The library
 * is opened before each test and closed after it, so each data row starts from its own opening.
 * The fakes for URLs and prompts collect what an export does outside the program. The last test
 * runs the shipped templates through the same filling code.
 */
#include "data/xadbhelper.h"
#include "exportfixture.h"
#include "model/tasks/actionmodel.h"
#include "support/fakeurlopener.h"
#include "support/fakeuserprompt.h"
#include "support/testregistry.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/xaexportmanager.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace ExportFixture;

namespace {

// Every placeholder once, between bars, so that each value shows.
const QString kAllPlaceholders = QStringLiteral(
    "<h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##dropped"
    "##REPEAT-START##<li>##ACTIONTITLE##|##ACTIONREVIEWDTS##|##ACTIONSTARTDTS##|##ACTIONENDDTS##|##ACTIONREPEAT##|"
    "##ACTIONDURATION##|##ACTIONCREATEDDTS##|##ACTIONCOMPLETEDDTS##|##ACTIONPROGRESSPERCENT##|##ACTIONLOCATION##|"
    "##ACTIONFLAGTAG##|##ACTIONPRIORITY##|##ACTIONAIDTAG##|##ACTIONCOMMENT##|##ADDITEMHREF##|##ACTIONPROJECT##|"
    "##ACTIONRACIPILLS##</li>\n##REPEAT-END##<footer/>");

// Opening part of one pill; the expected strings add the text and the closing span themselves. The
// comparison is exact, so a change of style in the report writer has to be repeated here to the
// letter.
const QString kPill = QStringLiteral(
    "<span style=\"padding-left:6px; padding-right:6px; border: none; border-radius: 6px;"
    " background-color:#d8dde6; color: black;\">");

// Mirrors the item block of kAllPlaceholders: the fields stand in the order of its placeholders,
// joined by bars. There are 17 of them, from title to pills, and a placeholder added there needs a
// field at the same place here.
QString line(const QStringList &fields)
{
    return QStringLiteral("<li>") + fields.join(QLatin1Char('|')) + QStringLiteral("</li>\n");
}

// Expected fields of a task that has little more than a name: missing values show as a
// non-breaking space, but progress shows as 0. Callers overwrite single fields by index, 13 for
// the comment, 14 for the link and 16 for the pills, so the order must not shift. Only blanks in
// the name are percent-encoded, so a name with other reserved characters needs its link set by
// hand.
QStringList blankTask(const QString &name, const QString &type = QStringLiteral("Action"),
                      const QString &priority = QStringLiteral("Normal"), const QString &project = QStringLiteral("Plan v1.2"))
{
    const QString nb = QStringLiteral("&nbsp;");
    return {name, nb, nb, nb, nb, nb, nb, nb, QStringLiteral("0"), nb, nb, priority, type, nb,
            QStringLiteral("kestrune:///add?name=") + QString(name).replace(QLatin1Char(' '), QStringLiteral("%20")),
            project, nb};
}

// A file that cannot be opened reads as empty, so the caller notices it through its own checks on
// the content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// HTML reports of the shown list: the filled template, the written file
// and the templates that ship with the program.
class ReportExportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fillsEveryPlaceholderInPreOrderAndStopsAtRecentlyCompleted();
    void emptyListGivesHeaderAndFooterOnly();
    void priorityTypeAndFlagTexts_data();
    void priorityTypeAndFlagTexts();
    void listMailFormFlattensNotes();
    void composeHREF_data();
    void composeHREF();
    void writesTheReportIntoTheChosenFolderAndOpensIt_data();
    void writesTheReportIntoTheChosenFolderAndOpensIt();
    void unwritableDestinationIsToldAndNothingOpens();
    void refusesTemplatesWithoutTheirMarkers_data();
    void refusesTemplatesWithoutTheirMarkers();
    void reportManagerRequestsLandInTheReportWriter();
    void shippedTemplatesFillCompletely_data();
    void shippedTemplatesFillCompletely();

private:
    Library m_library;
};

// Qt Test runs this before each test function and each data row. open() hands back an error text,
// so comparing it with an empty string prints the reason when it fails.
void ReportExportTest::init()
{
    QCOMPARE(m_library.open(), QString());
}

void ReportExportTest::cleanup()
{
    m_library.close();
}

// Compares the whole report in one go, so order, escaping and the places where headings appear are
// all fixed. Children follow their parent directly: Alpha, Alpha one, Alpha deep, Alpha two, then
// Beta.
void ReportExportTest::fillsEveryPlaceholderInPreOrderAndStopsAtRecentlyCompleted()
{
    auto controller = m_library.showing(kPlan);
    const QString nb = QStringLiteral("&nbsp;");
    QString expected = QStringLiteral("<h1>Plan v1.2</h1>");
    // Alpha has nearly all fields filled. Its plain note shows the two encodings side by side:
    // entities in the comment field, percent codes in the link. The ampersands that join the parts
    // of the link are themselves written as entities, because the link lands in HTML.
    expected += line({QStringLiteral("Alpha"), QStringLiteral("2024-03-14 09:30:00"), QStringLiteral("2024-03-12 08:00:00"),
                      QStringLiteral("2024-03-20 17:00:00"), nb, QStringLiteral("01:30h"),
                      QStringLiteral("2024-03-01 07:00:00"), nb, QStringLiteral("40"), QStringLiteral("Room 1"),
                      QStringLiteral("Flagged"), QStringLiteral("High"), QStringLiteral("Decision"),
                      QStringLiteral("&lt;b&gt; &amp; &apos;x&apos;"),
                      QStringLiteral("kestrune:///add?name=Alpha&amp;note=%3Cb%3E%20%26%20%27x%27&amp;type=TEXT"),
                      QStringLiteral("Plan v1.2"),
                      kPill + QStringLiteral("<span style=\"color:#7c9be4;\">R </span>Office</span> ") + kPill
                          + QStringLiteral("<span style=\"color:#7c9be4;\">C </span>Anna</span>")});
    QStringList alphaOne = blankTask(QStringLiteral("Alpha one"), QStringLiteral("Information"));
    // Scripts, the handler, the image from the net and the javascript: link
    // go; bold, the list and the https link stay.
    alphaOne[13] = QStringLiteral("<p><b>Bold</b> text<img/><a>bad</a> <a href=\"https://example.org/a\">good</a></p>"
                                  "<ul><li>one</li></ul>");
    // The link carries the full source of the note, percent-encoded, while the comment field above
    // holds only the reduced markup. It is marked HTML, unlike the links of plain notes.
    alphaOne[14] = QStringLiteral("kestrune:///add?name=Alpha%20one&amp;note=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(kHtmlNote)) + QStringLiteral("&amp;type=HTML");
    expected += line(alphaOne);
    expected += line(blankTask(QStringLiteral("Alpha deep")));
    expected += line(blankTask(QStringLiteral("Alpha two")));
    QStringList beta = blankTask(QStringLiteral("Beta"), QStringLiteral("Action"), QStringLiteral("Medium"));
    // The line break of a plain note becomes a br tag in the comment, but stays a real newline,
    // %0A, in the link.
    beta[13] = QStringLiteral("first line<br/>says &quot;hi&quot;");
    beta[14] = QStringLiteral("kestrune:///add?name=Beta&amp;note=first%20line%0Asays%20%22hi%22&amp;type=TEXT");
    beta[16] = kPill + QStringLiteral("Home</span>");
    expected += line(beta);
    // The heading appears once, just before the first task of its section, and that task then
    // names the section as its project. The tasks before it belong to the list itself and get no
    // heading.
    expected += QStringLiteral("<h2>Phase two</h2>");
    expected += line(blankTask(QStringLiteral("Quote"), QStringLiteral("Action"), QStringLiteral("Normal"),
                               QStringLiteral("Phase two")));
    expected += QStringLiteral("<footer/>");
    const QString report = controller->composeHTMLFromTemplate(kAllPlaceholders);
    QCOMPARE(report, expected);
    // The comparison above already covers these two; they name the rules. A completed task ends
    // the output, and template text between the section block and the item block is left out.
    QVERIFY(!report.contains(QStringLiteral("Done")));
    QVERIFY(!report.contains(QStringLiteral("dropped")));
}

void ReportExportTest::emptyListGivesHeaderAndFooterOnly()
{
    auto controller = m_library.showing(kEmpty);
    QCOMPARE(controller->composeHTMLFromTemplate(kAllPlaceholders),
             QStringLiteral("<h1>a/b &quot;c&quot;</h1><footer/>"));
}

// Priorities 0 to 3 have plain names; above that the number is added, so 7 gives "High (7)", and a
// negative one counts as Low. Task types other than 1 and 2 read as Action, as the rows with 3 and
// -1 show. Any flag value here but 0 reads as Flagged.
void ReportExportTest::priorityTypeAndFlagTexts_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("taskType");
    QTest::addColumn<int>("flagged");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 0 0") << 0 << 0 << 0 << "Low/Action/&nbsp;";
    QTest::newRow("1 1 1") << 1 << 1 << 1 << "Normal/Information/Flagged";
    QTest::newRow("2 2 2") << 2 << 2 << 2 << "Medium/Decision/Flagged";
    QTest::newRow("3 3 3") << 3 << 3 << 3 << "High/Action/Flagged";
    QTest::newRow("7 -1 0") << 7 << -1 << 0 << "High (7)/Action/&nbsp;";
    QTest::newRow("4 0 0") << 4 << 0 << 0 << "High (4)/Action/&nbsp;";
    QTest::newRow("5 1 0") << 5 << 1 << 0 << "High (5)/Information/&nbsp;";
    QTest::newRow("8 2 3") << 8 << 2 << 3 << "High (8)/Decision/Flagged";
    QTest::newRow("-1 0 0") << -1 << 0 << 0 << "Low/Action/&nbsp;";
}

// The row is changed before the list is shown, so the test does not rely on a shown list noticing
// a change made behind its back. The closing bracket is part of the searched text, so "High"
// cannot pass for "High (4)".
void ReportExportTest::priorityTypeAndFlagTexts()
{
    QFETCH(int, priority);
    QFETCH(int, taskType);
    QFETCH(int, flagged);
    QFETCH(QString, text);
    QSqlQuery update(m_library.database().db());
    QVERIFY(update.prepare(QStringLiteral("update aiitems set priority=?, task_type=?, flagged=? where uid='A2'")));
    update.addBindValue(priority);
    update.addBindValue(taskType);
    update.addBindValue(flagged);
    QVERIFY(update.exec());
    auto controller = m_library.showing(kPlan);
    const QString report = controller->composeHTMLFromTemplate(QStringLiteral(
        "##SECTIONTITLE-START####SECTIONTITLE-END####REPEAT-START##[##ACTIONTITLE##:##ACTIONPRIORITY##/"
        "##ACTIONAIDTAG##/##ACTIONFLAGTAG##]##REPEAT-END##"));
    QVERIFY2(report.contains(QStringLiteral("[Alpha two:") + text + QLatin1Char(']')), qPrintable(report));
}

// The second argument asks for the form without markup. Inline tags vanish without a gap, hence
// "textbad", while the end of the paragraph and the line break in Beta's note each turn into a
// blank. The brackets show one comment for each of the six tasks, in report order.
void ReportExportTest::listMailFormFlattensNotes()
{
    auto controller = m_library.showing(kPlan);
    const QString report = controller->composeHTMLFromTemplate(
        QStringLiteral("##SECTIONTITLE-START####SECTIONTITLE-END####REPEAT-START##[##ACTIONCOMMENT##]##REPEAT-END##"), true);
    QCOMPARE(report, QStringLiteral("[&lt;b&gt; &amp; &apos;x&apos;][Bold textbad good one][&nbsp;][&nbsp;]"
                                    "[first line says &quot;hi&quot;][&nbsp;]"));
}

// Without a name there is no link, even if a note is given. The type is added only together with a
// note, so the HTML flag has no effect in the "name only" row.
void ReportExportTest::composeHREF_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("href");
    QTest::newRow("empty name") << QString() << QStringLiteral("note") << false << QString();
    QTest::newRow("name only") << QStringLiteral("Call") << QString() << true << "kestrune:///add?name=Call";
    QTest::newRow("plain note") << QStringLiteral("Call") << QStringLiteral("at 5") << false
                                << "kestrune:///add?name=Call&amp;note=at%205&amp;type=TEXT";
    QTest::newRow("html note") << QStringLiteral("Call") << QStringLiteral("<b>x</b>") << true
                               << "kestrune:///add?name=Call&amp;note=%3Cb%3Ex%3C%2Fb%3E&amp;type=HTML";
    QTest::newRow("ampersand and blanks") << QStringLiteral("Tom & Jerry") << QString() << false
                                          << "kestrune:///add?name=Tom%20%26%20Jerry";
    // The literal is split after \xbc because a hex escape takes in every hex digit that follows,
    // and the "c" of "che" would be swallowed. The two UTF-8 bytes come out as %C3%BC, while - . _
    // ~ stay as they are.
    QTest::newRow("non-ASCII and unreserved") << QString::fromUtf8("K\xc3\xbc"
                                                                   "che-1._~")
                                              << QString() << false
                                              << "kestrune:///add?name=K%C3%BCche-1._~";
}

void ReportExportTest::composeHREF()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(bool, html);
    QFETCH(QString, href);
    auto controller = m_library.makeController();
    QCOMPARE(controller->composeHREF(name, note, html), href);
}

// The file name is the time, "_export_" and the title. The ".2" of "v1.2" must not be taken for a
// suffix and replaced. The slash and both quotes become hyphens, so a/b "c" gives a-b -c-.
void ReportExportTest::writesTheReportIntoTheChosenFolderAndOpensIt_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("dotted title keeps .html") << kPlan << "2024-03-13_10-00-00_export_Plan v1.2.html";
    QTest::newRow("slash and quotes in the title") << kEmpty << "2024-03-13_10-00-00_export_a-b -c-.html";
}

void ReportExportTest::writesTheReportIntoTheChosenFolderAndOpensIt()
{
    QFETCH(QString, list);
    QFETCH(QString, fileName);
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    // A folder that does not exist yet is made.
    const QString folder = dir.filePath(QStringLiteral("reports #1"));
    auto controller = m_library.showing(list);
    controller->exportWithTemplateRequested(kAllPlaceholders, folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{fileName});
    // The folder name holds a blank and a #, which would start a fragment in a URL put together as
    // text; the expected URL is therefore built with fromLocalFile().
    const QString path = QDir(folder).filePath(fileName);
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("\xef\xbb\xbf<h1>"));
    QVERIFY(bytes.endsWith("<footer/>\n"));
    // Three bytes of UTF-8 byte order mark in front and one newline at the end are added on
    // writing. Without them the file must equal the composed report.
    QCOMPARE(QString::fromUtf8(bytes.mid(3).chopped(1)), controller->composeHTMLFromTemplate(kAllPlaceholders));
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(prompt.notices().isEmpty());

    // A second report in the same second replaces the first.
    controller->exportWithTemplateRequested(kAllPlaceholders, folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{fileName});
}

// A plain file stands where a parent folder would be needed, so making the folder fails whatever
// rights the user running the test has.
void ReportExportTest::unwritableDestinationIsToldAndNothingOpens()
{
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto controller = m_library.showing(kPlan);
    controller->exportWithTemplateRequested(kAllPlaceholders, blocker + QStringLiteral("/reports"));
    QCOMPARE(prompt.notices().size(), 1);
    QCOMPARE(prompt.notices().constFirst().first, QStringLiteral("The report could not be written."));
    QVERIFY(!prompt.notices().constFirst().second.isEmpty());
    QVERIFY(opener.openedUrls().isEmpty());
    // The failed export must leave nothing behind, so the blocking file is still the only entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain-file"});
}

// Each row breaks one rule, and the marker column is what the notice must name. In the last row
// all four markers are present, but in the wrong order, and the start of the item block is the one
// reported.
void ReportExportTest::refusesTemplatesWithoutTheirMarkers_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("marker");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no repeat end") << "##SECTIONTITLE-START##s##SECTIONTITLE-END####REPEAT-START##i"
                                   << "##REPEAT-END##";
    QTest::newRow("no section start") << "##SECTIONTITLE-END####REPEAT-START##i##REPEAT-END##"
                                      << "##SECTIONTITLE-START##";
    QTest::newRow("item block before section block")
        << "##REPEAT-START##i##REPEAT-END####SECTIONTITLE-START##s##SECTIONTITLE-END##"
        << "##REPEAT-START##";
}

// A refusal has to come before anything is written: one notice, an empty folder and no opened URL.
void ReportExportTest::refusesTemplatesWithoutTheirMarkers()
{
    QFETCH(QString, html);
    QFETCH(QString, marker);
    FakeUrlOpener opener;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    auto controller = m_library.showing(kPlan);
    controller->exportWithTemplateRequested(html, dir.path());
    QCOMPARE(prompt.notices().size(), 1);
    QVERIFY(prompt.notices().constFirst().second.contains(marker));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(opener.openedUrls().isEmpty());
}

void ReportExportTest::reportManagerRequestsLandInTheReportWriter()
{
    FakeUrlOpener opener;
    QTemporaryDir dir;
    auto controller = m_library.showing(kPlan);
    controller->exportWithManager();
    // exportWithManager() is called without taking a result, so the dialog is looked up among the
    // top-level widgets.
    XAExportManager *manager = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<XAExportManager *>(widget))
            manager = found;
    QVERIFY(manager);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->templateList()->count(), 4);
    // Emitting the signal by hand stands in for the user's choice and tests the connection from
    // the dialog to the report writer.
    emit manager->exportWithTemplateRequested(kAllPlaceholders, dir.path());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("2024-03-13_10-00-00_export_Plan v1.2.html")});
    QCOMPARE(opener.openedUrls().size(), 1);
    // The dialog goes when it closes.
    QPointer<XAExportManager> watched(manager);
    manager->close();
    // A deleteLater() waits for the event loop, which does not run here, so the pending deletions
    // are delivered by hand. The QPointer turns null once the dialog is really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
}

void ReportExportTest::shippedTemplatesFillCompletely_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("firstTitle");
    QTest::newRow("en") << 1 << "en"
                        << "Action List";
    QTest::newRow("de") << 2 << "de"
                        << "Aufgabenliste";
    QTest::newRow("fr") << 3 << "fr"
                        << "Action List";
}

void ReportExportTest::shippedTemplatesFillCompletely()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, folder);
    QFETCH(QString, firstTitle);
    // The helper that fetches a template takes only a file name, so the language is stored before
    // it is called.
    QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
    FakeUserPrompt prompt;
    const QString base = QStringLiteral(":/QMLUI/Templates/") + folder + QStringLiteral("/Export/");

    // The list: dictionaries of key/string pairs.
    QList<QHash<QString, QString>> entries;
    QXmlStreamReader xml(readAll(base + QStringLiteral("Templates.plist")));
    QString key;
    // Each dict element opens a new entry, and a key is kept until the string after it arrives. So
    // a key "title" followed by the string "Action List" ends up as title in the newest entry.
    // readElementText() also moves past the closing tag.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("dict"))
            entries.append(QHash<QString, QString>());
        else if (xml.name() == QLatin1String("key"))
            key = xml.readElementText();
        else if (xml.name() == QLatin1String("string") && !entries.isEmpty())
            entries.last().insert(key, xml.readElementText());
    }
    // The loop also ends on broken XML, and a missing file reads as empty bytes, which is an error
    // too; without this check both would look like a short list.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.constFirst().value(QStringLiteral("title")), firstTitle);
    QStringList templates{QStringLiteral("OSXMailTemplateForList.html")};
    for (const auto &entry : entries) {
        QVERIFY2(QFileInfo::exists(base + entry.value(QStringLiteral("template"))),
                 qPrintable(entry.value(QStringLiteral("template"))));
        // QImage is null both for a missing file and for one it cannot decode.
        const QImage preview(base + entry.value(QStringLiteral("image")));
        QVERIFY2(!preview.isNull(), qPrintable(entry.value(QStringLiteral("image"))));
        templates << entry.value(QStringLiteral("template"));
    }

    auto controller = m_library.showing(kPlan);
    for (const QString &name : templates) {
        const QString html = XADBHelper::getFileFromExportTemplateFolder(name);
        QCOMPARE(AIActionDockWidget::templateProblem(html), QString());
        const QString report = controller->composeHTMLFromTemplate(html);
        // A ## left over means a placeholder or marker in the template that the filling code does
        // not know. The nested task checked next shows that the item block was really repeated.
        QVERIFY2(!report.contains(QStringLiteral("##")), qPrintable(name));
        QVERIFY2(report.contains(QStringLiteral("Alpha deep")), qPrintable(name));
        QVERIFY2(!report.contains(QStringLiteral("-webkit-")) && !report.contains(QStringLiteral("-moz-")), qPrintable(name));
    }
    QVERIFY(prompt.questions().isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the declaration.
KESTRUNE_TEST(ReportExportTest)
#include "reportexporttest.moc"
