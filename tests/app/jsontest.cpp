/*
 * Checks how Json turns a QVariantMap into text and back. Date-times directly in the map are
 * written as UTC text ending in +0000, while nested ones follow the standard JSON conversion.
 * Decoding accepts an object at the top level and gives an empty map for other input, so callers
 * need no separate error path. Most checks read the encoded text back through rawdecode and so
 * depend on both directions.
 */
#include "core/json.h"
#include "support/testregistry.h"

#include <QTest>
#include <QTimeZone>

class JsonTest : public QObject
{
    Q_OBJECT
private slots:
    void encodeWritesTopLevelDateTimesAsUtcText_data();
    void encodeWritesTopLevelDateTimesAsUtcText();
    void encodeLeavesNestedDateTimesToStandardRules();
    void rawdecodeGivesTopLevelObjectOnly_data();
    void rawdecodeGivesTopLevelObjectOnly();
    void roundTripKeepsValues();
};

void JsonTest::encodeWritesTopLevelDateTimesAsUtcText_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    // The zone is given in seconds: 3600 is one hour ahead, so 10:00 there is 09:00 UTC.
    QTest::newRow("utc+1 zone") << QDateTime(QDate(2019, 3, 1), QTime(10, 0), QTimeZone(3600))
                                << QStringLiteral("2019-03-01 09:00:00 +0000");
    QTest::newRow("utc") << QDateTime(QDate(2019, 3, 1), QTime(10, 0), Qt::UTC)
                         << QStringLiteral("2019-03-01 10:00:00 +0000");
    // 19800 seconds are 5 hours 30 minutes; 00:15 minus that is 18:45 on the day before, so the
    // date and the month change too.
    QTest::newRow("half-hour zone") << QDateTime(QDate(2020, 7, 1), QTime(0, 15), QTimeZone(19800))
                                    << QStringLiteral("2020-06-30 18:45:00 +0000");
    // The offset depends on the machine, so the expected text is computed with toUTC instead of
    // being written out.
    const QDateTime local(QDate(2021, 12, 31), QTime(23, 30), Qt::LocalTime);
    QTest::newRow("local time") << local
                                << local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

void JsonTest::encodeWritesTopLevelDateTimesAsUtcText()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    const QString text = Json().encode({{QStringLiteral("due"), value}});
    // Comparing the decoded value keeps the test independent of indentation and spacing in the
    // encoded text.
    QCOMPARE(Json().rawdecode(text.toUtf8()).value(QStringLiteral("due")).toString(), expected);
}

void JsonTest::encodeLeavesNestedDateTimesToStandardRules()
{
    const QDateTime when(QDate(2019, 3, 1), QTime(10, 0), QTimeZone(3600));
    QVariantMap nested{{QStringLiteral("due"), when}};
    const QString text = Json().encode({{QStringLiteral("inner"), nested},
                                        {QStringLiteral("missing"), QDateTime()}});
    const QVariantMap decoded = Json().rawdecode(text.toUtf8());
    // Only the top-level format is ruled out here; the exact nested text is left open.
    QVERIFY(decoded.value(QStringLiteral("inner")).toMap().value(QStringLiteral("due")).toString()
            != QStringLiteral("2019-03-01 09:00:00 +0000"));
    // An invalid date-time keeps its key and decodes as null, so a reader can tell it from a key
    // that was left out.
    QVERIFY(decoded.contains(QStringLiteral("missing")));
    QVERIFY(decoded.value(QStringLiteral("missing")).isNull());
    QVERIFY(text.contains(QLatin1Char('\n'))); // indented
}

void JsonTest::rawdecodeGivesTopLevelObjectOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    // A valid array also counts as nothing, because the result is a map and has no place for
    // unnamed values.
    QTest::newRow("array") << QByteArray("[1,2]") << 0;
    QTest::newRow("not json") << QByteArray("<html>502</html>") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("truncated") << QByteArray("{\"success\":") << 0;
    QTest::newRow("object") << QByteArray("{\"success\":1}") << 1;
}

void JsonTest::rawdecodeGivesTopLevelObjectOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    const QVariantMap map = Json().rawdecode(bytes);
    QCOMPARE(map.size(), size);
    if (size == 1) {
        // The 1 has no decimal point, yet it arrives as a double, so callers must convert it and
        // not test for an integer type.
        QCOMPARE(map.value(QStringLiteral("success")).type(), QVariant::Double);
        QCOMPARE(map.value(QStringLiteral("success")).toDouble(), 1.0);
    }
}

void JsonTest::roundTripKeepsValues()
{
    // Covers non-ASCII letters and quotation marks, which need UTF-8 and escaping to survive the
    // trip.
    const QVariantMap in{{QStringLiteral("name"), QStringLiteral("Füße \"quoted\"")},
                         {QStringLiteral("count"), 3},
                         {QStringLiteral("list"), QVariantList{1, QStringLiteral("two")}}};
    const QVariantMap out = Json().rawdecode(Json().encode(in).toUtf8());
    QCOMPARE(out.value(QStringLiteral("name")).toString(), in.value(QStringLiteral("name")).toString());
    // The int comes back as another numeric type, so it is compared through toInt.
    QCOMPARE(out.value(QStringLiteral("count")).toInt(), 3);
    QCOMPARE(out.value(QStringLiteral("list")).toList().size(), 2);
}

KESTRUNE_TEST(JsonTest)
#include "jsontest.moc"
