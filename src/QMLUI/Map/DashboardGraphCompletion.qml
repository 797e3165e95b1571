import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAChartLogic 1.0
import Map 1.0

// The content of a completion-statistics tile of the dashboard: a line
// chart of the tasks due and completed per period and, on a wide tile, the
// period's totals with a doughnut. The lists may be shorter than the number
// of periods: missing labels stay empty and missing values count as 0.
Rectangle {
    id: dashboardGraphCompletionFrame_

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property string label: ""
    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0
    property int targetTimespanOpenTasks: 0
    property int targetTimespanCompletedTasks: 0
    property int targetTimespanDeletedTasks: 0
    property int xValueCount: 0
    property var xLabel: []
    property var xDueTasks: []
    property var xCompletedTasks: []
    property var activeLabel: []
    property int scaleMaxValue_: 0
    property int scaleMinValue_: 0
    property int scaleStepWidth_: 0
    property int scaleSteps_: 5
    property string scaleFontFamily_: XATheme.platform === "winrt" ? "'Segoe UI'"
                                      : (XATheme.platform === "android" ? "'Roboto'" : "'Arial'")
    readonly property var dueValues: XAChartLogic.seriesValues(xDueTasks, xValueCount)
    readonly property var completedValues: XAChartLogic.seriesValues(xCompletedTasks, xValueCount)
    property var chartLineData: ({
        labels: activeLabel,
        datasets: [{
            fillColor: XATheme.colors.chartDueFill,
            strokeColor: XATheme.colors.chartDue,
            pointColor: XATheme.colors.chartDue,
            pointStrokeColor: XATheme.colors.paper,
            data: dueValues
        }, {
            fillColor: XATheme.colors.chartCompletedFill,
            strokeColor: XATheme.colors.chartCompleted,
            pointColor: XATheme.colors.chartCompleted,
            pointStrokeColor: XATheme.colors.paper,
            data: completedValues
        }]
    })
    readonly property int periodCompleted: targetTimespanCompletedTasks + targetTimespanDeletedTasks
    readonly property alias lineChart: completionChartMonthBar_

    function setValueBounds() {
        const bounds = XAChartLogic.valueBounds([dueValues, completedValues], scaleSteps_)
        scaleMinValue_ = bounds.min
        scaleMaxValue_ = bounds.max
        scaleStepWidth_ = bounds.stepWidth
    }
    function reloadBarChart() {
        setValueBounds()
        activeLabel = XAChartLogic.periodLabels(xLabel, xValueCount,
                                                XAChartLogic.labelsFit(width, xValueCount, s))
        completionChartMonthBar_.repaint()
        completionChartMonthBar_.requestPaint()
    }
    function reanchor() {
        anchors.fill = parent
    }

    color: XATheme.colors.paper
    onWidthChanged: reloadBarChart()

    QChart {
        id: completionChartMonthBar_
        objectName: "completionChartMonthBar_"
        anchors.fill: parent
        chartType: ChartJS.ChartType.LINE
        chartData: dashboardGraphCompletionFrame_.chartLineData
        chartAnimated: XATheme.platform === "osx" || XATheme.platform === "windows"
                       || XATheme.platform === "winrt"
        chartAnimationEasing: Easing.OutBounce
        chartAnimationDuration: 2000
        chartOptions: ({
            bezierCurve: true,
            datasetFill: true,
            datasetStrokeWidth: 1 * dashboardGraphCompletionFrame_.s,
            pointDotRadius: 3 * dashboardGraphCompletionFrame_.s,
            pointDotStrokeWidth: 1 * dashboardGraphCompletionFrame_.s,
            scaleFontColor: XATheme.colors.ink,
            scaleFontFamily: dashboardGraphCompletionFrame_.scaleFontFamily_,
            scaleFontSize: 10 * dashboardGraphCompletionFrame_.s,
            scaleGridLineWidth: 1,
            scaleLineColor: XATheme.colors.chartScaleLine,
            scaleOverride: true,
            scaleShowGridLines: true,
            scaleStartValue: dashboardGraphCompletionFrame_.scaleMinValue_,
            scaleSteps: dashboardGraphCompletionFrame_.scaleSteps_,
            scaleStepWidth: dashboardGraphCompletionFrame_.scaleStepWidth_
        })
    }

    Rectangle {
        id: comletionStatsPanel_
        objectName: "comletionStatsPanel_"
        visible: dashboardGraphCompletionFrame_.width > 240 * dashboardGraphCompletionFrame_.s
        color: XATheme.colors.chartTotalsPanel
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8 * dashboardGraphCompletionFrame_.s
        anchors.rightMargin: 8 * dashboardGraphCompletionFrame_.s
        width: completionStats_.width + 16 * dashboardGraphCompletionFrame_.s + completionChartPie_.width
               + 8 * dashboardGraphCompletionFrame_.s
        height: completionStats_.height + 16 * dashboardGraphCompletionFrame_.s

        Column {
            id: completionStats_
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 8 * dashboardGraphCompletionFrame_.s
            anchors.rightMargin: 8 * dashboardGraphCompletionFrame_.s
            width: 100 * dashboardGraphCompletionFrame_.s
            height: 42 * dashboardGraphCompletionFrame_.s
            spacing: 4 * dashboardGraphCompletionFrame_.s

            Row {
                spacing: 4 * dashboardGraphCompletionFrame_.s
                Rectangle {
                    width: 11 * dashboardGraphCompletionFrame_.s
                    height: width
                    color: XATheme.colors.chartCompletedFill
                    border.color: XATheme.colors.paper
                    border.width: 1
                }
                Text {
                    objectName: "completedTotal"
                    textFormat: Text.PlainText
                    text: qsTr("Completed: ") + dashboardGraphCompletionFrame_.periodCompleted
                    color: XATheme.colors.paper
                    font: XATheme.fonts.tabLabel
                }
            }
            Row {
                spacing: 4 * dashboardGraphCompletionFrame_.s
                Rectangle {
                    width: 11 * dashboardGraphCompletionFrame_.s
                    height: width
                    color: XATheme.colors.chartDue
                    border.color: XATheme.colors.paper
                    border.width: 1
                }
                Text {
                    objectName: "openTotal"
                    textFormat: Text.PlainText
                    text: qsTr("Open: ") + dashboardGraphCompletionFrame_.targetTimespanOpenTasks
                    color: XATheme.colors.paper
                    font: XATheme.fonts.tabLabel
                }
            }
        }
        QChart {
            id: completionChartPie_
            objectName: "completionChartPie_"
            anchors.top: completionStats_.top
            anchors.right: completionStats_.left
            anchors.rightMargin: 12 * dashboardGraphCompletionFrame_.s
            height: completionStats_.height
            width: height
            chartType: ChartJS.ChartType.DOUGHNUT
            chartAnimated: false
            chartData: [{value: dashboardGraphCompletionFrame_.periodCompleted,
                         color: XATheme.colors.chartCompletedFill},
                        {value: dashboardGraphCompletionFrame_.targetTimespanOpenTasks,
                         color: XATheme.colors.chartDue}]
            chartOptions: ({segmentStrokeWidth: 1 * dashboardGraphCompletionFrame_.s, percentageInnerCutout: 50})
        }
    }
}
