// Value formats on the hot paths of a list load: every stored date of every
// task is read, and every repeating task is searched for its occurrences.

#include "app/xahelper.h"

#include <QDateTime>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStoredDates = 1000000;

// One million distinct stored texts, a few minutes apart over ten years, as
// the writers store them.
const QVector<QString> &storedDates()
{
    static const QVector<QString> texts = [] {
        QVector<QString> list;
        list.reserve(kStoredDates);
        const QDateTime first(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < kStoredDates; ++i)
            list.append(XAHelper::qDateTimeToSQLDate(first.addSecs(qint64(i) * 317)));
        return list;
    }();
    return texts;
}

void parseStoredDates(benchmark::State &state, QDateTime (*parse)(const QString &))
{
    const QVector<QString> &texts = storedDates();
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(parse(text));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

// The fixed-position reader, giving the instant.
void BM_ParseMillionStoredDates_Utc(benchmark::State &state)
{
    parseStoredDates(state, &XAHelper::sqlDateToUtcDateTime);
}
BENCHMARK(BM_ParseMillionStoredDates_Utc)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same, converted to local time through the C library's zone rules.
void BM_ParseMillionStoredDates_Local(benchmark::State &state)
{
    parseStoredDates(state, &XAHelper::sqlDateToQDateTime);
}
BENCHMARK(BM_ParseMillionStoredDates_Local)->Unit(benchmark::kMillisecond)->Iterations(3);

const QDateTime kStart(QDate(2017, 1, 1), QTime(9, 0), Qt::LocalTime);
const QDateTime kFrom(QDate(2018, 1, 1), QTime(0, 0), Qt::LocalTime);
const QDateTime kTill(QDate(2018, 12, 31), QTime(23, 59, 59), Qt::LocalTime);

// A daily task started the year before, searched across a year's window.
void BM_RepeatsInTimespan_DailyAcrossYear(benchmark::State &state)
{
    const QString rule = QStringLiteral("d01");
    for (auto _ : state) {
        QDateTime occurrence;
        benchmark::DoNotOptimize(
            XAHelper::repeatsInTimespan(kStart, QDateTime(), rule, kFrom, kTill, &occurrence, false));
        benchmark::DoNotOptimize(occurrence);
    }
}
BENCHMARK(BM_RepeatsInTimespan_DailyAcrossYear)->Unit(benchmark::kMicrosecond);

// Every one of the 365 occurrences of that year.
void BM_RepeatOccurrences_DailyAcrossYear(benchmark::State &state)
{
    const QString rule = QStringLiteral("d01");
    for (auto _ : state) {
        const QList<QDateTime> all =
            XAHelper::repeatOccurrencesInTimespan(kStart, QDateTime(), rule, kFrom, kTill, 1000);
        if (all.size() != 365)
            state.SkipWithError("expected 365 occurrences");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_RepeatOccurrences_DailyAcrossYear)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
