#include "app/preferenceshandler.h"
#include "app/xaglobalshandler.h"
#include "support/testregistry.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aicommentinspectorhandler.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// Every controller function that QML calls by name exists on the controller
// that the calling scene publishes under that name, and takes as many
// arguments as the call passes where the call writes them out. QML finds a missing one
// only when the call runs, and the guards around most calls swallow it, so a
// renamed or removed slot would leave a button that silently does nothing.
class QmlCallsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNamedCallExists();
    void scannerReadsEachForm_data();
    void scannerReadsEachForm();

private:
    struct Call
    {
        QString receiver;
        QString name;
        bool probe = false; // a `typeof` guard: a property answers it too
        int line = 0;
        int arguments = -1; // how many the call passes; -1 where the scanner cannot tell
    };
    static QList<Call> callsIn(const QString &file, const QString &text);
    static QString missingAmong(const QList<Call> &calls, const QString &file);

    QHash<QString, QString> m_files; // resource path -> text
};

namespace {

// The context properties and root properties under which the program
// publishes its controllers to QML, with the class each one holds.
const QMetaObject *controllerFor(const QString &receiver)
{
    static const QHash<QString, const QMetaObject *> controllers = {
        {QStringLiteral("QtHandler"), &AIActionMapWidget::staticMetaObject},
        {QStringLiteral("QtApplicationHandler"), &MainWindowQMLIntegrated::staticMetaObject},
        {QStringLiteral("applicationHandler"), &MainWindowQMLIntegrated::staticMetaObject},
        {QStringLiteral("QtMainWindowHandler"), &MainWindowQMLIntegrated::staticMetaObject},
        {QStringLiteral("QtWindowHandler"), &MainWindowQMLIntegrated::staticMetaObject},
        {QStringLiteral("QtPreferencesHandler"), &PreferencesHandler::staticMetaObject},
        {QStringLiteral("QtCommentHandler"), &AICommentInspectorHandler::staticMetaObject},
        {QStringLiteral("QtMyDayHandler"), &XAMyDayHandler::staticMetaObject},
        {QStringLiteral("QtCloudLoginHandler"), &AICloudLoginInspectorHandler::staticMetaObject},
        {QStringLiteral("xaGlobalsHandler"), &XAGlobalsHandler::staticMetaObject},
        {QStringLiteral("__xaGlobalsHandler"), &XAGlobalsHandler::staticMetaObject},
    };
    return controllers.value(receiver);
}

bool controllerHasMethod(const QMetaObject *meta, const QByteArray &name)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}

// Whether some function of that name takes that many arguments. A call
// from QML with fewer than a function declares fails ("Insufficient
// arguments") and does nothing; one with more passes the extra ones to
// nothing, which is as surely a mistake. Default arguments make one
// function per count.
bool controllerTakes(const QMetaObject *meta, const QByteArray &name, int arguments, QString *counts)
{
    QList<int> taken;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name)
            continue;
        if (method.parameterCount() == arguments)
            return true;
        taken.append(method.parameterCount());
    }
    std::sort(taken.begin(), taken.end());
    QStringList listed;
    for (int count : qAsConst(taken))
        listed.append(QString::number(count));
    *counts = listed.join(QLatin1String(" or "));
    return taken.isEmpty();
}

const QString &qmlCallReceivers()
{
    static const QString receivers = QStringLiteral(
        "QtHandler|QtApplicationHandler|applicationHandler|QtMainWindowHandler|QtWindowHandler|QtPreferencesHandler|"
        "QtCommentHandler|QtMyDayHandler|QtCloudLoginHandler|xaGlobalsHandler|__xaGlobalsHandler");
    return receivers;
}

// Text with its line comments blanked, so that a call that is only talked
// about does not count; line numbers stay.
QString withoutLineComments(const QString &text)
{
    static const QRegularExpression comment(QStringLiteral("(^|\\s)//[^\\n]*"));
    QString stripped = text;
    stripped.replace(comment, QStringLiteral("\\1"));
    return stripped;
}

int lineAt(const QString &text, int offset)
{
    return int(text.leftRef(offset).count(QLatin1Char('\n'))) + 1;
}

// The number of items of the list that opens at code[open] ("(" or "["),
// counted at its own depth; -1 when it does not close or spreads an array.
int itemsOfList(const QString &code, int open)
{
    const QChar opener = code.at(open);
    const QChar closer = opener == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
    int depth = 0;
    int items = 0;
    bool itemHasText = false;
    QChar quote;
    for (int i = open + 1; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
            itemHasText = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
            itemHasText = true;
        } else if (depth > 0 && (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))) {
            --depth;
        } else if (depth == 0 && c == closer) {
            return items + (itemHasText ? 1 : 0);
        } else if (depth == 0 && c == QLatin1Char(',')) {
            ++items;
            itemHasText = false;
        } else if (depth == 0 && code.midRef(i, 3) == QLatin1String("...")) {
            return -1;
        } else if (!c.isSpace()) {
            itemHasText = true;
        }
    }
    return -1;
}

// The arguments a wrapper hands on: its second argument, when the file
// defines the wrapper as taking (name, args) and the call writes them as a
// list; -1 otherwise.
int wrappedArguments(const QString &code, const QString &wrapper, int afterName)
{
    const QRegularExpression takesArgs(QStringLiteral("\\bfunction\\s+%1\\s*\\(\\s*\\w+\\s*,\\s*args\\b").arg(wrapper));
    if (!takesArgs.match(code).hasMatch())
        return -1;
    int i = afterName;
    while (i < code.size() && code.at(i).isSpace())
        ++i;
    if (i < code.size() && code.at(i) == QLatin1Char(')'))
        return 0;
    if (i >= code.size() || code.at(i) != QLatin1Char(','))
        return -1;
    ++i;
    while (i < code.size() && code.at(i).isSpace())
        ++i;
    return i < code.size() && code.at(i) == QLatin1Char('[') ? itemsOfList(code, i) : -1;
}

} // namespace

QList<QmlCallsTest::Call> QmlCallsTest::callsIn(const QString &file, const QString &text)
{
    const QString code = withoutLineComments(text);
    QList<Call> calls;
    const auto collect = [&](const QRegularExpression &pattern, const QString &fixedReceiver, bool probe) {
        QRegularExpressionMatchIterator it = pattern.globalMatch(code);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString receiver = fixedReceiver.isEmpty() ? match.captured(QStringLiteral("receiver")) : fixedReceiver;
            const int line = lineAt(code, int(match.capturedStart()));
            const QString named = match.captured(QStringLiteral("name"));
            if (!named.isEmpty()) {
                const int end = int(match.capturedEnd());
                const bool called = !probe && end > 0 && code.at(end - 1) == QLatin1Char('(');
                calls.append({receiver, named, probe, line, called ? itemsOfList(code, end - 1) : -1});
                continue;
            }
            // A wrapper's first argument may choose between names.
            static const QRegularExpression literal(QStringLiteral("[\"'](\\w+)[\"']"));
            const int arguments = wrappedArguments(code, match.captured(QStringLiteral("wrapper")),
                                                   int(match.capturedEnd(QStringLiteral("argument"))));
            QRegularExpressionMatchIterator names = literal.globalMatch(match.captured(QStringLiteral("argument")));
            while (names.hasNext())
                calls.append({receiver, names.next().captured(1), probe, line, arguments});
        }
    };
    const QString receivers = qmlCallReceivers();
    // QtHandler.completeItem(…), QtHandler["completeItem"], typeof QtHandler.completeItem
    collect(QRegularExpression(QStringLiteral("\\b(?<receiver>%1)\\s*\\.\\s*(?<name>\\w+)\\s*\\(").arg(receivers)),
            {}, false);
    collect(QRegularExpression(QStringLiteral("\\b(?<receiver>%1)\\s*\\[\\s*[\"'](?<name>\\w+)[\"']\\s*\\]").arg(receivers)),
            {}, false);
    collect(QRegularExpression(QStringLiteral("\\btypeof\\s+(?<receiver>%1)\\s*\\.\\s*(?<name>\\w+)").arg(receivers)),
            {}, true);
    // The scenes' own wrappers around the task view and the main window:
    // callHandler("completeItem", …), handlerCall(done ? "a" : "b", …).
    collect(QRegularExpression(QStringLiteral(
                "(?<![\\w.])(?:root\\.)?(?<wrapper>callHandler|handlerCall|handlerValue|handler|call)\\s*\\("
                "(?<argument>[^,\\)\\[]*)")),
            QStringLiteral("QtHandler"), false);
    collect(QRegularExpression(QStringLiteral(
                "(?<![\\w.])(?:root\\.)?(?<wrapper>callApplication)\\s*\\((?<argument>[^,\\)\\[]*)")),
            QStringLiteral("QtApplicationHandler"), false);
    // Properties that name the task view function a control calls.
    collect(QRegularExpression(QStringLiteral(
                "\\b(?:operation|listCall|choiceCall|selectionCall|closedCall)\\s*:\\s*[\"'](?<name>\\w+)[\"']")),
            QStringLiteral("QtHandler"), false);
    // The preference rows name the preferences function they call.
    collect(QRegularExpression(QStringLiteral("\\b(?:changeSlot|storeFunction)\\s*:\\s*[\"'](?<name>\\w+)[\"']")),
            QStringLiteral("QtPreferencesHandler"), false);
    if (file.contains(QLatin1String("/Settings/")))
        collect(QRegularExpression(QStringLiteral("\\baction\\s*:\\s*[\"'](?<name>\\w+)[\"']")),
                QStringLiteral("QtPreferencesHandler"), false);
    return calls;
}

QString QmlCallsTest::missingAmong(const QList<Call> &calls, const QString &file)
{
    // The title bars of the frameless side windows (quick add, the note
    // editor as a window of its own) call the window object that each such
    // window publishes for itself; none of those windows is built yet, so
    // there is no class to hold their calls against.
    static const QStringList windowOwnBars = {QStringLiteral(":/QMLUI/imports/XAComponents.2/XAWindowTitleBar.qml"),
                                              QStringLiteral(":/QMLUI/imports/XAComponents.2/XAWindowTitleBarNotepad.qml")};
    if (windowOwnBars.contains(file))
        return {};
    QStringList missing;
    for (const Call &call : calls) {
        const QMetaObject *meta = controllerFor(call.receiver);
        if (!meta) {
            missing.append(QStringLiteral("%1:%2: %3 is no published controller").arg(file).arg(call.line).arg(call.receiver));
            continue;
        }
        const QByteArray name = call.name.toLatin1();
        QString counts;
        if (call.arguments >= 0 && !controllerTakes(meta, name, call.arguments, &counts)) {
            missing.append(QStringLiteral("%1:%2: %3.%4 called with %5 argument(s) (%6 takes %7)")
                               .arg(file)
                               .arg(call.line)
                               .arg(call.receiver, call.name)
                               .arg(call.arguments)
                               .arg(QLatin1String(meta->className()), counts));
            continue;
        }
        if (controllerHasMethod(meta, name) || (call.probe && meta->indexOfProperty(name.constData()) >= 0))
            continue;
        missing.append(QStringLiteral("%1:%2: %3.%4 (%5 has no such function)")
                           .arg(file)
                           .arg(call.line)
                           .arg(call.receiver, call.name, QLatin1String(meta->className())));
    }
    return missing.join(QLatin1Char('\n'));
}

void QmlCallsTest::initTestCase()
{
    for (const QString &root : {QStringLiteral(":/QMLUI"), QStringLiteral(":/welcome/QMLUI"),
                                QStringLiteral(":/myday/QMLUI")}) {
        QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_files.insert(file.fileName(), QString::fromUtf8(file.readAll()));
        }
    }
    QVERIFY(m_files.contains(QStringLiteral(":/QMLUI/mainOSX.qml")));
    QVERIFY(m_files.contains(QStringLiteral(":/QMLUI/Map/MapExtContainer.qml")));
}

void QmlCallsTest::everyNamedCallExists()
{
    QStringList missing;
    QSet<QString> seen;
    int counted = 0;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QList<Call> calls = callsIn(it.key(), it.value());
        for (const Call &call : calls) {
            seen.insert(call.receiver + QLatin1Char('.') + call.name);
            counted += call.arguments >= 0 ? 1 : 0;
        }
        const QString inFile = missingAmong(calls, it.key());
        if (!inFile.isEmpty())
            missing.append(inFile);
    }
    missing.sort();
    // The test log cuts long failure messages: each one is its own line.
    for (const QString &entry : qAsConst(missing))
        qWarning().noquote() << entry;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 file(s) call a controller function that does not exist, or with other arguments; see the warnings")
                            .arg(missing.size())));
    // The scenes call well over a hundred controller functions by name: a
    // scanner that finds a handful has stopped reading them.
    QVERIFY2(seen.size() > 150, qPrintable(QString::number(seen.size())));
    // Most calls write their arguments out (about 300): a scanner that
    // counts a handful has stopped reading them.
    QVERIFY2(counted > 200, qPrintable(QString::number(counted)));
}

void QmlCallsTest::scannerReadsEachForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("missing");

    const QString map = QStringLiteral(":/QMLUI/Map/Sample.qml");
    QTest::newRow("direct call") << map << QStringLiteral("onClicked: QtHandler.completeItem(uid, false)")
                                 << QStringList{QStringLiteral("QtHandler.completeItem")} << QStringList{};
    QTest::newRow("direct call short of an argument")
        << map << QStringLiteral("onClicked: QtHandler.completeItem(uid)")
        << QStringList{QStringLiteral("QtHandler.completeItem")} << QStringList{QStringLiteral("QtHandler.completeItem")};
    QTest::newRow("direct call with nested arguments")
        << map << QStringLiteral("QtHandler.completeItem(pick(a, \"x, y\"), [1, 2].length > 0)")
        << QStringList{QStringLiteral("QtHandler.completeItem")} << QStringList{};
    QTest::newRow("wrapper short of arguments")
        << map
        << QStringLiteral("function handler(name, args) { return QtHandler[name].apply(QtHandler, args || []) }\n"
                          "onRightClicked: root.handler(\"showLibraryContextMenu\", [row.uid])")
        << QStringList{QStringLiteral("QtHandler.showLibraryContextMenu")}
        << QStringList{QStringLiteral("QtHandler.showLibraryContextMenu")};
    QTest::newRow("wrapper with every argument")
        << map
        << QStringLiteral("function callHandler(name, args) { return QtHandler[name].apply(QtHandler, args) }\n"
                          "callHandler(\"showLibraryContextMenu\", [x, y, at(1, 2), 0, row.uid])")
        << QStringList{QStringLiteral("QtHandler.showLibraryContextMenu")} << QStringList{};
    QTest::newRow("wrapper defined elsewhere") << map << QStringLiteral("callHandler(\"completeItem\", [uid])")
                                               << QStringList{QStringLiteral("QtHandler.completeItem")}
                                               << QStringList{};
    QTest::newRow("indexed call") << map << QStringLiteral("QtHandler[\"noSuchOperation\"](uid)")
                                  << QStringList{QStringLiteral("QtHandler.noSuchOperation")}
                                  << QStringList{QStringLiteral("QtHandler.noSuchOperation")};
    QTest::newRow("guarded call") << map
                                  << QStringLiteral("if (typeof QtHandler.noSuchOperation === \"function\")\n"
                                                    "    QtHandler.noSuchOperation()")
                                  << QStringList{QStringLiteral("QtHandler.noSuchOperation"),
                                                 QStringLiteral("QtHandler.noSuchOperation")}
                                  << QStringList{QStringLiteral("QtHandler.noSuchOperation")};
    QTest::newRow("wrapper choosing between names")
        << map << QStringLiteral("root.callHandler(done ? \"uncompleteItem\" : \"completeItem\", [uid])")
        << QStringList{QStringLiteral("QtHandler.uncompleteItem"), QStringLiteral("QtHandler.completeItem")}
        << QStringList{};
    QTest::newRow("wrapper with a misspelt name")
        << map << QStringLiteral("handlerCall(\"completeItm\", [uid])")
        << QStringList{QStringLiteral("QtHandler.completeItm")} << QStringList{QStringLiteral("QtHandler.completeItm")};
    QTest::newRow("wrapper with a computed name") << map << QStringLiteral("root.callHandler(picker.listCall, [])")
                                                  << QStringList{} << QStringList{};
    QTest::newRow("main window") << map << QStringLiteral("QtApplicationHandler.noSuchCommand()")
                                 << QStringList{QStringLiteral("QtApplicationHandler.noSuchCommand")}
                                 << QStringList{QStringLiteral("QtApplicationHandler.noSuchCommand")};
    QTest::newRow("named in a property") << map << QStringLiteral("listCall: \"noSuchList\"")
                                         << QStringList{QStringLiteral("QtHandler.noSuchList")}
                                         << QStringList{QStringLiteral("QtHandler.noSuchList")};
    QTest::newRow("comment") << map << QStringLiteral("x: 1 // QtHandler.noSuchOperation()") << QStringList{}
                             << QStringList{};
    QTest::newRow("preference row") << QStringLiteral(":/QMLUI/Map/Settings/Sample.qml")
                                    << QStringLiteral("changeSlot: \"noSuchPreference\"")
                                    << QStringList{QStringLiteral("QtPreferencesHandler.noSuchPreference")}
                                    << QStringList{QStringLiteral("QtPreferencesHandler.noSuchPreference")};
}

void QmlCallsTest::scannerReadsEachForm()
{
    QFETCH(QString, file);
    QFETCH(QString, qml);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, missing);

    const QList<Call> found = callsIn(file, qml);
    QStringList names;
    for (const Call &call : found)
        names.append(call.receiver + QLatin1Char('.') + call.name);
    names.sort();
    calls.sort();
    QCOMPARE(names, calls);

    const QString report = missingAmong(found, file);
    for (const QString &name : missing)
        QVERIFY2(report.contains(QStringLiteral(": ") + name + QStringLiteral(" (")) || report.contains(QStringLiteral(": ") + name + QStringLiteral(" called with")),
                 qPrintable(report));
    if (missing.isEmpty())
        QVERIFY2(report.isEmpty(), qPrintable(report));
}

KESTRUNE_TEST(QmlCallsTest)
#include "qmlcallstest.moc"
