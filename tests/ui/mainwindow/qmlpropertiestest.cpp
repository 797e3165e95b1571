/*
 * Checks property names read in the C++ sources under the UI directory against the names that QML
 * items declare. The setup builds one set of declared names, from the scene files in the resources
 * and from the meta-objects of item types, and loads the C++ sources from disk. A scanner then
 * pulls each quoted name out of a source text with its line, and a second step reports those found
 * neither in that set nor in a short list of dynamic properties. A table of small samples tests
 * the scanner and the report on their own.
 */
#include "support/testregistry.h"
#include "ui/taskview/mapnodeitem.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/rownodeitem.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

// Every property that the controllers still read from a QML item by a name
// in quotes (`item->property("selectedTab")`) is one that some item of the
// scenes declares. A misspelt or renamed one reads an invalid QVariant,
// which converts quietly to an empty text, a zero or false: the read then
// "works" and the feature behind it silently stops.
class QmlPropertiesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyReadPropertyIsDeclared();
    void scannerReadsEachForm_data();
    void scannerReadsEachForm();

private:
    struct Read
    {
        QString name;
        // Counted from 1, as editors do.
        int line = 0;
    };
    static QList<Read> readsIn(const QString &text);
    QString undeclaredAmong(const QList<Read> &reads, const QString &file) const;

    // Bare names from all the scenes and item types together: a read passes when any one of them
    // declares the name, whichever item it is read from.
    QSet<QString> m_declared;
    QHash<QString, QString> m_sources; // path below src/ui -> text
};

namespace {

// Values the controllers keep on their own C++ objects as dynamic
// properties: they are set and read in C++, no scene declares them.
const QSet<QString> &cppDynamicProperties()
{
    static const QSet<QString> names = {
        QStringLiteral("kestruneConnected"), // on the badge timer: connected once
        QStringLiteral("xa_priority"),       // on a task menu entry: the priority it sets
    };
    return names;
}

QString withoutLineCommentsInCpp(const QString &text)
{
    static const QRegularExpression comment(QStringLiteral("(^|\\s)//[^\\n]*"));
    QString stripped = text;
    stripped.replace(comment, QStringLiteral("\\1"));
    return stripped;
}

// The offset must come from the same text that is passed in: with two newlines before it, the
// result is 3.
int lineOf(const QString &text, int offset)
{
    return int(text.leftRef(offset).count(QLatin1Char('\n'))) + 1;
}

// propertyCount() includes inherited properties, so one call covers the base classes as well.
void addPropertiesOf(const QMetaObject *meta, QSet<QString> &into)
{
    for (int i = 0; i < meta->propertyCount(); ++i)
        into.insert(QLatin1String(meta->property(i).name()));
}

} // namespace

// Finds reads in the order of the text. The closing parenthesis must follow the quoted name, so a
// name held in a variable or constant is not picked up. Lines are worked out on the stripped text,
// since the match offsets belong to it.
QList<QmlPropertiesTest::Read> QmlPropertiesTest::readsIn(const QString &text)
{
    const QString code = withoutLineCommentsInCpp(text);
    // `item->property("x")`, `item.property("x")`; `setProperty("x", …)` is a
    // write and not matched.
    static const QRegularExpression read(QStringLiteral("(?:->|\\.)\\s*property\\s*\\(\\s*\"(\\w+)\"\\s*\\)"));
    QList<Read> reads;
    QRegularExpressionMatchIterator it = read.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        reads.append({match.captured(1), lineOf(code, int(match.capturedStart()))});
    }
    return reads;
}

// Gives one line of text for each unknown read, and an empty text when all are known. It relies on
// initTestCase() having filled the declared names.
QString QmlPropertiesTest::undeclaredAmong(const QList<Read> &reads, const QString &file) const
{
    QStringList undeclared;
    for (const Read &read : reads) {
        if (m_declared.contains(read.name) || cppDynamicProperties().contains(read.name))
            continue;
        undeclared.append(
            QStringLiteral("%1:%2: \"%3\" is declared by no item of the scenes").arg(file).arg(read.line).arg(read.name));
    }
    return undeclared.join(QLatin1Char('\n'));
}

// Runs once before the other tests and fills both members that they read. If a check in here
// fails, Qt Test skips the test functions, so none runs against a half-filled set.
void QmlPropertiesTest::initTestCase()
{
    // What the scenes declare themselves.
    static const QRegularExpression declaration(QStringLiteral(
        "\\b(?:default\\s+|readonly\\s+|required\\s+)*property\\s+(?:alias|[\\w.]+(?:<[\\w.]+>)?)\\s+(\\w+)"));
    int files = 0;
    for (const QString &root : {QStringLiteral(":/QMLUI"), QStringLiteral(":/welcome/QMLUI"),
                                QStringLiteral(":/myday/QMLUI")}) {
        QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The capture is the name after the type: "readonly property int count: 0" gives
            // "count", and "property alias item: loader.item" gives "item".
            QRegularExpressionMatchIterator names = declaration.globalMatch(QString::fromUtf8(file.readAll()));
            while (names.hasNext())
                m_declared.insert(names.next().captured(1));
            ++files;
        }
    }
    // Iterating a resource folder that is absent yields nothing and raises no error, so only this
    // count would show that the scenes were not linked in.
    QVERIFY2(files > 100, qPrintable(QString::number(files)));
    QVERIFY(m_declared.contains(QStringLiteral("selectedTab")));

    // What the item types the scenes are built of declare: Qt Quick's own
    // (the width of a window, the item of a loader) and the program's.
    addPropertiesOf(&QQuickItem::staticMetaObject, m_declared);
    // A window is not a QQuickItem, so its properties have to be added separately.
    addPropertiesOf(&QQuickWindow::staticMetaObject, m_declared);
    addPropertiesOf(&NodeItem::staticMetaObject, m_declared);
    addPropertiesOf(&MapNodeItem::staticMetaObject, m_declared);
    addPropertiesOf(&RowNodeItem::staticMetaObject, m_declared);
    // The C++ classes behind these types are not in Qt's public headers, so a sample of each is
    // created from QML and its meta-object read instead.
    QQmlEngine engine;
    for (const char *type : {"Loader", "Flickable", "Text", "TextInput", "TextEdit", "ListView", "Rectangle"}) {
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick 2.12\n") + type + " {}", QUrl());
        // create() hands the object to the caller, and returns null on an error, which the
        // component then describes. The object is destroyed before the component and the engine it
        // came from.
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        addPropertiesOf(made->metaObject(), m_declared);
    }

    // These files are read from disk, not from resources, so the directory that the build passes
    // in this macro must be present when the test runs.
    QDirIterator it(QStringLiteral(KESTRUNE_UI_SOURCES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QDir sources(QStringLiteral(KESTRUNE_UI_SOURCES));
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Keys are relative to that directory, which keeps the reports short and independent of
        // where the sources lie.
        m_sources.insert(sources.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    // A known file stands for the whole tree: a wrong directory would otherwise leave no sources
    // and nothing to report.
    QVERIFY(m_sources.contains(QStringLiteral("taskview/aiactionmapwidget_librarydock.cpp")));
}

void QmlPropertiesTest::everyReadPropertyIsDeclared()
{
    QStringList undeclared;
    int reads = 0;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        const QList<Read> found = readsIn(it.value());
        reads += found.size();
        // One entry holds all the unknown reads of a file, one to a line, so the count in the
        // failure message is of files, not of reads.
        const QString inFile = undeclaredAmong(found, it.key());
        if (!inFile.isEmpty())
            undeclared.append(inFile);
    }
    // QHash has no fixed order; sorting keeps the log the same from run to run.
    undeclared.sort();
    for (const QString &entry : qAsConst(undeclared))
        qWarning().noquote() << entry;
    QVERIFY2(undeclared.isEmpty(),
             qPrintable(QStringLiteral("%1 file(s) read a property no scene declares; see the warnings")
                            .arg(undeclared.size())));
    // Dozens of reads by name remain outside the nodes: a scanner that
    // finds none has stopped reading them.
    QVERIFY2(reads > 30, qPrintable(QString::number(reads)));
}

// Each row gives a snippet, the names the scanner must find in it, and those of them that must be
// reported. The rows for known names depend on the set that initTestCase() built.
void QmlPropertiesTest::scannerReadsEachForm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("undeclared");

    QTest::newRow("declared by a scene") << QStringLiteral("list->property(\"selectedTab\").toInt();")
                                         << QStringList{QStringLiteral("selectedTab")} << QStringList{};
    QTest::newRow("misspelt") << QStringLiteral("list->property(\"selectedTabb\").toInt();")
                              << QStringList{QStringLiteral("selectedTabb")}
                              << QStringList{QStringLiteral("selectedTabb")};
    QTest::newRow("declared by the node type") << QStringLiteral("node->property(\"loadflag\").toInt();")
                                               << QStringList{QStringLiteral("loadflag")} << QStringList{};
    // Known through the Loader created in initTestCase(), as "item" is a property of that type and
    // not of QQuickItem.
    QTest::newRow("declared by Qt Quick") << QStringLiteral("loader->property(\"item\").value<QObject *>();")
                                          << QStringList{QStringLiteral("item")} << QStringList{};
    QTest::newRow("on a value") << QStringLiteral("const QVariant v = panel.property(\"noSuchValue\");")
                                << QStringList{QStringLiteral("noSuchValue")}
                                << QStringList{QStringLiteral("noSuchValue")};
    QTest::newRow("a write") << QStringLiteral("node->setProperty(\"noSuchValue\", 1);") << QStringList{}
                             << QStringList{};
    QTest::newRow("comment") << QStringLiteral("x = 1; // node->property(\"noSuchValue\")") << QStringList{}
                             << QStringList{};
    // Accepted because of cppDynamicProperties(), without any scene declaring it.
    QTest::newRow("kept by C++") << QStringLiteral("timer.property(\"kestruneConnected\").toBool();")
                                 << QStringList{QStringLiteral("kestruneConnected")} << QStringList{};
}

void QmlPropertiesTest::scannerReadsEachForm()
{
    QFETCH(QString, code);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, undeclared);

    const QList<Read> found = readsIn(code);
    QStringList names;
    for (const Read &read : found)
        names.append(read.name);
    // Not sorted first: the scanner must return names in the order of the text.
    QCOMPARE(names, reads);

    const QString report = undeclaredAmong(found, QStringLiteral("sample.cpp"));
    // The quotes make it a match of the whole name: "selectedTab" would otherwise be found inside
    // "selectedTabb".
    for (const QString &name : undeclared)
        QVERIFY2(report.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(report));
    // A row that expects no report must get none at all, so a known name that is wrongly reported
    // fails here.
    if (undeclared.isEmpty())
        QVERIFY2(report.isEmpty(), qPrintable(report));
}

KESTRUNE_TEST(QmlPropertiesTest)
#include "qmlpropertiestest.moc"
