#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// SQL text with "?" placeholders and the values they take, in order. The
// view statements are put together from pieces; each piece carries its own
// values, so joining pieces keeps text and values in step.
class SqlStatement
{
public:
    SqlStatement() = default;
    SqlStatement(const QString &text, const QVariantList &values = {}); // NOLINT: pieces read as text

    // Text without placeholders.
    SqlStatement &operator+=(const QString &text);
    SqlStatement &operator+=(const SqlStatement &piece);
    // Text holding one "?" and the value it takes.
    SqlStatement &append(const QString &text, const QVariant &value);

    const QString &text() const { return m_text; }
    const QVariantList &values() const { return m_values; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
    QVariantList m_values;
};

SqlStatement operator+(SqlStatement left, const SqlStatement &right);
SqlStatement operator+(SqlStatement left, const QString &right);
