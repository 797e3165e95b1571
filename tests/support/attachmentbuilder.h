#pragma once

#include "support/rowbuilder.h"

#include <QByteArray>

// A row of aiattachments:
// AttachmentBuilder(db, "A1").task("T1").type("FILE").link("a.pdf").contents(bytes).insert().
// Contents are stored as Base64 text, as the program stores them.
class AttachmentBuilder : public RowBuilder
{
public:
    AttachmentBuilder(QSqlDatabase db, const QString &uid);

    AttachmentBuilder &task(const QString &uid);
    AttachmentBuilder &type(const QString &attType);
    AttachmentBuilder &link(const QString &link);
    AttachmentBuilder &contents(const QByteArray &bytes);
    // The attachment column as it stands, for rows that arrive malformed.
    AttachmentBuilder &rawContents(const QVariant &value);
};
