import QtQuick 2.12
import Map 1.0

// A canvas that draws one chart (line, bar, radar, polar area, pie or
// doughnut, ChartJS.ChartType) from `chartData` and `chartOptions`,
// animated from nothing to the full chart when `chartAnimated`.
Canvas {
    id: canvas

    property int chartType: 0
    property var chartData
    property var chartOptions: ({})
    property bool chartAnimated: true
    property int chartAnimationProgress: 0
    property alias chartAnimationEasing: animator.easing.type
    property alias chartAnimationDuration: animator.duration
    property var chart

    function repaint() {
        canvas.chartAnimationProgress = 0
        animator.start()
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onChartAnimationProgressChanged: requestPaint()

    onPaint: {
        const ctx = canvas.getContext("2d")
        ctx.reset()
        const kinds = new ChartJS.Chart(canvas, ctx)
        switch (canvas.chartType) {
        case ChartJS.ChartType.BAR: canvas.chart = kinds.Bar(canvas.chartData, canvas.chartOptions); break
        case ChartJS.ChartType.DOUGHNUT: canvas.chart = kinds.Doughnut(canvas.chartData, canvas.chartOptions); break
        case ChartJS.ChartType.LINE: canvas.chart = kinds.Line(canvas.chartData, canvas.chartOptions); break
        case ChartJS.ChartType.PIE: canvas.chart = kinds.Pie(canvas.chartData, canvas.chartOptions); break
        case ChartJS.ChartType.POLAR: canvas.chart = kinds.PolarArea(canvas.chartData, canvas.chartOptions); break
        case ChartJS.ChartType.RADAR: canvas.chart = kinds.Radar(canvas.chartData, canvas.chartOptions); break
        default:
            console.log("Chart type should be specified.")
            return
        }
        canvas.chart.init()
        if (canvas.chartAnimated) {
            if (!animator.running && canvas.chartAnimationProgress < 100)
                animator.start()
        } else {
            canvas.chartAnimationProgress = 100
        }
        canvas.chart.draw(canvas.chartAnimationProgress / 100)
    }

    PropertyAnimation {
        id: animator
        target: canvas
        property: "chartAnimationProgress"
        to: 100
        duration: 500
        easing.type: Easing.InOutElastic
    }
}
