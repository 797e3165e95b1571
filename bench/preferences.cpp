// The preferences: one password check at the stored cost (the task view's
// authorisation may check up to seven levels in a row), and the opening of
// the preferences window with its eight panels.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "app/xatheme.h"
#include "ui/mainwindow/qmltyperegistry.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_PasswordCheck(benchmark::State &state)
{
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("correct horse battery"), 99);
    for (auto _ : state)
        benchmark::DoNotOptimize(handler.authenticatePasswordForLevel(QStringLiteral("correct horse battery"), 99));
}

void BM_PasswordSet(benchmark::State &state)
{
    PreferencesHandler handler;
    for (auto _ : state)
        handler.setPasswordForLevel(QStringLiteral("correct horse battery"), 99);
}

// Made, loaded, shown and drawn once, as at the first Preferences command.
void BM_PreferencesWindowOpening(benchmark::State &state)
{
    PreferencesHandler preferences;
    for (auto _ : state) {
        ModernSettingsDialog dialog;
        dialog.setPreferencesHandler(&preferences);
        dialog.initPropertiesForQML();
        dialog.createPropertiesView();
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog) || !dialog.rootObject())
            state.SkipWithError("the window did not open");
        (void)dialog.grabWindow();
    }
}

} // namespace

BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PasswordSet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PreferencesWindowOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // Settings of its own, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));
    AppContext &context = AppContext::instance();
    context.setApplicationFontFamily(QStringLiteral("Helvetica"));
    auto *theme = new XATheme();
    context.setTheme(theme);
    registerKestruneQmlTypes(theme);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
