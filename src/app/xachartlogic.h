#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The arithmetic of the dashboard's charts: the y-axis scale of a line
// chart and the per-period lists, held to the number of periods. QML
// reaches it as the singleton "XAChartLogic".
class XAChartLogic : public QObject
{
    Q_OBJECT
public:
    explicit XAChartLogic(QObject *parent = nullptr);

    // The scale over every value of `datasets` (a list of value lists):
    // "min" 0, "max" the largest value raised to 5, "stepWidth" the
    // largest value over `steps` (in tens above 100), at least 1. Values
    // that are no number count as 0.
    Q_INVOKABLE static QVariantMap valueBounds(const QVariantList &datasets, int steps);
    // Exactly `count` numbers: the given ones, 0 for missing ones and for
    // values that are no number.
    Q_INVOKABLE static QVariantList seriesValues(const QVariantList &values, int count);
    // Exactly `count` labels: the given ones when `show`, else empty texts;
    // missing ones are empty.
    Q_INVOKABLE static QStringList periodLabels(const QVariantList &labels, int count, bool show);
    // Whether a tile of `width` has room for the labels of `count` periods.
    Q_INVOKABLE static bool labelsFit(double width, int count, double scale);
};
