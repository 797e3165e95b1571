/*
 * Feeds HTML fragments to HtmlSanitizer::sanitize and link targets to isAllowedLink, and compares
 * the results with the tables in the _data slots, one run per row. Output is compared character by
 * character, so the rows also pin down quoting, attribute order and the self-closing form of img.
 */
#include "data/htmlsanitizer.h"
#include "support/testregistry.h"

#include <QTest>

class HtmlSanitizerTest : public QObject
{
    Q_OBJECT
private slots:
    void sanitize_data();
    void sanitize();
    void links_data();
    void links();
};

void HtmlSanitizerTest::sanitize_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("safe");

    QTest::newRow("formatting stays") << QStringLiteral("<p><b>bold</b> <i>it</i></p><ul><li>one</li><li>two</li></ul>")
                                      << QStringLiteral("<p><b>bold</b> <i>it</i></p><ul><li>one</li><li>two</li></ul>");
    // The &amp; must come back as it went in, neither decoded to a bare ampersand nor escaped a
    // second time.
    QTest::newRow("https link stays") << QStringLiteral("<a href=\"https://example.org/a?b=1&amp;c=2\">x</a>")
                                      << QStringLiteral("<a href=\"https://example.org/a?b=1&amp;c=2\">x</a>");
    // Tag names match in either case and a blank before the closing bracket still closes the
    // script, so only a, b and c outside the elements remain.
    QTest::newRow("script with its content") << QStringLiteral("a<script>alert(1)</script>b<SCRIPT src=x></SCRIPT >c")
                                             << QStringLiteral("abc");
    // An embed element has no content, so the e after it is ordinary text and stays, while f and o
    // go with their elements.
    QTest::newRow("style, iframe, object, embed")
        << QStringLiteral("<style>p{color:red}</style><iframe src=\"http://x\">f</iframe><object data=x>o</object><embed src=x>e")
        << QStringLiteral("e");
    QTest::newRow("event handler on an image from the net")
        << QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\" onerror=\"alert(1)\">")
        << QStringLiteral("<img/>");
    // Single quotes come out as double ones, and the upper-case, unquoted ONLOAD is still
    // recognised as a handler.
    QTest::newRow("local image stays, handler goes")
        << QStringLiteral("<img src='file:///home/a/p.png' ONLOAD=x alt=\"p\">")
        << QStringLiteral("<img src=\"file:///home/a/p.png\" alt=\"p\"/>");
    QTest::newRow("javascript link") << QStringLiteral("<a href=\"javascript:alert(1)\">x</a>")
                                     << QStringLiteral("<a>x</a>");
    // Decoding &#x61; to a and &colon; to a colon gives javascript:alert(1) after a leading blank;
    // in the second link a tab splits the word. The scheme has to be judged after decoding and
    // without regard to such blanks.
    QTest::newRow("javascript link hidden by entities and blanks")
        << QStringLiteral("<a href=\" jav&#x61;script&colon;alert(1)\">x</a><a href=\"java\tscript:x\">y</a>")
        << QStringLiteral("<a>x</a><a>y</a>");
    QTest::newRow("style attribute that fetches") << QStringLiteral("<span style=\"background:url(http://x/y)\">t</span>")
                                                  << QStringLiteral("<span>t</span>");
    QTest::newRow("plain style attribute stays") << QStringLiteral("<span style=\"font-weight:600;\">t</span>")
                                                 << QStringLiteral("<span style=\"font-weight:600;\">t</span>");
    // The title goes together with its text T, whereas html and body lose only their tags.
    QTest::newRow("document shell and comments go")
        << QStringLiteral("<!DOCTYPE html><html><head><title>T</title><meta x></head><body><!-- c --><p>x</p></body></html>")
        << QStringLiteral("<p>x</p>");
    // A left bracket followed by a blank or a digit opens no tag, so it is escaped as text.
    QTest::newRow("stray brackets escaped") << QStringLiteral("1 < 2 > 0 <3")
                                            << QStringLiteral("1 &lt; 2 &gt; 0 &lt;3");
    QTest::newRow("unterminated script drops the rest") << QStringLiteral("a<script>x") << QStringLiteral("a");
    QTest::newRow("entities in text kept") << QStringLiteral("&lt;b&gt; &amp; x") << QStringLiteral("&lt;b&gt; &amp; x");
    // QString equality treats null and empty alike, so sanitize may return either.
    QTest::newRow("empty") << QString() << QString();
}

void HtmlSanitizerTest::sanitize()
{
    QFETCH(QString, html);
    QFETCH(QString, safe);
    QCOMPARE(HtmlSanitizer::sanitize(html), safe);
}

void HtmlSanitizerTest::links_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http") << QStringLiteral("http://a") << true;
    // The scheme has to match without regard to case.
    QTest::newRow("HTTPS") << QStringLiteral("HTTPS://a") << true;
    QTest::newRow("mailto") << QStringLiteral("mailto:a@b.c") << true;
    QTest::newRow("file") << QStringLiteral("file:///tmp/x") << true;
    QTest::newRow("kestrune") << QStringLiteral("kestrune:///add?name=x") << true;
    QTest::newRow("javascript") << QStringLiteral("javascript:x") << false;
    QTest::newRow("data") << QStringLiteral("data:text/html,x") << false;
    QTest::newRow("vbscript") << QStringLiteral("vbscript:x") << false;
    // A target without a scheme is refused too, not taken for a local file.
    QTest::newRow("relative") << QStringLiteral("x/y.html") << false;
}

void HtmlSanitizerTest::links()
{
    QFETCH(QString, href);
    QFETCH(bool, allowed);
    QCOMPARE(HtmlSanitizer::isAllowedLink(href), allowed);
}

KESTRUNE_TEST(HtmlSanitizerTest)
#include "htmlsanitizertest.moc"
