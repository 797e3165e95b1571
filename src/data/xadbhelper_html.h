#pragma once

// The HTML text and template folder family of XADBHelper. To be merged into
// the class's own header (data/xadbhelper.h) as its section
// "HTML text and template folders"; until then it declares the class alone.

#include <QString>

class XADBHelper
{
public:
    XADBHelper() = delete;

    // ---- HTML text and template folders (xadbhelper_html.cpp) ----------
    // Plain text of an HTML text; with removeLineBreaks, lines are joined
    // by blanks. Trimmed at both ends.
    static QString flattenHTML(const QString &html, bool removeLineBreaks);
    // The HTML form of a plain text: "&", "<", ">" escaped, line feeds as
    // "<br />"; no surrounding markup.
    static QString textToHTML(const QString &text);
    // The language of the built-in templates: "en", "de" or "fr".
    static QString currentLocale();
    static QString getPathFromImportTemplateFolder(const QString &filename);
    static QString getPathFromExportTemplateFolder(const QString &filename);
    static QString getFileFromExportTemplateFolder(const QString &filename);
    static QString getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle);
    static QString getFileFromProjectTemplateFolder(const QString &filename);
    // The folder of the user's own project templates (not created here).
    static QString getUDFTemplatePath();
    // The readers tell the user when a file cannot be opened and return "".
    static QString getFileFromPath(const QString &path);
};
