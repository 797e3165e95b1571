/*
 * Runs StartupBookkeeping::update on a QSettings store and checks the identity, counters and
 * default preset it leaves there. A test seeds the store with what an earlier start would have
 * left, calls update, then reads the keys back. The tests share one default store, so init has to
 * empty it before each test function and each data row.
 */
#include "app/startupbookkeeping.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTest>
#include <QUuid>

// Qt Test finds the private slots through the meta-object, and a slot named like a test plus _data
// supplies its rows. The class is defined in a .cpp file, so the moc output has to be included at
// the end.
class StartupBookkeepingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstStartWritesEveryKey();
    void secondStartCountsAndKeepsUuid();
    void versionChange_data();
    void versionChange();
    void presetIsAppliedOnce();
    void openCounterAtTheIntLimitStaysThere();
};

void StartupBookkeepingTest::init()
{
    QSettings().clear();
}

void StartupBookkeepingTest::firstStartWritesEveryKey()
{
    QSettings settings;
    StartupBookkeeping::update(settings);
    const QString uuid = settings.value(QStringLiteral("UUID")).toString();
    // The braces are checked on the raw text because QUuid also parses the form without them, so
    // the null check alone would let that pass.
    QVERIFY(uuid.startsWith(QLatin1Char('{')) && uuid.endsWith(QLatin1Char('}')));
    QVERIFY(!QUuid(uuid).isNull());
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("KestruneMe 4.9"));
    QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("defaultThemeAppliedForVersion")).toInt(), 5);
    // The edition's default preset, "DarkExpanded".
    QCOMPARE(settings.value(QStringLiteral("itemInspectorUIStyle")).toInt(), 5);
    // The 2 comes from the Expanded density and the 5 above from the Dark look, so both halves of
    // the preset are seen to be applied.
    QCOMPARE(settings.value(QStringLiteral("taskViewNodeStyle")).toInt(), 2);
}

void StartupBookkeepingTest::secondStartCountsAndKeepsUuid()
{
    {
        // Each start gets its own QSettings object, destroyed at the end of its block, so the
        // second update works from the store.
        QSettings settings;
        StartupBookkeeping::update(settings);
    }
    const QString uuid = QSettings().value(QStringLiteral("UUID")).toString();
    {
        QSettings settings;
        StartupBookkeeping::update(settings);
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("UUID")).toString(), uuid);
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 2);
}

void StartupBookkeepingTest::versionChange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("storedCounter");
    QTest::addColumn<int>("expectedCounter");
    QTest::newRow("older version") << QStringLiteral("KestruneMe 4.8") << 7 << 1;
    QTest::newRow("same short version") << QStringLiteral("KestruneMe 4.9") << 7 << 8;
    // The -1 is never stored: for a negative counter versionChange writes the text "many", which
    // reads as 0, and 0 + 1 gives 1.
    QTest::newRow("non-numeric counter") << QStringLiteral("KestruneMe 4.9") << -1 << 1;
    // The top of the int range stays there instead of wrapping round.
    QTest::newRow("counter at the int limit") << QStringLiteral("KestruneMe 4.9") << 2147483647 << 2147483647;
}

void StartupBookkeepingTest::versionChange()
{
    QFETCH(QString, stored);
    QFETCH(int, storedCounter);
    QFETCH(int, expectedCounter);
    QSettings settings;
    settings.setValue(QStringLiteral("lastOpenedVersion"), stored);
    if (storedCounter >= 0)
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), storedCounter);
    else
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), QStringLiteral("many"));
    StartupBookkeeping::update(settings);
    QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("KestruneMe 4.9"));
    QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), expectedCounter);
}

void StartupBookkeepingTest::presetIsAppliedOnce()
{
    QSettings settings;
    // The marker is 4, not the 5 a first start writes: an older marker also keeps the preset from
    // running, and it is not raised.
    settings.setValue(QStringLiteral("defaultThemeAppliedForVersion"), 4);
    StartupBookkeeping::update(settings);
    QCOMPARE(settings.value(QStringLiteral("defaultThemeAppliedForVersion")).toInt(), 4);
    QVERIFY(!settings.contains(QStringLiteral("itemInspectorUIStyle")));
}

void StartupBookkeepingTest::openCounterAtTheIntLimitStaysThere()
{
    QSettings settings;
    settings.setValue(QStringLiteral("appOpenCounter"), 2147483647);
    StartupBookkeeping::update(settings);
    // Read as 64 bits, so a stored 2147483648 would show as that number.
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toLongLong(), 2147483647LL);
    // One below the limit still counts normally, 2147483646 + 1 = 2147483647, so the stop does not
    // set in early.
    settings.setValue(QStringLiteral("appOpenCounter"), 2147483646);
    StartupBookkeeping::update(settings);
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toLongLong(), 2147483647LL);
}

KESTRUNE_TEST(StartupBookkeepingTest)
#include "startupbookkeepingtest.moc"
