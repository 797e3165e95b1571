#pragma once

#include <QString>

// Makes stored HTML notes safe to put into a document that a browser or a
// mail client opens: notes arrive from shared projects and sync, so their
// markup is someone else's. What stays is formatting (text styles, lists,
// tables, line and paragraph breaks) and links to http, https, mailto, file
// and kestrune. Scripts, style sheets, frames, objects and embeds go with
// their content; event handlers and every other attribute that could run or
// fetch something go; images stay only when they are local files or inline
// data. Text outside tags keeps its entities; a stray "<" becomes "&lt;".
class HtmlSanitizer
{
public:
    HtmlSanitizer() = delete;

    static QString sanitize(const QString &html);
    // Whether a link target may stay (by its scheme, case-insensitively).
    static bool isAllowedLink(const QString &href);
};
