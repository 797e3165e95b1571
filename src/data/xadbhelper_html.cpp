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

// The reader's failure goes to the user through the program's prompt.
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

} // namespace

QString XADBHelper::flattenHTML(const QString &html, bool removeLineBreaks)
{
    QTextDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    if (removeLineBreaks) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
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

QString XADBHelper::getFileFromExportTemplateFolder(const QString &filename)
{
    QFile file(getPathFromExportTemplateFolder(filename));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportUnreadable(file.errorString());
        return QString();
    }
    return readText(file, "UTF-8");
}

QString XADBHelper::getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle)
{
    const QString path = templateFolder("/Projects/") + filename;
    return qmlstyle ? QStringLiteral("qrc") + path : path;
}

QString XADBHelper::getFileFromProjectTemplateFolder(const QString &filename)
{
    QFile file(getURLFromProjectTemplateQRC(filename, false));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportUnreadable(file.errorString() + QCoreApplication::translate("XADBHelper", " for ") + filename);
        return QString();
    }
    return readText(file, "UTF-8");
}

QString XADBHelper::getUDFTemplatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Tallyforge/Templates");
}

QString XADBHelper::getFileFromPath(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportUnreadable(QCoreApplication::translate("XADBHelper", "OPEN TEMPLATE FILE: ") + file.errorString());
        return QString();
    }
    // Files of any origin: the system's own text encoding, unless a
    // byte-order mark says otherwise.
    return readText(file, nullptr);
}
