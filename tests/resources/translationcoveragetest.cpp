/*
 * Collects the translatable texts of the sources in two independent ways, a pattern search over
 * the QML files and one cached lupdate run over C++ and QML, and looks each one up in the German
 * and French catalogues. An empty answer from QTranslator counts as missing. A further check reads
 * the .ts files for entries marked unfinished. Since an empty collection would pass every check,
 * the tests also demand that texts or files were found at all.
 */
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// Every text the program hands to tr or qsTr ships in German and French: a
// text without a translation shows in English in the middle of a German
// window. The checks read the sources where they lie (a scan of the QML files,
// and lupdate over all of src/) and ask the catalogues the program loads, with
// the contexts Qt uses.
class TranslationCoverageTest : public QObject
{
    Q_OBJECT
private slots:
    void everyQmlTextIsTranslated_data();
    void everyQmlTextIsTranslated();
    // lupdate reads C++ and QML the way Qt looks texts up (a C++ text's
    // context is its class), so what it finds is what the program asks for.
    void lupdateAttributesEveryText();
    void everyProgramTextIsTranslated_data();
    void everyProgramTextIsTranslated();
    void noCatalogueEntryIsUnfinished_data();
    void noCatalogueEntryIsUnfinished();
};

namespace {

struct QmlText
{
    // For QML the file name without its suffix, which is the context qsTr uses.
    QString context;
    QString source;
    // Second argument of qsTr; empty when there is none.
    QString disambiguation;
    // File name and line, used only in the failure message.
    QString origin;
};

// Turns the text between the quotes into the string the program passes at run time, because the
// catalogue is keyed by that and not by the source spelling.
QString unescapedQmlString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash that is the last character has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('u') && i + 4 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out.append(QChar(code));
                i += 4;
                continue;
            }
        }
        if (next == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else
            out.append(next);
    }
    return out;
}

QList<QmlText> qmlTexts()
{
    // Group 1 is the text, group 2 the optional disambiguation. Inside the quotes a backslash is
    // always taken together with the next character, so an escaped quote does not end the text.
    // Only calls starting with a double-quoted literal match.
    static const QRegularExpression call(
        QStringLiteral(R"re(\bqsTr\(\s*"((?:[^"\\]|\\.)*)"\s*(?:,\s*"((?:[^"\\]|\\.)*)")?)re"));
    QList<QmlText> texts;
    QDirIterator it(QStringLiteral(KESTRUNE_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        // completeBaseName() cuts only the last suffix: Main.qml gives "Main", and a.b.qml gives
        // "a.b".
        const QString context = QFileInfo(path).completeBaseName();
        auto matches = call.globalMatch(source);
        while (matches.hasNext()) {
            const auto match = matches.next();
            const int line = source.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1;
            texts.append({context, unescapedQmlString(match.captured(1)), unescapedQmlString(match.captured(2)),
                          QFileInfo(path).fileName() + QLatin1Char(':') + QString::number(line)});
        }
    }
    return texts;
}

struct ProgramText
{
    QString context;
    QString source;
    QString disambiguation;
    // Set for texts with plural forms, which are looked up with several numbers.
    bool numerus = false;
    QString origin;
};

struct ProgramTexts
{
    // Says that a run was tried, not that it worked; problem tells that.
    bool ran = false;
    // Empty when the run succeeded. To be checked before the other fields are relied on.
    QString problem;
    QStringList warnings;
    QList<ProgramText> texts;
};

// Streams through the .ts file. A context's name comes before its messages, so it is remembered
// and copied into each message; the message is filled from its child elements and stored at its
// end tag.
QList<ProgramText> readLupdateCatalogue(const QString &path, QString *problem)
{
    QList<ProgramText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("lupdate wrote no catalogue");
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    ProgramText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // A fresh record, so a message without a comment does not inherit the one of its
                // predecessor.
                text = ProgramText();
                text.context = context;
                text.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("location") && text.origin.isEmpty()) {
                // Only the first location is kept when a text is used in several places.
                text.origin = QFileInfo(xml.attributes().value(QLatin1String("filename")).toString()).fileName()
                              + QLatin1Char(':') + xml.attributes().value(QLatin1String("line")).toString();
            } else if (name == QLatin1String("source")) {
                text.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                text.disambiguation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            texts.append(text);
        }
    }
    // What was read up to the error is still returned, so callers look at the problem first.
    if (xml.hasError())
        *problem = xml.errorString();
    return texts;
}

// One lupdate run serves every check; it takes about a second.
const ProgramTexts &programTexts()
{
    static ProgramTexts result;
    if (result.ran)
        return result;
    // Set before anything can fail: a failed run is remembered with its problem and not repeated
    // by the next test.
    result.ran = true;
    // Deleted with its contents when this function returns, so the catalogue has to be read before
    // that.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        result.problem = QStringLiteral("no temporary folder");
        return result;
    }
    // Taken from the Qt installation this test runs with, not from the search path.
    const QString lupdate = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    const QString catalogue = folder.filePath(QStringLiteral("program.ts"));
    QProcess run;
    // Warnings may come on the error channel; merged, they are all in the one output read below.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setWorkingDirectory(QStringLiteral(KESTRUNE_SOURCE_DIR));
    // The target file does not exist yet, so it will hold just what the sources contain now. The
    // path src is relative to the working directory set above, and absolute locations provide the
    // line numbers for the messages.
    run.start(lupdate, {QStringLiteral("-recursive"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js"),
                        QStringLiteral("-locations"), QStringLiteral("absolute"), QStringLiteral("src"),
                        QStringLiteral("-ts"), catalogue});
    // Also false when lupdate could not be started at all. The limit is 60 seconds.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        result.problem = lupdate + QStringLiteral(" failed: ") + run.errorString() + QLatin1Char('\n')
                         + QString::fromLocal8Bit(run.readAll());
        return result;
    }
    // Anything lupdate says beyond its progress lines is a text it could not
    // place, e.g. a tr() in a class without Q_OBJECT, whose context would be
    // guessed wrong.
    static const QRegularExpression progress(
        QStringLiteral(R"(^(Scanning directory |Updating |\s*Found \d+ source text|\s*$))"));
    const QStringList lines = QString::fromLocal8Bit(run.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!progress.match(line).hasMatch())
            result.warnings.append(line);
    }
    result.texts = readLupdateCatalogue(catalogue, &result.problem);
    return result;
}

} // namespace

void TranslationCoverageTest::lupdateAttributesEveryText()
{
    const ProgramTexts &found = programTexts();
    // Checked first, because a failed run has no warnings to show and its real cause would be
    // hidden.
    QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem));
    QVERIFY2(found.warnings.isEmpty(), qPrintable(found.warnings.join(QLatin1Char('\n'))));
    // The run must find the program's texts, C++ and QML, or it proves nothing.
    QVERIFY2(found.texts.size() > 1000, qPrintable(QString::number(found.texts.size())));
}

void TranslationCoverageTest::everyProgramTextIsTranslated_data()
{
    // Fills the current test's table with the same rows, so the languages are listed in one place.
    everyQmlTextIsTranslated_data();
}

void TranslationCoverageTest::everyProgramTextIsTranslated()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));

    const ProgramTexts &found = programTexts();
    QVERIFY2(found.problem.isEmpty(), qPrintable(found.problem));
    QVERIFY(!found.texts.isEmpty());

    QStringList missing;
    for (const ProgramText &text : found.texts) {
        // Kept in named variables because the lookups below use pointers into them.
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        const QByteArray disambiguation = text.disambiguation.toUtf8();
        // A text without disambiguation is looked up with null, as tr() does by default.
        const char *comment = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        // A plural text needs a form for one and for many.
        const QList<int> counts = text.numerus ? QList<int>{1, 2, 5} : QList<int>{-1};
        // -1 means "no number" to QTranslator. For a plural text, 1 asks for the singular in
        // German, 2 and 5 for the plural.
        for (int n : counts) {
            if (catalogue.translate(context.constData(), source.constData(), comment, n).isEmpty()) {
                missing.append(text.origin + QStringLiteral(" [") + text.context + QStringLiteral("] \"")
                               + text.source + QLatin1Char('"'));
                // One missing form is enough; the text is listed once.
                break;
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + QStringLiteral(" texts untranslated:\n")
                                           + missing.join(QLatin1Char('\n'))));
}

void TranslationCoverageTest::noCatalogueEntryIsUnfinished_data()
{
    everyQmlTextIsTranslated_data();
}

// lrelease ships unfinished entries too, so the program would show a
// translation nobody has checked; the area files hold finished ones only.
void TranslationCoverageTest::noCatalogueEntryIsUnfinished()
{
    QFETCH(QString, language);
    // For "de" the filter is *_de.ts. Subfolders are not searched.
    QDirIterator it(QStringLiteral(KESTRUNE_SOURCE_DIR "/src/resources/i18n"),
                    {QStringLiteral("*_") + language + QStringLiteral(".ts")}, QDir::Files);
    int files = 0;
    QStringList unfinished;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++files;
        QXmlStreamReader xml(&file);
        // The source element precedes its translation, so this holds the text an unfinished
        // translation belongs to.
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")
                     && xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                unfinished.append(QFileInfo(file).fileName() + QStringLiteral(" \"") + source + QLatin1Char('"'));
        }
        // A parse error also ends the loop, and without this check a broken file would look like
        // one without unfinished entries.
        QVERIFY2(!xml.hasError(), qPrintable(QFileInfo(file).fileName() + QStringLiteral(": ") + xml.errorString()));
    }
    // If no file matched, the empty list below would pass.
    QVERIFY(files > 0);
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
}

// Feeds three tests: a row added here adds its language to all of them.
void TranslationCoverageTest::everyQmlTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void TranslationCoverageTest::everyQmlTextIsTranslated()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));

    const QList<QmlText> texts = qmlTexts();
    // The scan must find the program's texts, or it proves nothing.
    QVERIFY2(texts.size() > 500, qPrintable(QString::number(texts.size())));

    QStringList missing;
    for (const QmlText &text : texts) {
        // A text of blanks only has nothing to translate.
        if (text.source.trimmed().isEmpty())
            continue;
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        const QByteArray disambiguation = text.disambiguation.toUtf8();
        // No number is passed, so plural forms are left to everyProgramTextIsTranslated().
        const QString translated = catalogue.translate(
            context.constData(), source.constData(), disambiguation.isEmpty() ? nullptr : disambiguation.constData());
        if (translated.isEmpty())
            missing.append(text.origin + QStringLiteral(" \"") + text.source + QLatin1Char('"'));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(TranslationCoverageTest)
#include "translationcoveragetest.moc"
