/*
 * Loads the German and French translations embedded in the program and compares sample texts with
 * the expected wording, and checks that a language without a file leaves the English text. No
 * window is needed, and the tests share no state: each creates its own translator. Two of them ask
 * the translator directly, while the one for the missing language goes through the application.
 */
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
    void mainWindowTexts_data();
    void mainWindowTexts();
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
    // The language completes the file name, so "de" looks for tallyforge_de, to which Qt adds the
    // .qm ending by itself.
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    // Asked directly, a translator returns an empty text for an entry it does not know. A missing
    // translation therefore fails here instead of passing as English.
    QCOMPARE(translator.translate("main", "Loading Resources..."), expected);
}

void TranslationsTest::missingLanguageStaysEnglish()
{
    QTranslator translator;
    // Qt also tries shorter names when a file is not found, so this fails as well if a plain
    // "tallyforge" translation is embedded.
    QVERIFY(!translator.load(QStringLiteral("tallyforge_it"), QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&translator);
    // Unlike the translator itself, the application falls back to the source text when no
    // installed translator knows it.
    QCOMPARE(QCoreApplication::translate("main", "Loading Resources..."), QStringLiteral("Loading Resources..."));
    QCoreApplication::removeTranslator(&translator);
}

void TranslationsTest::mainWindowTexts_data()
{
    // A text is found by its context and its exact English source together. If either changes in
    // the program, the row here must follow.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de tab") << QStringLiteral("de") << QStringLiteral("MapExtContainer") << QStringLiteral("PROJECT")
                            << QStringLiteral("PROJEKT");
    QTest::newRow("fr tab") << QStringLiteral("fr") << QStringLiteral("MapExtContainer") << QStringLiteral("CONTEXT")
                            << QStringLiteral("CONTEXTE");
    QTest::newRow("de review list") << QStringLiteral("de") << QStringLiteral("ProjectListModel")
                                    << QStringLiteral("Next Actions") << QStringLiteral("Nächste Schritte");
    QTest::newRow("fr inbox") << QStringLiteral("fr") << QStringLiteral("ProjectListModel") << QStringLiteral("Inbox")
                              << QStringLiteral("Boîte de réception");
    QTest::newRow("de section") << QStringLiteral("de") << QStringLiteral("ActionModel")
                                << QStringLiteral("Recently Completed") << QStringLiteral("Kürzlich erledigt");
    QTest::newRow("fr section") << QStringLiteral("fr") << QStringLiteral("ActionModel")
                                << QStringLiteral("Repeat Templates") << QStringLiteral("Modèles de répétition");
}

void TranslationsTest::mainWindowTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    // translate() takes plain character pointers. The converted byte arrays are temporaries, but
    // they live until the comparison is done.
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toUtf8().constData()), expected);
}

KESTRUNE_TEST(TranslationsTest)
#include "translationstest.moc"
