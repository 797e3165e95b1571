.pragma library

// The dashboard's chart drawing: line, bar, radar, polar-area, pie and
// doughnut charts on a 2D canvas context. Data and options follow the
// early Chart.js layout: line and bar data are `labels` plus `datasets` of
// fillColor, strokeColor, pointColor, pointStrokeColor and data; pie,
// doughnut and polar-area data are a list of { value, color }. Every chart
// offers init() and draw(progress), progress from 0 to 1.

var ChartType = {
    BAR: 1,
    DOUGHNUT: 2,
    LINE: 3,
    PIE: 4,
    POLAR: 5,
    RADAR: 6
}

var scaleDefaults = {
    scaleOverlay: false,
    scaleOverride: false,
    scaleSteps: null,
    scaleStepWidth: null,
    scaleStartValue: null,
    scaleLineColor: "rgba(0,0,0,.1)",
    scaleLineWidth: 1,
    scaleShowLabels: true,
    scaleLabel: "<%=value%>",
    scaleFontFamily: "'Arial'",
    scaleFontSize: 12,
    scaleFontStyle: "normal",
    scaleFontColor: "#666",
    scaleShowGridLines: true,
    scaleGridLineColor: "rgba(0,0,0,.05)",
    scaleGridLineWidth: 1
}

var kindDefaults = {
    Line: {
        bezierCurve: true,
        pointDot: true,
        pointDotRadius: 4,
        pointDotStrokeWidth: 2,
        datasetStroke: true,
        datasetStrokeWidth: 2,
        datasetFill: true
    },
    Bar: {
        barShowStroke: true,
        barStrokeWidth: 2,
        barValueSpacing: 5,
        barDatasetSpacing: 1
    },
    Radar: {
        angleShowLineOut: true,
        angleLineColor: "rgba(0,0,0,.1)",
        angleLineWidth: 1,
        pointLabelFontFamily: "'Arial'",
        pointLabelFontSize: 12,
        pointLabelFontColor: "#666",
        pointDot: true,
        pointDotRadius: 3,
        pointDotStrokeWidth: 1,
        datasetStroke: true,
        datasetStrokeWidth: 2,
        datasetFill: true
    },
    PolarArea: {
        segmentShowStroke: true,
        segmentStrokeColor: "#fff",
        segmentStrokeWidth: 2
    },
    Pie: {
        segmentShowStroke: true,
        segmentStrokeColor: "#fff",
        segmentStrokeWidth: 2
    },
    Doughnut: {
        segmentShowStroke: true,
        segmentStrokeColor: "#fff",
        segmentStrokeWidth: 2,
        percentageInnerCutout: 50
    }
}

function merge(kind, options) {
    var result = {}
    var key
    for (key in scaleDefaults)
        result[key] = scaleDefaults[key]
    var defaults = kindDefaults[kind]
    for (key in defaults)
        result[key] = defaults[key]
    if (options) {
        for (key in options)
            result[key] = options[key]
    }
    return result
}

function number(value) {
    var n = Number(value)
    return isFinite(n) ? n : 0
}

function labelText(template, value) {
    return String(template).replace("<%=value%>", String(value))
}

// The y scale of line, bar and radar charts: start, steps and step width,
// from the options when they override it, else from the data.
function computeScale(datasets, options) {
    if (options.scaleOverride)
        return {start: number(options.scaleStartValue), steps: Math.max(1, number(options.scaleSteps)),
                stepWidth: Math.max(1e-9, number(options.scaleStepWidth))}
    var largest = 0
    for (var d = 0; d < datasets.length; ++d) {
        var data = datasets[d].data || []
        for (var i = 0; i < data.length; ++i)
            largest = Math.max(largest, number(data[i]))
    }
    var steps = 5
    var stepWidth = Math.max(1, Math.ceil(largest / steps))
    return {start: 0, steps: steps, stepWidth: stepWidth}
}

function setFont(ctx, options) {
    ctx.font = options.scaleFontStyle + " " + options.scaleFontSize + "px " + options.scaleFontFamily
}

// Axes, grid and labels of line and bar charts; returns the plot area.
function drawAxes(ctx, width, height, labels, scale, options, centredLabels) {
    setFont(ctx, options)
    var widest = 0
    for (var s = 0; s <= scale.steps; ++s)
        widest = Math.max(widest, ctx.measureText(labelText(options.scaleLabel, scale.start + s * scale.stepWidth)).width)
    var left = options.scaleShowLabels ? widest + 10 : 5
    var bottom = height - options.scaleFontSize * 1.5 - 5
    var top = options.scaleFontSize / 2 + 2
    var right = width - 8
    var count = Math.max(labels.length, 1)
    var xStep = centredLabels ? (right - left) / count : (count > 1 ? (right - left) / (count - 1) : 0)
    var yStep = (bottom - top) / scale.steps

    ctx.lineWidth = options.scaleGridLineWidth
    ctx.strokeStyle = options.scaleGridLineColor
    if (options.scaleShowGridLines) {
        for (var g = 1; g <= scale.steps; ++g) {
            ctx.beginPath()
            ctx.moveTo(left, bottom - g * yStep)
            ctx.lineTo(right, bottom - g * yStep)
            ctx.stroke()
        }
        for (var v = 0; v < labels.length; ++v) {
            var gx = left + v * xStep + (centredLabels ? xStep / 2 : 0)
            ctx.beginPath()
            ctx.moveTo(gx, top)
            ctx.lineTo(gx, bottom)
            ctx.stroke()
        }
    }
    ctx.lineWidth = options.scaleLineWidth
    ctx.strokeStyle = options.scaleLineColor
    ctx.beginPath()
    ctx.moveTo(left, top)
    ctx.lineTo(left, bottom)
    ctx.lineTo(right, bottom)
    ctx.stroke()

    ctx.fillStyle = options.scaleFontColor
    if (options.scaleShowLabels) {
        ctx.textAlign = "right"
        ctx.textBaseline = "middle"
        for (var y = 0; y <= scale.steps; ++y)
            ctx.fillText(labelText(options.scaleLabel, scale.start + y * scale.stepWidth), left - 5, bottom - y * yStep)
    }
    ctx.textAlign = "center"
    ctx.textBaseline = "top"
    for (var x = 0; x < labels.length; ++x) {
        if (String(labels[x]).length > 0)
            ctx.fillText(String(labels[x]), left + x * xStep + (centredLabels ? xStep / 2 : 0), bottom + 5)
    }
    return {left: left, right: right, top: top, bottom: bottom, xStep: xStep, yStep: yStep}
}

function yFor(area, scale, value, progress) {
    var ratio = (number(value) - scale.start) / (scale.steps * scale.stepWidth)
    return area.bottom - Math.max(0, Math.min(1, ratio)) * (area.bottom - area.top) * progress
}

function LineChart(ctx, width, height, data, options) {
    this.init = function() {}
    this.draw = function(progress) {
        var labels = data.labels || []
        var datasets = data.datasets || []
        var scale = computeScale(datasets, options)
        var area = drawAxes(ctx, width, height, labels, scale, options, false)
        for (var d = 0; d < datasets.length; ++d) {
            var set = datasets[d]
            var points = []
            for (var i = 0; i < labels.length; ++i)
                points.push({x: area.left + i * area.xStep, y: yFor(area, scale, (set.data || [])[i], progress)})
            if (points.length === 0)
                continue
            ctx.beginPath()
            ctx.moveTo(points[0].x, points[0].y)
            for (var p = 1; p < points.length; ++p) {
                if (options.bezierCurve) {
                    var mid = (points[p - 1].x + points[p].x) / 2
                    ctx.bezierCurveTo(mid, points[p - 1].y, mid, points[p].y, points[p].x, points[p].y)
                } else {
                    ctx.lineTo(points[p].x, points[p].y)
                }
            }
            if (options.datasetStroke) {
                ctx.lineWidth = options.datasetStrokeWidth
                ctx.strokeStyle = set.strokeColor
                ctx.stroke()
            }
            if (options.datasetFill) {
                ctx.lineTo(points[points.length - 1].x, area.bottom)
                ctx.lineTo(points[0].x, area.bottom)
                ctx.closePath()
                ctx.fillStyle = set.fillColor
                ctx.fill()
            }
            if (options.pointDot) {
                ctx.lineWidth = options.pointDotStrokeWidth
                ctx.fillStyle = set.pointColor
                ctx.strokeStyle = set.pointStrokeColor
                for (var q = 0; q < points.length; ++q) {
                    ctx.beginPath()
                    ctx.arc(points[q].x, points[q].y, options.pointDotRadius, 0, Math.PI * 2, true)
                    ctx.fill()
                    ctx.stroke()
                }
            }
        }
    }
}

function BarChart(ctx, width, height, data, options) {
    this.init = function() {}
    this.draw = function(progress) {
        var labels = data.labels || []
        var datasets = data.datasets || []
        var scale = computeScale(datasets, options)
        var area = drawAxes(ctx, width, height, labels, scale, options, true)
        var sets = Math.max(datasets.length, 1)
        var barWidth = (area.xStep - 2 * options.barValueSpacing - (sets - 1) * options.barDatasetSpacing) / sets
        for (var d = 0; d < datasets.length; ++d) {
            var set = datasets[d]
            ctx.fillStyle = set.fillColor
            ctx.strokeStyle = set.strokeColor
            ctx.lineWidth = options.barStrokeWidth
            for (var i = 0; i < labels.length; ++i) {
                var x = area.left + i * area.xStep + options.barValueSpacing + d * (barWidth + options.barDatasetSpacing)
                var y = yFor(area, scale, (set.data || [])[i], progress)
                ctx.fillRect(x, y, barWidth, area.bottom - y)
                if (options.barShowStroke)
                    ctx.strokeRect(x, y, barWidth, area.bottom - y)
            }
        }
    }
}

function RadarChart(ctx, width, height, data, options) {
    this.init = function() {}
    this.draw = function(progress) {
        var labels = data.labels || []
        var datasets = data.datasets || []
        var scale = computeScale(datasets, options)
        var cx = width / 2
        var cy = height / 2
        var radius = Math.min(width, height) / 2 - options.pointLabelFontSize * 2
        var count = Math.max(labels.length, 1)
        var angle = function(i) { return -Math.PI / 2 + i * 2 * Math.PI / count }
        ctx.lineWidth = options.scaleGridLineWidth
        ctx.strokeStyle = options.scaleGridLineColor
        for (var s = 1; s <= scale.steps; ++s) {
            ctx.beginPath()
            for (var g = 0; g <= labels.length; ++g) {
                var r = radius * s / scale.steps
                ctx.lineTo(cx + r * Math.cos(angle(g)), cy + r * Math.sin(angle(g)))
            }
            ctx.stroke()
        }
        ctx.strokeStyle = options.angleLineColor
        ctx.lineWidth = options.angleLineWidth
        ctx.fillStyle = options.pointLabelFontColor
        ctx.font = options.pointLabelFontSize + "px " + options.pointLabelFontFamily
        ctx.textAlign = "center"
        ctx.textBaseline = "middle"
        for (var a = 0; a < labels.length; ++a) {
            if (options.angleShowLineOut) {
                ctx.beginPath()
                ctx.moveTo(cx, cy)
                ctx.lineTo(cx + radius * Math.cos(angle(a)), cy + radius * Math.sin(angle(a)))
                ctx.stroke()
            }
            var lr = radius + options.pointLabelFontSize
            ctx.fillText(String(labels[a]), cx + lr * Math.cos(angle(a)), cy + lr * Math.sin(angle(a)))
        }
        for (var d = 0; d < datasets.length; ++d) {
            var set = datasets[d]
            var pts = []
            for (var i = 0; i < labels.length; ++i) {
                var ratio = Math.max(0, Math.min(1, (number((set.data || [])[i]) - scale.start) / (scale.steps * scale.stepWidth)))
                pts.push({x: cx + radius * ratio * progress * Math.cos(angle(i)),
                          y: cy + radius * ratio * progress * Math.sin(angle(i))})
            }
            if (pts.length === 0)
                continue
            ctx.beginPath()
            ctx.moveTo(pts[0].x, pts[0].y)
            for (var p = 1; p < pts.length; ++p)
                ctx.lineTo(pts[p].x, pts[p].y)
            ctx.closePath()
            if (options.datasetFill) {
                ctx.fillStyle = set.fillColor
                ctx.fill()
            }
            if (options.datasetStroke) {
                ctx.lineWidth = options.datasetStrokeWidth
                ctx.strokeStyle = set.strokeColor
                ctx.stroke()
            }
            if (options.pointDot) {
                ctx.fillStyle = set.pointColor
                ctx.strokeStyle = set.pointStrokeColor
                ctx.lineWidth = options.pointDotStrokeWidth
                for (var q = 0; q < pts.length; ++q) {
                    ctx.beginPath()
                    ctx.arc(pts[q].x, pts[q].y, options.pointDotRadius, 0, Math.PI * 2, true)
                    ctx.fill()
                    ctx.stroke()
                }
            }
        }
    }
}

// Pie, doughnut (cutout > 0) and polar-area (equal angles, radius by value).
function SegmentChart(ctx, width, height, data, options, polar) {
    this.init = function() {}
    this.draw = function(progress) {
        var segments = data || []
        var cx = width / 2
        var cy = height / 2
        var radius = Math.max(0, Math.min(width, height) / 2 - 5)
        var total = 0
        var largest = 0
        for (var i = 0; i < segments.length; ++i) {
            total += Math.max(0, number(segments[i].value))
            largest = Math.max(largest, number(segments[i].value))
        }
        var cutout = polar ? 0 : radius * (number(options.percentageInnerCutout) / 100)
        var start = -Math.PI / 2
        for (var s = 0; s < segments.length; ++s) {
            var value = Math.max(0, number(segments[s].value))
            var sweep = polar ? (segments.length > 0 ? 2 * Math.PI / segments.length : 0)
                              : (total > 0 ? value / total * 2 * Math.PI : 0)
            sweep *= polar ? 1 : progress
            var outer = polar ? (largest > 0 ? radius * value / largest * progress : 0) : radius
            ctx.beginPath()
            ctx.arc(cx, cy, outer, start, start + sweep, false)
            ctx.arc(cx, cy, cutout, start + sweep, start, true)
            ctx.closePath()
            ctx.fillStyle = segments[s].color
            ctx.fill()
            if (options.segmentShowStroke) {
                ctx.lineWidth = options.segmentStrokeWidth
                ctx.strokeStyle = options.segmentStrokeColor
                ctx.stroke()
            }
            start += sweep
        }
    }
}

// The chart kinds for one canvas and its 2D context.
function Chart(canvas, context) {
    var width = canvas.width
    var height = canvas.height
    this.Line = function(data, options) { return new LineChart(context, width, height, data, merge("Line", options)) }
    this.Bar = function(data, options) { return new BarChart(context, width, height, data, merge("Bar", options)) }
    this.Radar = function(data, options) { return new RadarChart(context, width, height, data, merge("Radar", options)) }
    this.PolarArea = function(data, options) {
        return new SegmentChart(context, width, height, data, merge("PolarArea", options), true)
    }
    this.Pie = function(data, options) {
        var merged = merge("Pie", options)
        merged.percentageInnerCutout = 0
        return new SegmentChart(context, width, height, data, merged, false)
    }
    this.Doughnut = function(data, options) {
        return new SegmentChart(context, width, height, data, merge("Doughnut", options), false)
    }
}
