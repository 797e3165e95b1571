/*
 * Checks the UIDs made by XAHelper::createNewUID and three text helpers of the same class:
 * doubling of SQL quotes, HTML escaping and cutting a text to its first lines. The UID tests pin
 * the shared Clock, ask for UIDs and compare their stamps, and cleanup then releases the clock.
 * Table-driven tests pair a _data slot, whose rows hold input and expected result, with a slot
 * that fetches one row at a time. UIDs already handed out influence later ones, so the order of
 * slots and rows matters.
 */
#include "app/xahelper.h"
#include "core/clock.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTest>
#include <QTimeZone>

namespace {
// Tag and host name are escaped because they may hold characters with a meaning in patterns, such
// as the dots of a host name. Both go in through one arg call, so a %2 inside the tag would not be
// taken for the host's place.
QRegularExpression uidPattern(const QString &tag)
{
    return QRegularExpression(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\d{3} \\+0000/%1%2$")
            .arg(QRegularExpression::escape(tag), QRegularExpression::escape(QSysInfo::machineHostName())));
}
} // namespace

// UIDs never repeat within a process, so each pinned clock below lies after
// the one before it; the bulk run on the real clock comes last.
class XAHelperUidTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here and calls cleanup after each test function
    // and each data row. Moving a UID slot therefore changes the order of the pinned clocks.
    void cleanup();
    void uidCarriesUtcStampTagAndHost_data();
    void uidCarriesUtcStampTagAndHost();
    void uidsOneMillisecondApartDiffer();
    void uidsInTheSameMillisecondDiffer();
    void dbescapeDoublesQuotes_data();
    void dbescapeDoublesQuotes();
    void htmlescape_data();
    void htmlescape();
    void firstLines_data();
    void firstLines();
    void bulkUidsAreDistinctAndWellFormed();
};

void XAHelperUidTest::cleanup()
{
    Clock::reset();
}

void XAHelperUidTest::uidCarriesUtcStampTagAndHost_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stamp");

    QTest::newRow("empty tag") << QDateTime(QDate(2017, 6, 7), QTime(6, 13, 34, 402), Qt::UTC) << ""
                               << "2017-06-07 06:13:34 402 +0000/";
    QTest::newRow("position tag")
        << QDateTime(QDate(2017, 6, 8), QTime(0, 0, 0, 7), Qt::UTC) << "0/"
        << "2017-06-08 00:00:00 007 +0000/";
    QTest::newRow("desktop tag")
        << QDateTime(QDate(2017, 6, 9), QTime(21, 59, 59, 999), Qt::UTC) << "DESKTOP/"
        << "2017-06-09 21:59:59 999 +0000/";
    // 01:30 at three hours east is 22:30 UTC on the day before. That is still later than the
    // 21:59:59 999 of the previous row, so the clocks keep rising.
    QTest::newRow("clock east of utc")
        << QDateTime(QDate(2017, 6, 10), QTime(1, 30), QTimeZone(3 * 3600)) << ""
        << "2017-06-09 22:30:00 000 +0000/";
    // Letters that are date-time codes stand as they are.
    QTest::newRow("tag with format letters")
        << QDateTime(QDate(2017, 6, 11), QTime(12, 0), Qt::UTC) << "yyyy-MM/hh zzz/"
        << "2017-06-11 12:00:00 000 +0000/";
}

void XAHelperUidTest::uidCarriesUtcStampTagAndHost()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, tag);
    QFETCH(QString, stamp);
    Clock::setFixed(now);
    const QString uid = XAHelper::createNewUID(tag);
    QCOMPARE(uid, stamp + tag + QSysInfo::machineHostName());
    // The comparison above already fixes the whole text; this check tries the pattern itself,
    // which the bulk run relies on.
    QVERIFY(uidPattern(tag).match(uid).hasMatch());
}

void XAHelperUidTest::uidsOneMillisecondApartDiffer()
{
    const QDateTime now(QDate(2017, 7, 1), QTime(10, 0, 0, 100), Qt::UTC);
    Clock::setFixed(now);
    const QString first = XAHelper::createNewUID();
    Clock::setFixed(now.addMSecs(1));
    const QString second = XAHelper::createNewUID();
    QVERIFY(first.startsWith(QStringLiteral("2017-07-01 10:00:00 100 +0000/")));
    QVERIFY(second.startsWith(QStringLiteral("2017-07-01 10:00:00 101 +0000/")));
}

void XAHelperUidTest::uidsInTheSameMillisecondDiffer()
{
    // The clock stands still, so each further UID takes the next millisecond: 998, 999, then a
    // carry into the next second. Starting at 998 lets three UIDs reach that carry.
    Clock::setFixed(QDateTime(QDate(2017, 8, 1), QTime(10, 0, 0, 998), Qt::UTC));
    const QString first = XAHelper::createNewUID(QStringLiteral("0/"));
    const QString second = XAHelper::createNewUID(QStringLiteral("0/"));
    const QString third = XAHelper::createNewUID(QStringLiteral("0/"));
    QVERIFY(first.startsWith(QStringLiteral("2017-08-01 10:00:00 998 +0000/0/")));
    QVERIFY(second.startsWith(QStringLiteral("2017-08-01 10:00:00 999 +0000/0/")));
    QVERIFY(third.startsWith(QStringLiteral("2017-08-01 10:00:01 000 +0000/0/")));
}

void XAHelperUidTest::dbescapeDoublesQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one quote") << "it's"
                               << "it''s";
    QTest::newRow("two adjacent quotes") << "''"
                                         << "''''";
    // Only the apostrophe is doubled; brackets, semicolons and dashes pass through, and no
    // enclosing quotes are added.
    QTest::newRow("injection attempt") << "x'); drop table aiitems; --"
                                       << "x''); drop table aiitems; --";
    QTest::newRow("double quotes stay") << "say \"hi\""
                                        << "say \"hi\"";
    QTest::newRow("empty") << ""
                           << "";
}

void XAHelperUidTest::dbescapeDoublesQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::dbescapeString(text), expected);
}

void XAHelperUidTest::htmlescape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The & has to be escaped before the other entities are written, or the &lt; made from < would
    // end up as &amp;lt;.
    QTest::newRow("all characters") << "<a href=\"x\">Tom & Jerry's</a>"
                                    << "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;";
    QTest::newRow("entity escaped again") << "&lt;"
                                          << "&amp;lt;";
    QTest::newRow("line feed") << "a\nb"
                               << "a<br/>b";
    // Only an empty text or exactly one space turns into &nbsp;; two spaces come back unchanged.
    QTest::newRow("one space") << " "
                               << "&nbsp;";
    QTest::newRow("two spaces") << "  "
                                << "  ";
    QTest::newRow("empty") << ""
                           << "&nbsp;";
}

void XAHelperUidTest::htmlescape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::htmlescapeString(text), expected);
}

void XAHelperUidTest::firstLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString five = QStringLiteral("one\ntwo\n\nfour\nfive");
    // The third line of the sample is empty, so the result ends with the line feed after "two".
    QTest::newRow("three of five") << five << 3 << "one\ntwo\n";
    QTest::newRow("zero gives the first") << five << 0 << "one";
    QTest::newRow("negative gives the first") << five << -2 << "one";
    QTest::newRow("more than there are") << five << 9 << five;
    QTest::newRow("empty") << "" << 3 << "";
}

void XAHelperUidTest::firstLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::firstNLines(text, count), expected);
}

void XAHelperUidTest::bulkUidsAreDistinctAndWellFormed()
{
    // Tag and host are the same in all these UIDs, so only the stamp can tell them apart: 200000
    // UIDs need 200000 different milliseconds, or 200 seconds of stamps. A loop faster than that
    // pushes the stamps ahead of the real clock.
    constexpr int count = 200000;
    QVector<QString> uids;
    uids.reserve(count);
    for (int i = 0; i < count; ++i)
        uids.append(XAHelper::createNewUID());

    // Equal UIDs collapse into one entry, so a single repeat makes the set smaller than count.
    const QSet<QString> distinct(uids.cbegin(), uids.cend());
    QCOMPARE(distinct.size(), count);
    const QRegularExpression pattern = uidPattern(QString());
    for (const QString &uid : uids) {
        if (!pattern.match(uid).hasMatch())
            QFAIL(qPrintable(QStringLiteral("malformed UID: ") + uid));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
KESTRUNE_TEST(XAHelperUidTest)
#include "xahelperuidtest.moc"
