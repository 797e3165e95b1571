/*
 * Turns variant maps into indented JSON text and JSON objects back into variant maps. Encoding
 * rewrites dates before Qt builds the document; decoding walks the parsed tree recursively so that
 * numbers at every depth follow one rule.
 */
#include "core/json.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

QString Json::encode(const QMap<QString, QVariant> &map) const
{
    QVariantMap converted;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant &value = it.value();
        // Only top-level values are checked; dates inside lists or maps are left to Qt's
        // conversion. 14:30 at UTC+2 is written as 12:30:00 +0000.
        if (value.type() == QVariant::DateTime && !value.toDateTime().isNull())
            converted.insert(it.key(), value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
        else if (value.type() == QVariant::DateTime)
            converted.insert(it.key(), QVariant()); // JSON null
        else
            converted.insert(it.key(), value);
    }
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(converted)).toJson(QJsonDocument::Indented);
    return QString::fromUtf8(bytes.constData());
}

namespace {
// Every JSON number reads as a double, whether or not it was written with a
// fraction, so callers compare one type.
QVariant toVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        // Both 42 and 42.0 give the double 42; whole numbers beyond 2^53 can lose precision.
        return value.toDouble();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &entry : value.toArray())
            list.append(toVariant(entry));
        return list;
    }
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), toVariant(it.value()));
        return map;
    }
    default:
        // Strings, booleans and null need no rule of their own.
        return value.toVariant();
    }
}
}

QMap<QString, QVariant> Json::rawdecode(const QByteArray &json) const
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Text that fails to parse gives a null document, which is no object either. A valid {} also
    // ends as an empty map, so callers cannot tell the two apart.
    if (!document.isObject())
        return {};
    return toVariant(document.object()).toMap();
}
