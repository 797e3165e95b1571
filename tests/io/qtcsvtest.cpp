/*
 * Pins down the CSV dialect of QtCSV's Writer and Reader at the level of bytes. Writing is
 * compared with exact file contents, reading with exact rows, and a round trip ties the two
 * together. Failures must both give nothing and fill in a reason. Each test function call works in
 * its own QTemporaryDir, so data rows share no files.
 */
#include "io/qtcsv.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

class QtCsvTest : public QObject
{
    Q_OBJECT
private slots:
    void writesEveryFieldQuoted_data();
    void writesEveryFieldQuoted();
    void readsBackWhatItWrote();
    void readsForeignLayouts_data();
    void readsForeignLayouts();
    void replacesAnExistingFile();
    void unwritableDestinationKeepsNothingAndSaysWhy();
    void malformedFileGivesNoRowsAndAReason_data();
    void malformedFileGivesNoRowsAndAReason();

private:
    // The marker text keeps a file that cannot be opened from comparing equal to an expected empty
    // one.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // The QFile closes when it goes out of scope, so the bytes are flushed before the caller opens
    // the returned path. The name is fixed: a second call with the same directory overwrites the
    // first file.
    static QString writeBytes(const QTemporaryDir &dir, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("in.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return path;
    }
};

void QtCsvTest::writesEveryFieldQuoted_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << QList<QStringList>{{QStringLiteral("a"), QStringLiteral("b")}}
                           << QByteArray("\"a\",\"b\"\n");
    // The field ends in three quotes: two stand for the one after hi, the third closes the field.
    QTest::newRow("quote doubled") << QList<QStringList>{{QStringLiteral("say \"hi\"")}}
                                   << QByteArray("\"say \"\"hi\"\"\"\n");
    QTest::newRow("comma and line break kept inside")
        << QList<QStringList>{{QStringLiteral("a,b"), QStringLiteral("x\ny")}}
        << QByteArray("\"a,b\",\"x\ny\"\n");
    // An empty field is written as two quotes and an empty row as a bare line break, which keeps
    // the two apart when read back.
    QTest::newRow("empty field and empty row")
        << QList<QStringList>{{QString(), QStringLiteral("1")}, {}, {QStringLiteral("2")}}
        << QByteArray("\"\",\"1\"\n\n\"2\"\n");
    // The literals are split before the e because a hex escape takes in every hex digit after it,
    // so \x9fe would be read as one value.
    QTest::newRow("utf-8 without byte-order mark")
        << QList<QStringList>{{QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                 "e")}}
        << QByteArray("\"Gr\xc3\xbc\xc3\x9f"
                      "e\"\n");
    QTest::newRow("formula-like cells as they are")
        << QList<QStringList>{{QStringLiteral("=1+1"), QStringLiteral("@x"), QStringLiteral("-3")}}
        << QByteArray("\"=1+1\",\"@x\",\"-3\"\n");
}

// write gets no format arguments here, so the expected bytes also fix its defaults: comma, double
// quote, and \n after each row, the last included.
void QtCsvTest::writesEveryFieldQuoted()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QtCSV::StringData data;
    for (const QStringList &row : rows)
        data.addRow(row);
    QVERIFY(QtCSV::Writer::write(path, data));
    QCOMPARE(readAll(path), bytes);
}

void QtCsvTest::readsBackWhatItWrote()
{
    // Covers what a careless reader loses: a separator, quotes and a line break inside fields, an
    // empty row, an empty field and a trailing blank. The null QString matches an empty one read
    // back, as Qt compares them equal.
    const QList<QStringList> rows{
        {QStringLiteral("Task ID"), QStringLiteral("Name"), QStringLiteral("Notes")},
        {QStringLiteral("1.1"), QStringLiteral("A, \"quoted\""), QStringLiteral("line\nbreak")},
        {},
        {QStringLiteral("1.2"), QString(), QString::fromUtf8("\xc3\xa9t\xc3\xa9 ")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.csv"));
    QtCSV::StringData data;
    for (const QStringList &row : rows)
        data.addRow(row);
    // The writer is given UTF-8 by name while the reader below gets nullptr, so the match also
    // shows that the reader's default decodes UTF-8.
    QVERIFY(QtCSV::Writer::write(path, data, QStringLiteral(","), QStringLiteral("\""),
                                 QtCSV::WriteMode::REWRITE, {}, {}, QTextCodec::codecForName("UTF-8")));
    QString reason;
    QCOMPARE(QtCSV::Reader::readToList(path, QStringLiteral(","), QStringLiteral("\""), nullptr, &reason),
             rows);
    QVERIFY(reason.isEmpty());
}

void QtCsvTest::readsForeignLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("unquoted fields, CRLF") << QByteArray("a,b\r\nc,d\r\n")
                                           << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("no line break at the end") << QByteArray("a,\"b\"")
                                              << QList<QStringList>{{"a", "b"}};
    QTest::newRow("blanks kept") << QByteArray(" a , b \n") << QList<QStringList>{{" a ", " b "}};
    // The blank line becomes a row without fields, not a row with one empty field, and the final
    // CRLF adds no further row.
    QTest::newRow("empty line between CRLF rows") << QByteArray("a\r\n\r\nb\r\n")
                                                  << QList<QStringList>{{"a"}, {}, {"b"}};
    // Inside quotes the CRLF is data and stays as two characters; it is not shortened to \n.
    QTest::newRow("quoted line break CRLF") << QByteArray("\"x\r\ny\",z\n")
                                            << QList<QStringList>{{"x\r\ny", "z"}};
}

void QtCsvTest::readsForeignLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, rows);
    QTemporaryDir dir;
    QCOMPARE(QtCSV::Reader::readToList(writeBytes(dir, bytes)), rows);
}

void QtCsvTest::replacesAnExistingFile()
{
    QTemporaryDir dir;
    // The old content is far longer than the six bytes that replace it, so any tail left by
    // writing over it without truncating would show.
    const QString path = writeBytes(dir, QByteArray(1000, 'x'));
    QtCSV::StringData data;
    data.addRow({QStringLiteral("new")});
    QVERIFY(QtCSV::Writer::write(path, data));
    QCOMPARE(readAll(path), QByteArray("\"new\"\n"));
}

void QtCsvTest::unwritableDestinationKeepsNothingAndSaysWhy()
{
    QTemporaryDir dir;
    // A path through a regular file can never be created.
    const QString blocker = writeBytes(dir, "plain file");
    const QString path = blocker + QStringLiteral("/out.csv");
    QtCSV::StringData data;
    data.addRow({QStringLiteral("x")});
    QString reason;
    QVERIFY(!QtCSV::Writer::write(path, data, QStringLiteral(","), QStringLiteral("\""),
                                  QtCSV::WriteMode::REWRITE, {}, {}, nullptr, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(path));
    // The failed write must also leave the file that stands in the way untouched.
    QCOMPARE(readAll(blocker), QByteArray("plain file"));
}

void QtCsvTest::malformedFileGivesNoRowsAndAReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The quote before a is never closed, so the comma and both line breaks count as field content
    // until the file ends.
    QTest::newRow("unterminated quote") << QByteArray("\"a,b\nc\n");
    QTest::newRow("quote inside an unquoted field") << QByteArray("a\"b,c\n");
    // In UTF-8 the byte e9 opens a three-byte sequence, but a plain quote follows it, so decoding
    // must fail.
    QTest::newRow("not utf-8") << QByteArray("\"caf\xe9\"\n");
}

void QtCsvTest::malformedFileGivesNoRowsAndAReason()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QString reason;
    QVERIFY(QtCSV::Reader::readToList(writeBytes(dir, bytes), QStringLiteral(","), QStringLiteral("\""),
                                      nullptr, &reason)
                .isEmpty());
    QVERIFY2(!reason.isEmpty(), "a malformed file must say why it gives nothing");

    // Emptied so that the message from the malformed file cannot satisfy the check for the missing
    // one.
    reason.clear();
    QVERIFY(QtCSV::Reader::readToList(dir.filePath(QStringLiteral("missing.csv")), QStringLiteral(","),
                                      QStringLiteral("\""), nullptr, &reason)
                .isEmpty());
    QVERIFY(!reason.isEmpty());
}

KESTRUNE_TEST(QtCsvTest)
#include "qtcsvtest.moc"
