/*
 * Rewrites an HTML string in one pass from left to right, so that only listed tags and attributes
 * reach the result. Ordinary characters are copied, comments and declarations vanish, and a "<" is
 * handed to readTag, which returns a lower-case name and the raw attributes. The name then decides
 * whether the tag is skipped with its content, rebuilt by rebuiltTag or left out while its text
 * stays. Tags are written anew from the parsed parts, never copied, so quoting and escaping are
 * uniform. Link, image and style checks look at a decoded copy of the value without blanks.
 * Nesting is not tracked: a kept closing tag is written wherever it stands.
 */
#include "data/htmlsanitizer.h"

#include <QHash>
#include <QSet>
#include <QUrl>

namespace {

// Kept as tags (their content is kept in any case unless dropped below).
const QSet<QString> &allowedTags()
{
    // Entries must be lower case, because readTag lower-cases the name that is looked up. A tag in
    // neither this set nor the next one loses only its markup: <article>x</article> gives x.
    static const QSet<QString> tags{
        QStringLiteral("a"),
        QStringLiteral("b"),
        QStringLiteral("strong"),
        QStringLiteral("i"),
        QStringLiteral("em"),
        QStringLiteral("u"),
        QStringLiteral("s"),
        QStringLiteral("strike"),
        QStringLiteral("del"),
        QStringLiteral("ins"),
        QStringLiteral("sub"),
        QStringLiteral("sup"),
        QStringLiteral("small"),
        QStringLiteral("big"),
        QStringLiteral("tt"),
        QStringLiteral("code"),
        QStringLiteral("pre"),
        QStringLiteral("kbd"),
        QStringLiteral("p"),
        QStringLiteral("br"),
        QStringLiteral("hr"),
        QStringLiteral("div"),
        QStringLiteral("span"),
        QStringLiteral("font"),
        QStringLiteral("blockquote"),
        QStringLiteral("center"),
        QStringLiteral("h1"),
        QStringLiteral("h2"),
        QStringLiteral("h3"),
        QStringLiteral("h4"),
        QStringLiteral("h5"),
        QStringLiteral("h6"),
        QStringLiteral("ul"),
        QStringLiteral("ol"),
        QStringLiteral("li"),
        QStringLiteral("dl"),
        QStringLiteral("dt"),
        QStringLiteral("dd"),
        QStringLiteral("table"),
        QStringLiteral("thead"),
        QStringLiteral("tbody"),
        QStringLiteral("tfoot"),
        QStringLiteral("tr"),
        QStringLiteral("td"),
        QStringLiteral("th"),
        QStringLiteral("caption"),
        QStringLiteral("img"),
    };
    return tags;
}

// Dropped together with everything up to their closing tag.
const QSet<QString> &droppedWithContent()
{
    // sanitize() asks this set before allowedTags(), so a name put into both would be dropped.
    static const QSet<QString> tags{
        QStringLiteral("script"),
        QStringLiteral("style"),
        QStringLiteral("iframe"),
        QStringLiteral("object"),
        QStringLiteral("embed"),
        QStringLiteral("applet"),
        QStringLiteral("noscript"),
        QStringLiteral("template"),
        QStringLiteral("frameset"),
        QStringLiteral("frame"),
        QStringLiteral("svg"),
        QStringLiteral("math"),
        QStringLiteral("head"),
        QStringLiteral("title"),
        QStringLiteral("textarea"),
        QStringLiteral("select"),
        QStringLiteral("button"),
        QStringLiteral("form"),
    };
    return tags;
}

// Names that rebuiltTag keeps without looking at the value. href, src and style are decided there
// before this set is asked; whatever is not listed, such as onclick, class or id, is left out.
const QSet<QString> &allowedAttributes()
{
    static const QSet<QString> names{
        QStringLiteral("style"),
        QStringLiteral("align"),
        QStringLiteral("valign"),
        QStringLiteral("width"),
        QStringLiteral("height"),
        QStringLiteral("colspan"),
        QStringLiteral("rowspan"),
        QStringLiteral("border"),
        QStringLiteral("cellpadding"),
        QStringLiteral("cellspacing"),
        QStringLiteral("bgcolor"),
        QStringLiteral("color"),
        QStringLiteral("face"),
        QStringLiteral("size"),
        QStringLiteral("dir"),
        QStringLiteral("title"),
        QStringLiteral("alt"),
        QStringLiteral("start"),
        QStringLiteral("type"),
        QStringLiteral("name"),
    };
    return names;
}

// Tags that rebuiltTag ends with "/>". A further tag without content that is added to
// allowedTags() belongs here too, or it is written like an opening tag.
bool isVoid(const QString &tag)
{
    return tag == QLatin1String("br") || tag == QLatin1String("hr") || tag == QLatin1String("img");
}

// Decodes one level only, since replaced text is not scanned again: "&amp;lt;" becomes "&lt;" and
// not "<". Unknown entities stay as written.
QString decodeEntities(const QString &text)
{
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), QLatin1Char('&')},
        {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},
        {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')},
        {QStringLiteral("colon"), QLatin1Char(':')},
        {QStringLiteral("tab"), QLatin1Char('\t')},
        {QStringLiteral("newline"), QLatin1Char('\n')},
        {QStringLiteral("nbsp"), QChar(0xa0)},
    };
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            out += text.at(i);
            continue;
        }
        // The name is at most 11 characters long. In "&#x3a;" end stops at index 5, the name is
        // "#x3a" and the code 58, a colon.
        int end = i + 1;
        while (end < text.size() && end - i < 12 && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('#')))
            ++end;
        const QString name = text.mid(i + 1, end - i - 1);
        // Stays false for a name without "#" and for digits that do not convert, which leaves the
        // code unused.
        bool ok = false;
        uint code = 0;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt(&ok, 10);
        QString replacement;
        if (ok && code > 0 && code <= 0x10ffff)
            replacement = QString::fromUcs4(&code, 1);
        else if (named.contains(name.toLower()))
            replacement = named.value(name.toLower());
        // No entity begins here: only the "&" is copied, and the characters after it are read
        // again as ordinary text.
        if (replacement.isEmpty()) {
            out += text.at(i);
            continue;
        }
        out += replacement;
        // The loop's ++i follows, so i must rest on the last character used: the semicolon if
        // there is one, else the end of the name.
        i = (end < text.size() && text.at(end) == QLatin1Char(';')) ? end : end - 1;
    }
    return out;
}

// Expects a decoded value; escaping "a&amp;b" as it stands would give "a&amp;amp;b". Single quotes
// may stay because rebuiltTag puts the value in double quotes.
QString escapeAttribute(const QString &value)
{
    QString out = value;
    // The ampersand goes first, or the "&" of the entities inserted below would be escaped again.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

// What a browser would see once entities and the blanks and control
// characters it ignores inside a URL are gone.
QString normalisedUrl(const QString &value)
{
    // Decoding comes before the filter because an entity can itself yield a blank:
    // "java&#9;script:" has to end up as "javascript:".
    const QString decoded = decodeEntities(value);
    QString out;
    for (const QChar c : decoded)
        if (c.unicode() > 0x20 && c.unicode() != 0x7f)
            out += c;
    return out;
}

// Goes by the prefix alone, so web addresses, relative paths and data URLs of another type are
// refused.
bool isAllowedImage(const QString &src)
{
    const QString url = normalisedUrl(src).toLower();
    return url.startsWith(QLatin1String("file:")) || url.startsWith(QLatin1String("data:image/"));
}

// One hit rejects the whole attribute, not just the declaration concerned. Words are matched
// anywhere, so "scroll-behavior" is refused as well; with blanks gone, "url (" is found as "url(".
bool isSafeStyle(const QString &style)
{
    const QString lower = normalisedUrl(style).toLower();
    for (const char *bad : {"url(", "expression", "javascript:", "@import", "behavior", "-moz-binding"})
        if (lower.contains(QLatin1String(bad)))
            return false;
    return true;
}

struct Tag
{
    QString name;
    bool closing = false;
    // True only when nothing but blanks stands between the slash and ">".
    bool selfClosing = false;
    // In source order, names in lower case, values as written with their entities undecoded.
    QList<QPair<QString, QString>> attributes;
    int end = -1; // index just past '>'
};

// Reads a tag starting at '<'; end stays -1 when the text there is no tag.
Tag readTag(const QString &html, int start)
{
    Tag tag;
    int i = start + 1;
    const int n = html.size();
    if (i < n && html.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const int nameStart = i;
    // A name starts with an ASCII letter. For "<3", "a < b" or "</>" end is still -1 here, and
    // sanitize() writes the "<" as text.
    if (i >= n || !html.at(i).isLetter() || html.at(i).unicode() > 127)
        return tag;
    // The colon belongs to the name, so "<o:p>" is looked up as "o:p" and not taken for another
    // tag.
    while (i < n && (html.at(i).isLetterOrNumber() || html.at(i) == QLatin1Char('-') || html.at(i) == QLatin1Char(':')))
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    // Only a ">" outside a quoted value completes the tag; when the text runs out first, end stays
    // -1.
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('>')) {
            tag.end = i + 1;
            return tag;
        }
        if (c.isSpace() || c == QLatin1Char('/')) {
            if (c == QLatin1Char('/'))
                tag.selfClosing = true;
            ++i;
            continue;
        }
        // Another attribute follows, so a slash seen earlier did not close the tag.
        tag.selfClosing = false;
        const int attrStart = i;
        while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=') && html.at(i) != QLatin1Char('>')
               && html.at(i) != QLatin1Char('/'))
            ++i;
        const QString name = html.mid(attrStart, i - attrStart).toLower();
        // Blanks may surround the "=". Without one the value stays empty: <table border> is later
        // written with border="".
        while (i < n && html.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && html.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < n && html.at(i).isSpace())
                ++i;
            if (i < n && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
                const QChar quote = html.at(i);
                // Searching for the same quote lets a value hold ">" and the other kind of quote.
                const int close = html.indexOf(quote, i + 1);
                if (close < 0)
                    return tag; // an unterminated value: no tag
                value = html.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const int valueStart = i;
                // A slash is part of an unquoted value: href=x/y stays whole, and in <a href=x/>
                // the value is "x/" and the tag is not self-closing.
                while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>'))
                    ++i;
                value = html.mid(valueStart, i - valueStart);
            }
        }
        // The name is empty when the text starts with "="; its value has been read past, so the
        // loop still advances.
        if (!name.isEmpty())
            tag.attributes.append({name, value});
    }
    return tag;
}

// For example, <A HREF='mailto:x' onclick=y> becomes <a href="mailto:x">. A closing tag loses
// whatever attributes it carried.
QString rebuiltTag(const Tag &tag)
{
    if (tag.closing)
        return QStringLiteral("</") + tag.name + QLatin1Char('>');
    QString out = QLatin1Char('<') + tag.name;
    for (const auto &attribute : tag.attributes) {
        const QString &name = attribute.first;
        // Only the output uses the decoded value. The checks below get the raw one, as they decode
        // it themselves and a second decoding would test a different text.
        QString value = decodeEntities(attribute.second);
        bool keep = false;
        if (name == QLatin1String("href"))
            keep = tag.name == QLatin1String("a") && HtmlSanitizer::isAllowedLink(attribute.second);
        else if (name == QLatin1String("src"))
            keep = tag.name == QLatin1String("img") && isAllowedImage(attribute.second);
        else if (name == QLatin1String("style"))
            keep = isSafeStyle(attribute.second);
        else
            keep = allowedAttributes().contains(name);
        if (keep)
            out += QLatin1Char(' ') + name + QStringLiteral("=\"") + escapeAttribute(value) + QLatin1Char('"');
    }
    out += isVoid(tag.name) ? QStringLiteral("/>") : QStringLiteral(">");
    return out;
}

} // namespace

bool HtmlSanitizer::isAllowedLink(const QString &href)
{
    const QString url = normalisedUrl(href);
    const int colon = url.indexOf(QLatin1Char(':'));
    // Refuses targets without a scheme: "#top" and "page.html" have no colon (-1), ":x" has it at
    // 0.
    if (colon <= 0)
        return false;
    const QString scheme = url.left(colon).toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")
           || scheme == QLatin1String("file") || scheme == QLatin1String("kestrune");
}

QString HtmlSanitizer::sanitize(const QString &html)
{
    QString out;
    out.reserve(html.size());
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        // The "&" has no such branch and is copied below, so entities in the text are not escaped
        // twice.
        if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
            ++i;
            continue;
        }
        if (c != QLatin1Char('<')) {
            out += c;
            ++i;
            continue;
        }
        // Has to precede the test for "<!", which would end a comment at the first ">" inside it.
        // An unclosed comment swallows the rest.
        if (html.midRef(i, 4) == QLatin1String("<!--")) {
            const int close = html.indexOf(QLatin1String("-->"), i + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        if (i + 1 < n && (html.at(i + 1) == QLatin1Char('!') || html.at(i + 1) == QLatin1Char('?'))) {
            const int close = html.indexOf(QLatin1Char('>'), i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        const Tag tag = readTag(html, i);
        // Only the "<" is consumed; what follows is read again as text, so "<3" gives "&lt;3".
        if (tag.end < 0) {
            out += QStringLiteral("&lt;");
            ++i;
            continue;
        }
        i = tag.end;
        if (droppedWithContent().contains(tag.name)) {
            // Void elements have no content to skip.
            if (tag.closing || tag.selfClosing || tag.name == QLatin1String("embed")
                || tag.name == QLatin1String("frame"))
                continue;
            // Skip to the matching closing tag, or to the end.
            const QString closing = QStringLiteral("</") + tag.name;
            // The search text has no ">", so that "</script >" is found too.
            int at = i;
            for (;;) {
                at = html.indexOf(closing, at, Qt::CaseInsensitive);
                if (at < 0) {
                    i = n;
                    break;
                }
                const int after = at + closing.size();
                // The match must be the whole name: for a dropped head, "</header>" also contains
                // "</head", but the "e" after it sends the search on.
                if (after >= n || !html.at(after).isLetterOrNumber()) {
                    const int close = html.indexOf(QLatin1Char('>'), after);
                    i = close < 0 ? n : close + 1;
                    break;
                }
                at = after;
            }
            continue;
        }
        if (allowedTags().contains(tag.name))
            out += rebuiltTag(tag);
    }
    return out;
}
