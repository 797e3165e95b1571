/*
 * Builds rows for the aiattachments table in tests: the setters store column values and return the
 * builder, so calls can be chained.
 */
#include "support/attachmentbuilder.h"

AttachmentBuilder::AttachmentBuilder(QSqlDatabase db, const QString &uid)
    : RowBuilder(db, QStringLiteral("aiattachments"))
{
    set(QStringLiteral("uid"), uid);
}

AttachmentBuilder &AttachmentBuilder::task(const QString &uid)
{
    set(QStringLiteral("itemuid"), uid);
    return *this;
}

AttachmentBuilder &AttachmentBuilder::type(const QString &attType)
{
    set(QStringLiteral("att_type"), attType);
    return *this;
}

AttachmentBuilder &AttachmentBuilder::link(const QString &link)
{
    set(QStringLiteral("link"), link);
    return *this;
}

AttachmentBuilder &AttachmentBuilder::contents(const QByteArray &bytes)
{
    // The column holds Base64 text: the bytes "abc" become "YWJj". rawContents() stores a value
    // without encoding it.
    return rawContents(QString::fromLatin1(bytes.toBase64()));
}

AttachmentBuilder &AttachmentBuilder::rawContents(const QVariant &value)
{
    set(QStringLiteral("attachment"), value);
    return *this;
}
