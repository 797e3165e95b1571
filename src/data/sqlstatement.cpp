/*
 * Builds a statement by appending text and values in the same order, so the nth "?" takes the nth
 * value. The free operators take their left side by value and extend that copy, leaving both
 * operands unchanged.
 */
#include "data/sqlstatement.h"

SqlStatement::SqlStatement(const QString &text, const QVariantList &values)
    : m_text(text)
    , m_values(values)
{
}

SqlStatement &SqlStatement::operator+=(const QString &text)
{
    m_text += text;
    return *this;
}

SqlStatement &SqlStatement::operator+=(const SqlStatement &piece)
{
    m_text += piece.m_text;
    m_values += piece.m_values;
    return *this;
}

SqlStatement &SqlStatement::append(const QString &text, const QVariant &value)
{
    m_text += text;
    m_values.append(value);
    return *this;
}

SqlStatement operator+(SqlStatement left, const SqlStatement &right)
{
    left += right;
    return left;
}

SqlStatement operator+(SqlStatement left, const QString &right)
{
    left += right;
    return left;
}
