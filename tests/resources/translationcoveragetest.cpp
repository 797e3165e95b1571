#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// Every text a QML file hands to qsTr ships in German and French: a text
// without a translation shows in English in the middle of a German window.
// The scan reads the QML sources where they lie and asks the catalogues the
// program loads, with the context Qt uses for QML (the file's base name).
class TranslationCoverageTest : public QObject
{
    Q_OBJECT
private slots:
    void everyQmlTextIsTranslated_data();
    void everyQmlTextIsTranslated();
};

namespace {

struct QmlText {
    QString context;
    QString source;
    QString disambiguation;
    QString origin;
};

QString unescapedQmlString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('u') && i + 4 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out.append(QChar(code));
                i += 4;
                continue;
            }
        }
        if (next == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else
            out.append(next);
    }
    return out;
}

QList<QmlText> qmlTexts()
{
    static const QRegularExpression call(
        QStringLiteral(R"re(\bqsTr\(\s*"((?:[^"\\]|\\.)*)"\s*(?:,\s*"((?:[^"\\]|\\.)*)")?)re"));
    QList<QmlText> texts;
    QDirIterator it(QStringLiteral(KESTRUNE_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        const QString context = QFileInfo(path).completeBaseName();
        auto matches = call.globalMatch(source);
        while (matches.hasNext()) {
            const auto match = matches.next();
            const int line = source.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1;
            texts.append({context, unescapedQmlString(match.captured(1)), unescapedQmlString(match.captured(2)),
                          QFileInfo(path).fileName() + QLatin1Char(':') + QString::number(line)});
        }
    }
    return texts;
}

} // namespace

void TranslationCoverageTest::everyQmlTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void TranslationCoverageTest::everyQmlTextIsTranslated()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));

    const QList<QmlText> texts = qmlTexts();
    // The scan must find the program's texts, or it proves nothing.
    QVERIFY2(texts.size() > 500, qPrintable(QString::number(texts.size())));

    QStringList missing;
    for (const QmlText &text : texts) {
        if (text.source.trimmed().isEmpty())
            continue;
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        const QByteArray disambiguation = text.disambiguation.toUtf8();
        const QString translated = catalogue.translate(
            context.constData(), source.constData(), disambiguation.isEmpty() ? nullptr : disambiguation.constData());
        if (translated.isEmpty())
            missing.append(text.origin + QStringLiteral(" \"") + text.source + QLatin1Char('"'));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(TranslationCoverageTest)
#include "translationcoveragetest.moc"
