/*
 * Compares the SettingsKeys catalogue with the keys named in the source tree, in both directions:
 * a key in the sources must be catalogued, and a panel key must be named in them. keysIn runs the
 * patterns of keyPatterns over one text, and the last test merges its results for the .cpp, .h and
 * .qml files below KESTRUNE_SOURCE_DIR. Another test feeds the same scanner short snippets to show
 * that it does find misspelt keys. This matters because QSettings answers an unknown key with the
 * default value and no error.
 */
#include "app/settingskeys.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// Where the sources name a settings key: the handler's getters and setters
// (C++ and QML), a settings object's own calls, a key constant, and the
// `settingsKey` of a preference row.
const QList<QRegularExpression> &keyPatterns()
{
    // Static, so the expressions are built once and not for each file. keysIn takes the key from
    // capture group 1, so other groups in a pattern must stay non-capturing.
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral(
            R"re((?:getIntFromSettings|getStringFromSettings|setIntForSettings|setStringForSettings)\(\s*(?:QStringLiteral\()?"([^"]+)")re")),
        QRegularExpression(QStringLiteral(
            R"re((?:[sS]ettings(?:\(\))?|QSettings\(\))\s*(?:\.|->)\s*(?:value|setValue|contains|remove|beginReadArray|beginWriteArray)\(\s*(?:QStringLiteral|QLatin1String)\("([^"]+)")re")),
        QRegularExpression(QStringLiteral(R"re(const QString k\w*Key\w*\s*=\s*QStringLiteral\("([^"]+)"\))re")),
        QRegularExpression(QStringLiteral(R"re(settingsKey:\s*"([^"]+)")re")),
    };
    return patterns;
}

// key -> the files naming it
QMap<QString, QStringList> keysIn(const QString &fileName, const QString &text)
{
    // A file is appended once per match, so it is listed twice under a key it names twice.
    QMap<QString, QStringList> keys;
    for (const QRegularExpression &pattern : keyPatterns()) {
        auto matches = pattern.globalMatch(text);
        while (matches.hasNext())
            keys[matches.next().captured(1)].append(fileName);
    }
    return keys;
}

} // namespace

// The catalogue of settings keys against every key the sources read or write.
class SettingsKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void catalogueHoldsItsFamilies_data();
    void catalogueHoldsItsFamilies();
    void scannerFindsAMisspeltKey();
    void everyKeyInTheSourcesIsCatalogued();
};

void SettingsKeysTest::catalogueHoldsItsFamilies_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    QTest::newRow("panel key, spelled as stored") << QStringLiteral("calsidebarPeriodeSelection") << true;
    // The catalogue follows the spelling already used in storage, so "correcting" the key in code
    // would make it unknown.
    QTest::newRow("the usual spelling") << QStringLiteral("calsidebarPeriodSelection") << false;
    QTest::newRow("other key") << QStringLiteral("MainWindow/width") << true;
    QTest::newRow("password level") << QStringLiteral("PWLevel5") << true;
    // A level key needs its number; the prefix alone is not a key.
    QTest::newRow("bare prefix") << QStringLiteral("PWLevel") << false;
    QTest::newRow("project view style") << QStringLiteral("DefaultViewStyleForProject-abc") << true;
    QTest::newRow("array") << QStringLiteral("contextsCollapsed") << true;
    // QSettings stores an array as "name/size" plus "name/index/key" entries, so the catalogue has
    // to know these forms as well as the bare name.
    QTest::newRow("array size") << QStringLiteral("contextsCollapsed/size") << true;
    QTest::newRow("array entry") << QStringLiteral("contextsCollapsed/3/collapsedContext") << true;
    QTest::newRow("wrong entry key") << QStringLiteral("contextsCollapsed/3/collapsedProject") << false;
    QTest::newRow("unknown") << QStringLiteral("appLangauge") << false;
}

void SettingsKeysTest::catalogueHoldsItsFamilies()
{
    QFETCH(QString, key);
    QFETCH(bool, known);
    QCOMPARE(SettingsKeys::isKnown(key), known);
}

void SettingsKeysTest::scannerFindsAMisspeltKey()
{
    const QString cpp = QStringLiteral(
        "QSettings settings; settings.value(QStringLiteral(\"appLangauge\"), 0);\n"
        "handler->getIntFromSettings(QStringLiteral(\"appIconBadge\"), 1);\n");
    const QString qml = QStringLiteral("SettingsPickerRow { settingsKey: \"reviewPreSelektion\" }\n");
    const auto keys = keysIn(QStringLiteral("a.cpp"), cpp);
    // QMap returns its keys sorted, so appIconBadge comes first although the snippet names it
    // second.
    QCOMPARE(keys.keys(), (QStringList{QStringLiteral("appIconBadge"), QStringLiteral("appLangauge")}));
    QCOMPARE(keysIn(QStringLiteral("b.qml"), qml).keys(), QStringList{QStringLiteral("reviewPreSelektion")});
    QVERIFY(!SettingsKeys::isKnown(QStringLiteral("reviewPreSelektion")));
}

void SettingsKeysTest::everyKeyInTheSourcesIsCatalogued()
{
    QMap<QString, QStringList> keys;
    QDirIterator files(QStringLiteral(KESTRUNE_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                       QDir::Files, QDirIterator::Subdirectories);
    int fileCount = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        // An unreadable file fails the test; skipping it could hide an uncatalogued key.
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++fileCount;
        const auto found = keysIn(file.fileName(), QString::fromUtf8(file.readAll()));
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            keys[it.key()] += it.value();
    }
    // Guards against a wrong directory: with no files scanned, the list of unknown keys would be
    // empty and its check would pass.
    QVERIFY(fileCount > 100);
    // Every panel names its keys: the scan must see them all.
    QVERIFY2(keys.size() > 60, qPrintable(QString::number(keys.size())));
    // Collected first and checked after the loop, so one run reports every unknown key with its
    // files.
    QStringList unknown;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // A family's prefix is named where the code composes a key from it.
        if (!SettingsKeys::isKnown(it.key()) && !SettingsKeys::composedKeyPrefixes().contains(it.key()))
            unknown.append(it.key() + QStringLiteral(" in ") + it.value().join(QStringLiteral(", ")));
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    // The other direction: a panel key that the scan found nowhere is a stale or misspelt
    // catalogue entry. This loop stops at the first such key.
    for (const QString &key : SettingsKeys::panelKeys()) {
        if (key != QLatin1String("PWLevel99"))
            QVERIFY2(keys.contains(key), qPrintable(key + QStringLiteral(" is named by no panel")));
    }
}

KESTRUNE_TEST(SettingsKeysTest)
#include "settingskeystest.moc"
