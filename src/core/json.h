#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// JSON text for the requests and replies of the network services.
class Json
{
public:
    // Top-level date-times are written as UTC date text.
    QString encode(const QMap<QString, QVariant> &map) const;
    // The top-level object as a map; anything else (an array, invalid text)
    // gives an empty map, which callers treat as a failed reply.
    QMap<QString, QVariant> rawdecode(const QByteArray &json) const;
};
