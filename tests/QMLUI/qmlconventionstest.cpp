/*
 * Reads the QML files under three resource roots into memory once and searches their text for
 * breaches of the conventions, without running any QML. initTestCase fills m_files, which the
 * later tests only read; modulesListEveryFile instead goes back to the resources for the qmldir
 * files and module directories. The text searches collect hits from all files before failing, so
 * one run shows them together. They match plain text, so a pattern inside a QML comment counts
 * too.
 */
#include "support/testregistry.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The written QML conventions (src/QMLUI/README.md), checked over every QML
// file compiled into the program.
class QmlConventionsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noColourLiterals();
    void everyTextIsPlain();
    void noRelativeImportsOrDrilledScale();
    void modulesListEveryFile();
    void noControlsTypeShadowed();
    void delegatesReadRequiredProperties();

private:
    // QHash has no fixed order, so the entries of a failure list may change places between runs.
    QHash<QString, QString> m_files; // resource path -> text
};

// Qt Test runs this slot first and skips the other tests if it fails.
void QmlConventionsTest::initTestCase()
{
    for (const QString &root : {QStringLiteral(":/QMLUI"), QStringLiteral(":/welcome/QMLUI"),
                                QStringLiteral(":/myday/QMLUI")}) {
        QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_files.insert(file.fileName(), QString::fromUtf8(file.readAll()));
        }
    }
    // A missing root makes QDirIterator yield nothing, without an error. These checks keep the
    // searches from passing merely because there was little or nothing to search.
    QVERIFY(m_files.contains(QStringLiteral(":/QMLUI/mainOSX.qml")));
    QVERIFY(m_files.size() > 20);
}

void QmlConventionsTest::noColourLiterals()
{
    // Only a whole quoted string matches: "#fff" and "red" are reported, "dark red" is not. A
    // lowercase word counts only if Qt knows it as a colour name, whatever property it is assigned
    // to.
    const QRegularExpression literal(QStringLiteral("\"(#[0-9a-fA-F]{3,8}|[a-z]+)\""));
    QSet<QString> names;
    for (const QString &name : QColor::colorNames())
        names.insert(name);
    names.remove(QStringLiteral("transparent"));
    QStringList found;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        auto matches = literal.globalMatch(it.value());
        while (matches.hasNext()) {
            const QString value = matches.next().captured(1);
            if (value.startsWith(QLatin1Char('#')) || names.contains(value))
                found.append(it.key() + QStringLiteral(": ") + value);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void QmlConventionsTest::everyTextIsPlain()
{
    // The character before Text must be white space or a colon, so a type such as XAText does not
    // match.
    const QRegularExpression opening(QStringLiteral("(^|\\s|:)Text\\s*\\{"));
    QStringList found;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QString &text = it.value();
        auto matches = opening.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            // The block of this Text, to its closing brace.
            int depth = 0;
            // Starts on the opening brace itself, so depth goes to 1 at once and returns to 0 at
            // the matching brace. Without a match, end stops at the end of the text.
            int end = match.capturedEnd() - 1;
            for (; end < text.size(); ++end) {
                if (text.at(end) == QLatin1Char('{'))
                    ++depth;
                else if (text.at(end) == QLatin1Char('}') && --depth == 0)
                    break;
            }
            const QString block = text.mid(match.capturedEnd(), end - match.capturedEnd());
            // Only the Text's own lines, not those of nested items.
            QString own;
            // From "a: 1; Item { b: 2 } c: 3" this keeps "a: 1; Item  c: 3", so a nested Text's
            // format cannot vouch for the outer one. Nested Texts get their own match, because the
            // search resumes just after the opening brace.
            int nested = 0;
            for (const QChar c : block) {
                if (c == QLatin1Char('{'))
                    ++nested;
                else if (c == QLatin1Char('}'))
                    --nested;
                else if (nested == 0)
                    own.append(c);
            }
            if (!own.contains(QLatin1String("textFormat: Text.PlainText")))
                found.append(it.key() + QStringLiteral(" line ")
                             + QString::number(text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void QmlConventionsTest::noRelativeImportsOrDrilledScale()
{
    QStringList found;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        // MultilineOption lets ^ match at every line start; without it only an import at the very
        // beginning of the file would be found.
        if (it.value().contains(QRegularExpression(QStringLiteral("^import\\s+\""),
                                                   QRegularExpression::MultilineOption)))
            found.append(it.key() + QStringLiteral(": relative import"));
        // Both spellings are needed: the search is case-sensitive, and the capital P keeps the
        // second from containing the first.
        if (it.value().contains(QLatin1String("pixelScaleFactor")) || it.value().contains(QLatin1String("qtPixelScaleFactor")))
            found.append(it.key() + QStringLiteral(": scale passed down"));
        // The bracket is part of each pattern, so "Font(" does not cover a call ending in
        // "FontForDialog(". "Color()" matches only calls without arguments.
        for (const char *invokable : {"Font(", "FontForDialog(", "Color()"}) {
            if (it.value().contains(QRegularExpression(QStringLiteral("XATheme\\.\\w*")
                                                       + QRegularExpression::escape(QLatin1String(invokable)))))
                found.append(it.key() + QStringLiteral(": theme invokable in a binding"));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void QmlConventionsTest::modulesListEveryFile()
{
    for (const QString &module : {QStringLiteral("XAControls"), QStringLiteral("FileBrowser"), QStringLiteral("Map"),
                                  QStringLiteral("Map/Information"), QStringLiteral("Map/Settings"), QStringLiteral("Map/DeckViews"), QStringLiteral("RibbonUI")}) {
        QFile qmldir(QStringLiteral(":/QMLUI/") + module + QStringLiteral("/qmldir"));
        QVERIFY2(qmldir.open(QIODevice::ReadOnly), qPrintable(module));
        const QString listing = QString::fromUtf8(qmldir.readAll());
        // The first line must name the module with dots, so Map/Settings needs "module
        // Map.Settings". The copy is there because replace changes the string in place.
        QVERIFY2(listing.startsWith(QStringLiteral("module ") + QString(module).replace(QLatin1Char('/'), QLatin1Char('.'))
                                    + QLatin1Char('\n')),
                 qPrintable(module));
        // Subdirectories are left out, so files in Map/Settings are checked against their own
        // qmldir and not against that of Map.
        QDirIterator files(QStringLiteral(":/QMLUI/") + module, {QStringLiteral("*.qml")}, QDir::Files);
        while (files.hasNext()) {
            const QString type = QFileInfo(files.next()).completeBaseName();
            QVERIFY2(listing.contains(type + QStringLiteral(" 1.0 ") + type + QStringLiteral(".qml")),
                     qPrintable(module + QLatin1Char('/') + type));
        }
    }
}

void QmlConventionsTest::noControlsTypeShadowed()
{
    const QSet<QString> controls{QStringLiteral("Button"), QStringLiteral("Label"), QStringLiteral("TextField"),
                                 QStringLiteral("CheckBox"), QStringLiteral("Dialog"), QStringLiteral("Menu"),
                                 QStringLiteral("Popup"), QStringLiteral("Slider"), QStringLiteral("Switch")};
    // QML takes a type's name from its file name, so Button.qml would define a second Button,
    // while a prefixed name such as XAButton passes.
    for (const QString &path : m_files.keys())
        QVERIFY2(!controls.contains(QFileInfo(path).completeBaseName()), qPrintable(path));
}

void QmlConventionsTest::delegatesReadRequiredProperties()
{
    QStringList found;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        // The word boundary lets viewModel.title pass, while model.title and root.model.count are
        // both reported.
        if (it.value().contains(QRegularExpression(QStringLiteral("\\bmodel\\.[a-z]"))))
            found.append(it.key());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

KESTRUNE_TEST(QmlConventionsTest)
#include "qmlconventionstest.moc"
