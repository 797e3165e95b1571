#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextCodec;

// The three CSV calls the task list and the importer make, as a thin layer
// over libcsv. Files are written with every field enclosed in the text
// delimiter (a delimiter inside a field is doubled), the separator between
// fields and a line feed after each row; the reader takes separators,
// doubled delimiters and line breaks inside enclosed fields.
namespace QtCSV {

// Rows of text fields, in order.
class StringData
{
public:
    void addRow(const QStringList &values);
    void addEmptyRow();
    void clear();
    bool isEmpty() const;
    int rowCount() const;
    QStringList rowValues(int row) const;
    const QList<QStringList> &rows() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};

enum class WriteMode {
    REWRITE = 0,
    APPEND = 1
};

class Writer
{
public:
    // Writes header, data and footer rows to filePath in the codec (UTF-8
    // without byte-order mark when none is given). REWRITE replaces an
    // existing file as a whole, or leaves it untouched when writing fails.
    // False when the file could not be written; errorString then says why.
    [[nodiscard]] static bool write(const QString &filePath, const StringData &data,
                                    const QString &separator = QStringLiteral(","),
                                    const QString &textDelimiter = QStringLiteral("\""),
                                    WriteMode mode = WriteMode::REWRITE,
                                    const QStringList &header = {}, const QStringList &footer = {},
                                    QTextCodec *codec = nullptr, QString *errorString = nullptr);
};

class Reader
{
public:
    // The rows of the file; an empty line gives an empty row. An unreadable
    // or malformed file gives no rows; errorString then says why.
    static QList<QStringList> readToList(const QString &filePath,
                                         const QString &separator = QStringLiteral(","),
                                         const QString &textDelimiter = QStringLiteral("\""),
                                         QTextCodec *codec = nullptr, QString *errorString = nullptr);
};

} // namespace QtCSV
