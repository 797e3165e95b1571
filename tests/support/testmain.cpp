// The main() of every test executable. It fixes what tests must not inherit
// from the machine (settings, data folders, locale, hash seed, platform), then
// runs the test class named by the first argument, or every class.

#include "support/testregistry.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLocale>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace kestrune::test {
std::map<std::string, TestFactory> &registry();
}
using kestrune::test::SeamWiring;
using kestrune::test::seamWiring;

namespace {

// The functions QtTest runs of a test class: its private slots without
// arguments, less the fixture's own and the data tables.
QStringList testFunctionsOf(const QObject &object)
{
    static const QStringList fixture{QStringLiteral("initTestCase"), QStringLiteral("initTestCase_data"),
                                     QStringLiteral("cleanupTestCase"), QStringLiteral("init"),
                                     QStringLiteral("cleanup")};
    QStringList functions;
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.access() != QMetaMethod::Private || method.methodType() != QMetaMethod::Slot
            || method.parameterCount() != 0 || method.returnType() != QMetaType::Void
            || fixture.contains(name) || name.endsWith(QLatin1String("_data")))
            continue;
        functions.append(name);
    }
    return functions;
}

// A long test class runs as two CTest entries side by side: one names the
// functions it runs, the other sets KESTRUNE_TEST_LEAVE_OUT to the same
// names and runs every other function, so a function added later is never
// left out of both. Returns what is wrong with the list, else nothing.
QString leaveOutFunctions(const QObject &object, QStringList &args)
{
    const QString leaveOut = qEnvironmentVariable("KESTRUNE_TEST_LEAVE_OUT");
    if (leaveOut.isEmpty())
        return QString();
    // QtTest's options that take the next argument as their value.
    static const QStringList withValue{QStringLiteral("-o"), QStringLiteral("-maxwarnings"),
                                       QStringLiteral("-eventdelay"), QStringLiteral("-keydelay"),
                                       QStringLiteral("-mousedelay"), QStringLiteral("-iterations"),
                                       QStringLiteral("-median"), QStringLiteral("-minimumvalue"),
                                       QStringLiteral("-minimumtotal")};
    for (int i = 1; i < args.size(); ++i) {
        if (withValue.contains(args.at(i)))
            ++i;
        else if (!args.at(i).startsWith(QLatin1Char('-')))
            return QStringLiteral("KESTRUNE_TEST_LEAVE_OUT is set and test functions are named too");
    }
    QStringList functions = testFunctionsOf(object);
    for (const QString &name : leaveOut.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!functions.removeOne(name.trimmed()))
            return QStringLiteral("KESTRUNE_TEST_LEAVE_OUT names %1, which %2 does not have")
                .arg(name, QString::fromLatin1(object.metaObject()->className()));
    }
    if (functions.isEmpty())
        return QStringLiteral("KESTRUNE_TEST_LEAVE_OUT leaves no function of %1 to run")
            .arg(QString::fromLatin1(object.metaObject()->className()));
    args.append(functions);
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    // The rendering lane (tests/support/screen-run) sets the real platform and
    // OpenGL; every other test draws offscreen in software.
    if (!qEnvironmentVariableIsSet("KESTRUNE_SCREEN_LANE")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "UTC");
    tzset();
    qputenv("QT_HASH_SEED", "0");
    // Tests make a QML engine per case, and the JavaScript JIT compiles every
    // hot function again for each one, with a page-protection change per
    // function: a third of a scene test's time. The interpreter runs the same
    // code the same way.
    if (qEnvironmentVariableIsEmpty("QV4_FORCE_INTERPRETER"))
        qputenv("QV4_FORCE_INTERPRETER", "1");
    qputenv("LC_ALL", "C.UTF-8");

    // Every test process gets its own home, settings and data folders.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kestrune-test-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary home folder\n");
        return 2;
    }
    const QByteArray base = home.path().toLocal8Bit();
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/.config");
    qputenv("XDG_DATA_HOME", base + "/.local/share");
    qputenv("XDG_CACHE_HOME", base + "/.cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tallyforge.com"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.71.0"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // Test folders that link the shell wire the seams as the program does
    // (see support/programseams.cpp); below the shell nothing is wired, and
    // a question nobody scripted is answered with cancel.
    if (SeamWiring wire = seamWiring())
        wire();

    auto &tests = kestrune::test::registry();
    QStringList args = app.arguments();
    std::string selected;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        selected = args.at(1).toLower().toStdString();
        args.removeAt(1);
    }

    int failures = 0;
    int ran = 0;
    for (const auto &[name, factory] : tests) {
        if (!selected.empty() && name != selected)
            continue;
        std::unique_ptr<QObject> object(factory());
        QStringList classArgs = args;
        if (!selected.empty()) {
            const QString problem = leaveOutFunctions(*object, classArgs);
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(problem));
                return 2;
            }
        }
        failures += QTest::qExec(object.get(), classArgs);
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no test class named '%s'\n", selected.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
