/*
 * Stateless arithmetic that prepares chart data. Numeric values pass through numberOf() first, so
 * text, NaN and infinity become 0 before they can reach a scale or a series.
 */
#include "app/xachartlogic.h"

#include <algorithm>
#include <cmath>

namespace {

double numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

} // namespace

XAChartLogic::XAChartLogic(QObject *parent)
    : QObject(parent)
{
}

QVariantMap XAChartLogic::valueBounds(const QVariantList &datasets, int steps)
{
    double largest = 0;
    bool any = false;
    for (const QVariant &dataset : datasets) {
        for (const QVariant &value : dataset.toList()) {
            const double number = numberOf(value);
            // The first value replaces the initial 0, so a list of only negative values has a
            // negative largest value; the limits below still give a maximum of 5 and a step of 1.
            largest = any ? std::max(largest, number) : number;
            any = true;
        }
    }
    const int stepCount = std::max(1, steps);
    // With 4 steps, 42 gives 10.5 and so 11, while 250 gives 6.25 tens and so 70. A step count
    // below 1 was raised to 1, which rules out dividing by zero.
    double step = largest > 100 ? std::ceil(largest / stepCount / 10) * 10 : std::ceil(largest / stepCount);
    if (step < 1)
        step = 1;
    QVariantMap bounds;
    bounds.insert(QStringLiteral("min"), 0);
    bounds.insert(QStringLiteral("max"), std::max(largest, 5.0));
    bounds.insert(QStringLiteral("stepWidth"), step);
    return bounds;
}

QVariantList XAChartLogic::seriesValues(const QVariantList &values, int count)
{
    QVariantList series;
    for (int i = 0; i < count; ++i)
        series.append(i < values.size() ? numberOf(values.at(i)) : 0.0);
    return series;
}

QStringList XAChartLogic::periodLabels(const QVariantList &labels, int count, bool show)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(show && i < labels.size() ? labels.at(i).toString() : QString());
    return result;
}

bool XAChartLogic::labelsFit(double width, int count, double scale)
{
    return width >= 38.0 * count * scale;
}
