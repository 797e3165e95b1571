// One keystroke in the context picker's filter over 2,000 contexts: the
// task view answers it with a new context model for the filter text, owned
// by the picker, and the model it replaces goes. Timed from the keystroke
// to the new model with its rows loaded.

#include "core/clock.h"
#include "data/dbhandler.h"
#include "model/library/contextmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kContexts = 2000;
constexpr int kLinks = 20;

bool generate(QSqlDatabase db)
{
    DBHandler handler;
    bool ok = handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db) && db.transaction();
    QSqlQuery query(db);
    ok = ok && query.prepare(QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, 0)"));
    for (int c = 0; ok && c < kContexts; ++c) {
        query.addBindValue(QStringLiteral("C%1").arg(c));
        query.addBindValue(QStringLiteral("Context %1").arg(c));
        // A tree: 200 top-level contexts, the rest below them.
        query.addBindValue(c < 200 ? QString(QLatin1String("")) : QStringLiteral("C%1").arg(c / 10));
        ok = query.exec();
    }
    QSqlQuery link(db);
    ok = ok && link.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, 'T1', ?, ?)"));
    for (int l = 0; ok && l < kLinks; ++l) {
        link.addBindValue(QStringLiteral("L%1").arg(l));
        link.addBindValue(QStringLiteral("C%1").arg(l * 97));
        link.addBindValue(l % 2 ? QStringLiteral("R") : QString(QLatin1String("")));
        ok = link.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "generating failed: %s / %s\n", qPrintable(query.lastError().text()),
                     qPrintable(link.lastError().text()));
    return ok;
}

void BM_ContextPickerKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
    db.setDatabaseName(dir.filePath(QStringLiteral("contexts.odb")));
    if (!dir.isValid() || !db.open() || !generate(db)) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    {
        // The picker item: it owns each model; a rebuild frees the one before.
        QObject picker;
        QPointer<ContextModel> shown;
        // Alternately "Context 1" (about a tenth of the list) and "Context ".
        bool add = true;
        int rows = 0;
        for (auto _ : state) {
            auto *model = new ContextModel(db, QStringLiteral("T1"), QString(), &picker, ContextModel::TaskContexts,
                                           add ? QStringLiteral("Context 1") : QStringLiteral("Context "));
            model->setLightBackgroundTheme(true);
            delete shown.data();
            shown = model;
            model->setNeedsRefresh();
            rows = model->rowCount();
            add = !add;
        }
        state.counters["rowsShown"] = rows;
    }
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}
BENCHMARK(BM_ContextPickerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    Clock::cacheLocalZoneRules();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-contextpicker"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
