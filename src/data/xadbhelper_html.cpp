// HTML text helpers and the template folders.

#include "data/xadbhelper.h"

#include "core/userprompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextStream>

namespace {

QString templateFolder(const char *kind)
{
    return QStringLiteral(":/QMLUI/Templates/") + XADBHelper::currentLocale() + QLatin1String(kind);
}

// The readers below tell the user; storage itself shows nothing, the
// program's prompt does.
void reportUnreadable(const QString &informativeText)
{
    UserPrompt::Question question;
    question.windowTitle = QCoreApplication::translate("XADBHelper", "Error");
    question.text = question.windowTitle;
    question.informativeText = informativeText;
    question.okButton = QCoreApplication::translate("XADBHelper", "Close");
    (void)UserPrompt::current()->ask(question);
}

// Reads the whole file; a byte-order mark chooses the encoding and is not
// part of the text (Qt keeps it for little-endian UTF-16).
QString readText(QFile &file, const char *codec)
{
    QTextStream stream(&file);
    if (codec)
        stream.setCodec(codec);
    stream.setAutoDetectUnicode(true);
    QString text = stream.readAll();
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return text;
}

// Text the HTML reader would read as words and white space alone: printable
// ASCII without tags or character references. Most notes are empty or such
// text, and a list builds a preview for every task it shows.
bool isPlainAscii(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool space = u == ' ' || (u >= '\t' && u <= '\r');
        if (!space && (u < 0x21 || u > 0x7e || u == '<' || u == '&'))
            return false;
    }
    return true;
}

} // namespace

QString XADBHelper::flattenHTML(const QString &html, bool removeLineBreaks)
{
    // The reader makes each run of white space in such text one space, line
    // breaks included, and leaves none at either end.
    if (isPlainAscii(html))
        return html.simplified();
    QTextDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    // Images and other objects have no text of their own.
    text.remove(QChar::ObjectReplacementCharacter);
    if (removeLineBreaks) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
}

QString XADBHelper::notePreviewText(const QString &html)
{
    if (html.size() <= kNotePreviewSource)
        return flattenHTML(html, true);
    int cut = kNotePreviewSource;
    if (html.at(cut - 1).isHighSurrogate())
        --cut;
    // Not inside a tag or a character reference: the head ends before it.
    const int tag = html.lastIndexOf(QLatin1Char('<'), cut - 1);
    if (tag >= 0 && !html.midRef(tag, cut - tag).contains(QLatin1Char('>')))
        cut = tag;
    const int reference = html.lastIndexOf(QLatin1Char('&'), cut - 1);
    if (reference >= 0 && !html.midRef(reference, cut - reference).contains(QLatin1Char(';')))
        cut = reference;
    const QString head = flattenHTML(html.left(cut), true);
    // A head that is mostly markup (a long style sheet) shows too little:
    // then the whole note is converted after all.
    return head.size() >= kNotePreviewMinimum ? head : flattenHTML(html, true);
}

QString XADBHelper::textToHTML(const QString &text)
{
    QString html = text;
    html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    return html;
}

QString XADBHelper::currentLocale()
{
    switch (QSettings().value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 0:
        switch (QLocale::system().language()) {
        case QLocale::German: return QStringLiteral("de");
        case QLocale::French: return QStringLiteral("fr");
        default: return QStringLiteral("en");
        }
    case 2: return QStringLiteral("de");
    case 3: return QStringLiteral("fr");
    default: return QStringLiteral("en");
    }
}

QString XADBHelper::getPathFromImportTemplateFolder(const QString &filename)
{
    return templateFolder("/Import/") + filename;
}

QString XADBHelper::getPathFromExportTemplateFolder(const QString &filename)
{
    return templateFolder("/Export/") + filename;
}

bool XADBHelper::readTextFile(const QString &path, bool utf8, QString *text, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    const QString read = readText(file, utf8 ? "UTF-8" : nullptr);
    if (text)
        *text = read;
    return true;
}

QString XADBHelper::getFileFromExportTemplateFolder(const QString &filename)
{
    QString text;
    QString reason;
    if (!readTextFile(getPathFromExportTemplateFolder(filename), true, &text, &reason))
        reportUnreadable(reason);
    return text;
}

QString XADBHelper::getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle)
{
    const QString path = templateFolder("/Projects/") + filename;
    return qmlstyle ? QStringLiteral("qrc") + path : path;
}

QString XADBHelper::getFileFromProjectTemplateFolder(const QString &filename)
{
    QString text;
    QString reason;
    if (!readTextFile(getURLFromProjectTemplateQRC(filename, false), true, &text, &reason))
        reportUnreadable(reason + QCoreApplication::translate("XADBHelper", " for ") + filename);
    return text;
}

QString XADBHelper::getUDFTemplatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Tallyforge/Templates");
}

QString XADBHelper::getFileFromPath(const QString &path)
{
    // Files of any origin: the system's own text encoding, unless a
    // byte-order mark says otherwise.
    QString text;
    QString reason;
    if (!readTextFile(path, false, &text, &reason))
        reportUnreadable(QCoreApplication::translate("XADBHelper", "OPEN TEMPLATE FILE: ") + reason);
    return text;
}
