/*
 * Turns rows of strings into CSV bytes and back. The writer encodes all rows in memory first and
 * then touches the file once, by appending or by replacing it. The reader decodes the whole file,
 * passes it to libcsv as UTF-8 and lets two callbacks build the rows in a shared ParseState. Both
 * sides set errorString only on failure, so text from an earlier call survives a success.
 */
#include "io/qtcsv.h"

#include "io/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

#include <csv.h>

namespace QtCSV {

namespace {

QTextCodec *codecOrUtf8(QTextCodec *codec)
{
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

// A separator or delimiter must be one byte for the parser and the writer.
bool singleByte(const QString &text, unsigned char *byte)
{
    // The length is counted in UTF-8: ";" passes, while "é" takes two bytes and is refused,
    // leaving byte unset.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() != 1)
        return false;
    *byte = static_cast<unsigned char>(bytes.at(0));
    return true;
}


QByteArray encodeField(const QByteArray &field, unsigned char quote)
{
    QByteArray out;
    // Room for the worst case, where each byte is a quote and gets doubled, plus the two enclosing
    // quotes. The field a"b has 3 bytes, so 8 are reserved; "a""b" uses 6, and the buffer is then
    // cut to that.
    out.resize(field.size() * 2 + 2);
    const size_t written = csv_write2(out.data(), static_cast<size_t>(out.size()), field.constData(),
                                      static_cast<size_t>(field.size()), quote);
    out.resize(static_cast<int>(written));
    return out;
}

QByteArray encodeRow(const QStringList &values, QTextCodec *codec, const QByteArray &separator,
                     unsigned char quote)
{
    // A row without values becomes a bare line feed, whereas a row with one empty value becomes ""
    // and a line feed, so the reader can tell them apart.
    QByteArray line;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += separator;
        line += encodeField(codec->fromUnicode(values.at(i)), quote);
    }
    line += '\n';
    return line;
}

// Collects what libcsv reports while it parses.
struct ParseState
{
    QList<QStringList> rows;
    QStringList current;
    // Tells an empty line from the end of a row: true once a field has arrived since the last row
    // end.
    bool fieldsSinceEnd = false;
    int lastTerminator = 0;
};

// Called by libcsv for each finished field. The buffer belongs to the parser and is reused, so the
// text is copied here.
void fieldParsed(void *field, size_t length, void *data)
{
    auto *state = static_cast<ParseState *>(data);
    state->current.append(QString::fromUtf8(static_cast<const char *>(field), static_cast<int>(length)));
    state->fieldsSinceEnd = true;
}

void rowParsed(int terminator, void *data)
{
    auto *state = static_cast<ParseState *>(data);
    // Every unquoted line break is reported: "\r\n" ends one row, not two.
    const bool secondHalfOfCrLf = terminator == '\n' && state->lastTerminator == '\r'
                                  && !state->fieldsSinceEnd;
    // Updated even when the row is skipped below. In "\r\n\n" the first line feed completes the
    // pair, and the second must then count as an empty line of its own.
    state->lastTerminator = terminator;
    if (secondHalfOfCrLf)
        return;
    // The terminator -1 comes from csv_fini at the end of the data. A last line without a line
    // break still has fields and is kept; without fields there is no row to add.
    if (terminator == -1 && !state->fieldsSinceEnd)
        return;
    state->rows.append(state->current);
    state->current.clear();
    state->fieldsSinceEnd = false;
}

// Given to libcsv in place of its own test for blanks, which would trim spaces and tabs around
// unquoted fields. With this one, the line "a, b" yields "a" and " b".
int noSpace(unsigned char)
{
    return 0;
}

} // namespace

void StringData::addRow(const QStringList &values)
{
    m_rows.append(values);
}

void StringData::addEmptyRow()
{
    m_rows.append(QStringList());
}

void StringData::clear()
{
    m_rows.clear();
}

bool StringData::isEmpty() const
{
    return m_rows.isEmpty();
}

int StringData::rowCount() const
{
    return m_rows.size();
}

QStringList StringData::rowValues(int row) const
{
    // A row number out of range gives an empty list, the same as an empty row.
    return m_rows.value(row);
}

bool Writer::write(const QString &filePath, const StringData &data, const QString &separator,
                   const QString &textDelimiter, WriteMode mode, const QStringList &header,
                   const QStringList &footer, QTextCodec *codec, QString *errorString)
{
    auto fail = [&](const QString &reason) {
        qCWarning(lcIo) << "CSV file not written:" << filePath << reason;
        if (errorString)
            *errorString = reason;
        return false;
    };
    unsigned char quote = 0;
    if (!singleByte(textDelimiter, &quote) || separator.isEmpty())
        return fail(QCoreApplication::translate("QtCSV", "The separator and the text delimiter must be single characters."));
    QTextCodec *textCodec = codecOrUtf8(codec);
    const QByteArray separatorBytes = textCodec->fromUnicode(separator);

    QByteArray bytes;
    auto addRows = [&](const QList<QStringList> &rows) {
        for (const QStringList &row : rows)
            bytes += encodeRow(row, textCodec, separatorBytes, quote);
    };
    // An empty header or footer means none, and so adds no blank line; an empty row within data
    // does add one.
    if (!header.isEmpty())
        addRows({header});
    addRows(data.rows());
    if (!footer.isEmpty())
        addRows({footer});

    if (mode == WriteMode::APPEND) {
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(file.errorString());
        if (file.write(bytes) != bytes.size())
            return fail(file.errorString());
        return true;
    }
    // The old file stays whole until the new one is complete.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Until commit succeeds the new content is in a temporary file, which QSaveFile discards when
    // it is destroyed uncommitted.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

QList<QStringList> Reader::readToList(const QString &filePath, const QString &separator,
                                      const QString &textDelimiter, QTextCodec *codec,
                                      QString *errorString)
{
    // Failure returns an empty list, as an empty file does; only errorString separates the two for
    // the caller.
    auto fail = [&](const QString &reason) {
        qCWarning(lcIo) << "CSV file not read:" << filePath << reason;
        if (errorString)
            *errorString = reason;
        return QList<QStringList>();
    };
    unsigned char delimiter = 0;
    unsigned char quote = 0;
    if (!singleByte(separator, &delimiter) || !singleByte(textDelimiter, &quote))
        return fail(QCoreApplication::translate("QtCSV", "The separator and the text delimiter must be single characters."));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // The parser works on UTF-8 bytes, whatever the file's encoding.
    QTextCodec *textCodec = codecOrUtf8(codec);
    QTextCodec::ConverterState decodeState(QTextCodec::IgnoreHeader);
    const QByteArray raw = file.readAll();
    const QString text = textCodec->toUnicode(raw.constData(), raw.size(), &decodeState);
    // The converter state counts the bytes the codec could not decode. Without this check they
    // would enter the rows as replacement characters.
    if (decodeState.invalidChars > 0)
        return fail(QCoreApplication::translate("QtCSV", "The file is not valid %1 text.").arg(QString::fromLatin1(textCodec->name())));
    const QByteArray bytes = text.toUtf8();

    csv_parser parser;
    // Strict mode rejects stray quotes, and the second flag does the same for a quoted field still
    // open at the end. The third reports every line break, which keeps empty lines as rows and is
    // why rowParsed has to pair "\r\n".
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
        return fail(QCoreApplication::translate("QtCSV", "Out of memory."));
    csv_set_delim(&parser, delimiter);
    csv_set_quote(&parser, quote);
    csv_set_space_func(&parser, noSpace);
    ParseState state;
    const size_t parsed = csv_parse(&parser, bytes.constData(), static_cast<size_t>(bytes.size()),
                                    fieldParsed, rowParsed, &state);
    QString reason;
    // csv_parse returns the number of bytes it consumed, so a smaller count means it stopped at an
    // error. Only after a full parse does csv_fini deliver the last unterminated row.
    if (parsed != static_cast<size_t>(bytes.size()))
        reason = QCoreApplication::translate("QtCSV", "The file is not well-formed CSV (near byte %1): %2")
                     .arg(parsed)
                     .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
    else if (csv_fini(&parser, fieldParsed, rowParsed, &state) != 0)
        reason = QCoreApplication::translate("QtCSV", "The file is not well-formed CSV: %1")
                     .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
    // Errors are gathered in reason instead of returned at once, so that the parser is freed on
    // both paths. Rows parsed before an error are dropped.
    csv_free(&parser);
    if (!reason.isEmpty())
        return fail(reason);
    return state.rows;
}

} // namespace QtCSV
