#pragma once

#include <QString>
#include <QStringList>

// Every settings key the program reads or writes, by name. Each caller reads
// its key with its own default; a misspelt key would silently read that
// default for ever, so a test checks every key in the sources against this
// catalogue.
namespace SettingsKeys {

// The keys the preference panels edit or show.
const QStringList &panelKeys();
// The keys no panel edits (bookkeeping, window state, views, sync).
const QStringList &otherKeys();
// Families of keys whose name goes on with a level or a UID.
const QStringList &composedKeyPrefixes();
// Lists kept in the settings' array form: name and entry key.
struct ArrayKey
{
    QString name;
    QString entryKey;
};
const QList<ArrayKey> &arrayKeys();

// True for a catalogued key, a composed one, an array's name, its size
// entry or one of its entries ("name/3/entryKey").
bool isKnown(const QString &key);

} // namespace SettingsKeys
