#include "support/testregistry.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void embeddedTranslationsLoad_data();
    void embeddedTranslationsLoad();
    void missingLanguageStaysEnglish();
};

void TranslationsTest::embeddedTranslationsLoad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Ressourcen werden geladen...");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Chargement des ressources...");
}

void TranslationsTest::embeddedTranslationsLoad()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    QCOMPARE(translator.translate("main", "Loading Resources..."), expected);
}

void TranslationsTest::missingLanguageStaysEnglish()
{
    QTranslator translator;
    QVERIFY(!translator.load(QStringLiteral("tallyforge_it"), QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."), QStringLiteral("Loading Resources..."));
    QCoreApplication::removeTranslator(&translator);
}

KESTRUNE_TEST(TranslationsTest)
#include "translationstest.moc"
