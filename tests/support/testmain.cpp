// The main() of every test executable. It fixes what tests must not inherit
// from the machine (settings, data folders, locale, hash seed, platform), then
// runs the test class named by the first argument, or every class.

#include "support/testregistry.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLocale>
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
        failures += QTest::qExec(object.get(), args);
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no test class named '%s'\n", selected.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
