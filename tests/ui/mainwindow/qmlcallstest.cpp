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

// Every controller function that QML calls by name exists on the controller
// that the calling scene publishes under that name. QML finds a missing one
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
                calls.append({receiver, named, probe, line});
                continue;
            }
            // A wrapper's first argument may choose between names.
            static const QRegularExpression literal(QStringLiteral("[\"'](\\w+)[\"']"));
            QRegularExpressionMatchIterator names = literal.globalMatch(match.captured(QStringLiteral("argument")));
            while (names.hasNext())
                calls.append({receiver, names.next().captured(1), probe, line});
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
                "(?<![\\w.])(?:root\\.)?(?:callHandler|handlerCall|handlerValue|call)\\s*\\((?<argument>[^,\\)\\[]*)")),
            QStringLiteral("QtHandler"), false);
    collect(QRegularExpression(QStringLiteral("(?<![\\w.])(?:root\\.)?callApplication\\s*\\((?<argument>[^,\\)\\[]*)")),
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
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QList<Call> calls = callsIn(it.key(), it.value());
        for (const Call &call : calls)
            seen.insert(call.receiver + QLatin1Char('.') + call.name);
        const QString inFile = missingAmong(calls, it.key());
        if (!inFile.isEmpty())
            missing.append(inFile);
    }
    missing.sort();
    // The test log cuts long failure messages: each one is its own line.
    for (const QString &entry : qAsConst(missing))
        qWarning().noquote() << entry;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 file(s) call a controller function that does not exist; see the warnings")
                            .arg(missing.size())));
    // The scenes call well over a hundred controller functions by name: a
    // scanner that finds a handful has stopped reading them.
    QVERIFY2(seen.size() > 150, qPrintable(QString::number(seen.size())));
}

void QmlCallsTest::scannerReadsEachForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("missing");

    const QString map = QStringLiteral(":/QMLUI/Map/Sample.qml");
    QTest::newRow("direct call") << map << QStringLiteral("onClicked: QtHandler.completeItem(uid)")
                                 << QStringList{QStringLiteral("QtHandler.completeItem")} << QStringList{};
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
        QVERIFY2(report.contains(QStringLiteral(": ") + name + QStringLiteral(" (")), qPrintable(report));
    if (missing.isEmpty())
        QVERIFY2(report.isEmpty(), qPrintable(report));
}

KESTRUNE_TEST(QmlCallsTest)
#include "qmlcallstest.moc"
