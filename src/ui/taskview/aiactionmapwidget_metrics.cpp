// The view's metrics and looks: node sizes and spacings at a scale, the
// dashboard's columns, preview lines and node styles, grouping, the list's
// modes (read-only, project manager, team member), the backgrounds and the
// ground each node draws on, and the QML components the scene compiles.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"

#include "core/reserveduids.h"
#include "core/uiscale.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cmath>

using TaskViewPrivate::intSetting;

namespace names = QmlNames::TaskView;

namespace {

// floor(base × e), and at least `least` when that is greater.
int metric(double base, double e, int least = 0)
{
    const int value = int(std::floor(base * e));
    return std::max(value, least);
}

// The setting that holds the preview lines of a style; null for the styles
// that have none.
const char *previewLinesKey(AIActionMapWidget::XA_MapStyles style)
{
    switch (style) {
    case AIActionMapWidget::MindMapStyle:
        return "lrDiagramViewNodeStyle";
    case AIActionMapWidget::WorkBreakdownStyle:
        return "wbsViewNodeStyle";
    case AIActionMapWidget::TaskListStyle:
        return "taskViewNodeStyle";
    case AIActionMapWidget::KanbanStyle:
        return "kanbanViewNodeStyle";
    default:
        return nullptr;
    }
}

// A value of the settings that keeps the current preview lines.
constexpr int kKeepPreviewLines = -2;

} // namespace

// ---- Scale and metrics --------------------------------------------------

void TaskViewDisplayFace::refreshUIScale()
{
    // _uiScale is the divisor of the spacing getters and a factor of the metrics, so it is read
    // anew before either is computed.
    _uiScale = uiScaleFactor();
    // Connectors draw on the scene graph's render thread; it gets the width
    // from here and never reads the settings itself.
    _connectorLineWidth = _uiScale;
    // Connectors already made hold their own copy of the width and have to be given the new one.
    for (QQuickItem *connector : qAsConst(_connectionmap))
        if (connector)
            connector->setProperty("lineWidth", _connectorLineWidth);
}

double TaskViewDisplayFace::uiScale() const
{
    return _uiScale;
}

double TaskViewDisplayFace::connectorLineWidth() const
{
    return _connectorLineWidth;
}

// Recomputes the node sizes and spacings for a zoom factor. The UI scale has to be refreshed
// first, since the products below are built on it. Nodes already placed are not moved; this only
// sets the numbers that a layout reads.
void TaskViewDisplayFace::applyScaleToMetrics(double factor)
{
    _scaleFactor = factor;
    refreshUIScale();
    const double u = _uiScale;
    // Map and list metrics follow zoom and UI scale together: factor 0.5 at scale 1.5 gives 0.75,
    // so an item is 225 wide and 30 high.
    const double e = factor * u;
    // A lower bound for the map and breakdown spacings, so that nodes do not run together when
    // zoomed far out. At factor 0.1 and scale 1, a spacing of 20 would shrink to 2 and is held at
    // 4.
    const int least = int(4.0 * u);

    _itemWidth = metric(300, e);
    _itemHeight = metric(40, e);
    _itemSpacingX = metric(40, e, least);
    _itemSpacingY = metric(20, e, least);
    _treeItemSpacingX = metric(_runsOnTinyScreen ? 16 : 18, e);
    // The transparent style has no gap between rows. setNodeStyle keeps the same rule, so a change
    // to one belongs in the other as well.
    _nodePadding = _nodeStyle == TransparentNodeStyle ? 0 : metric(4, e);
    _wbsItemSpacingX = metric(32, e, least);
    _wbsItemSpacingY = metric(20, e, least);
    // The board's metrics use the UI scale alone, so the zoom factor leaves lane width and card
    // spacing unchanged.
    _kanbanSwimLaneWidth = metric(280, u);
    _kanbanSwimLaneSpacing = metric(12, u);
    _kanbanItemSpacingY = metric(6, u);
    _kanbanItemInsetX = metric(8, u);
}

double TaskViewDisplayFace::scaleFactor() const
{
    return _scaleFactor;
}

// A copy of the current metrics, keyed by field name. The values are the scaled ones the layout
// uses, whereas the spacing getters below divide the UI scale out again.
QHash<QString, int> TaskViewDisplayFace::layoutMetrics() const
{
    return {{QStringLiteral("_itemWidth"), _itemWidth},
            {QStringLiteral("_itemHeight"), _itemHeight},
            {QStringLiteral("_itemSpacingX"), _itemSpacingX},
            {QStringLiteral("_itemSpacingY"), _itemSpacingY},
            {QStringLiteral("_treeItemSpacingX"), _treeItemSpacingX},
            {QStringLiteral("_nodePadding"), _nodePadding},
            {QStringLiteral("_wbsItemSpacingX"), _wbsItemSpacingX},
            {QStringLiteral("_wbsItemSpacingY"), _wbsItemSpacingY},
            {QStringLiteral("_kanbanSwimLaneWidth"), _kanbanSwimLaneWidth},
            {QStringLiteral("_kanbanSwimLaneSpacing"), _kanbanSwimLaneSpacing},
            {QStringLiteral("_kanbanItemSpacingY"), _kanbanItemSpacingY},
            {QStringLiteral("_kanbanItemInsetX"), _kanbanItemInsetX}};
}

// Gives the spacing with the zoom factor still in it but the UI scale taken out. Both steps round
// down, so a little can be lost: 18 at scale 1.25 is stored as 22, and 22 / 1.25 comes back as 17.
int TaskViewDisplayFace::treeItemSpacingX() const
{
    return int(_treeItemSpacingX / _uiScale);
}

int TaskViewDisplayFace::itemSpacingX() const
{
    return int(_itemSpacingX / _uiScale);
}

// The lower bound shows through here: at factor 0.1 and scale 2 the stored spacing is 8 instead of
// 4, so this returns 4 and not 2.
int TaskViewDisplayFace::itemSpacingY() const
{
    return int(_itemSpacingY / _uiScale);
}

// ---- Dashboard columns --------------------------------------------------

void TaskViewDisplayFace::setColumnStyle(int style)
{
    _columnStyle = style;
}

int TaskViewDisplayFace::columnStyle() const
{
    return _columnStyle;
}

// Passing -1 asks for the stored column style. Styles 2 to 4 have two columns, 5 to 7 have three,
// and other numbers fall back to one.
int TaskViewDisplayFace::columnsForColumnStyle(int style) const
{
    switch (style == -1 ? _columnStyle : style) {
    case 2:
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
    case 7:
        return 3;
    default:
        return 1;
    }
}

// Pairs with columnsForColumnStyle: 2 and 5 are the half-size forms of two and three columns, 3
// and 6 the 0.8 forms, 4 and 7 the full-size ones. Here -1 is not replaced by the stored style; it
// gives 1.0.
double TaskViewDisplayFace::scaleFactorForColumnStyle(int style) const
{
    switch (style) {
    case 2:
    case 5:
        return 0.5;
    case 3:
    case 6:
        return 0.8;
    default:
        return 1.0;
    }
}

// ---- Preview lines and node looks ----------------------------------------

int TaskViewDisplayFace::numberOfPreviewLines() const
{
    return m_numberOfPreviewLines;
}

void TaskViewDisplayFace::setNumberOfPreviewLines(int number)
{
    // An unchanged number emits no signal and leaves the ribbon alone, which is why
    // loadNodeStyleOptionsForMapStyle updates the icon itself afterwards.
    if (m_numberOfPreviewLines == number)
        return;
    m_numberOfPreviewLines = number;
    updateRibbonTaskStyleIcon();
    emit numberOfPreviewLinesChanged();
}

void TaskViewDisplayFace::updateRibbonTaskStyleIcon()
{
    QQuickItem *ribbon = sceneItem(names::ribbonLayoutItem);
    if (!ribbon)
        return;
    // Three icons cover all counts: a negative number gives 0, no lines gives 1, and one or more
    // lines give 2.
    const int icon = m_numberOfPreviewLines < 0 ? 0 : (m_numberOfPreviewLines == 0 ? 1 : 2);
    ribbon->setProperty(names::taskStyleSelectionIconId, icon);
}

// Reads the stored number for a style without changing the view. The "keep" value has no meaning
// for a caller who wants a number, so it is turned into 0, as is a style without a setting.
int TaskViewDisplayFace::defaultNumberOfPreviewLinesForMapStyle(XA_MapStyles style) const
{
    const char *key = previewLinesKey(style);
    if (!key)
        return 0;
    const int lines = intSetting(QLatin1String(key), 0);
    return lines == kKeepPreviewLines ? 0 : lines;
}

// Takes over the stored preview lines when the view changes to a style. A style without a setting
// goes to 0, while the "keep" value leaves both the number and the ribbon icon untouched.
void TaskViewDisplayFace::loadNodeStyleOptionsForMapStyle(XA_MapStyles style)
{
    const char *key = previewLinesKey(style);
    if (!key) {
        setNumberOfPreviewLines(0);
        updateRibbonTaskStyleIcon();
        return;
    }
    // The maps and the board show one line of the note unless told otherwise.
    const int defaultLines = style == WorkBreakdownStyle || style == KanbanStyle ? 1 : 0;
    const int lines = intSetting(QLatin1String(key), defaultLines);
    if (lines == kKeepPreviewLines)
        return;
    // The setter returns early when the number is the same, so the icon is set once more below; a
    // ribbon that does not yet show this number is brought into line that way.
    setNumberOfPreviewLines(lines);
    updateRibbonTaskStyleIcon();
}

void TaskViewDisplayFace::setNodeStyle(XA_NodeStyle style)
{
    // Only the style and the padding change here. Rows already stacked keep their places until
    // adjustNodemapByImplicitHeight runs again.
    _nodeStyle = style;
    // The UI scale is not applied here; the next setScaleFactor applies it.
    _nodePadding = style == TransparentNodeStyle ? 0 : int(4.0 * _scaleFactor);
}

AIActionMapWidget::XA_NodeStyle TaskViewDisplayFace::nodeStyle() const
{
    return _nodeStyle;
}

void TaskViewDisplayFace::setColorMarkerStyle(XA_ColorMarkerStyle style)
{
    _colorMarkerStyle = style;
}

AIActionMapWidget::XA_ColorMarkerStyle TaskViewDisplayFace::colorMarkerStyle() const
{
    return _colorMarkerStyle;
}

void TaskViewDisplayFace::setTextColorStyle(XA_TextColorStyle style)
{
    _textColorStyle = style;
}

AIActionMapWidget::XA_TextColorStyle TaskViewDisplayFace::textColorStyle() const
{
    return _textColorStyle;
}

// ---- Grouping -------------------------------------------------------------

void TaskViewDisplayFace::setGroupingStyle(XA_GroupingStyles style)
{
    m_groupingStyle = style;
}

AIActionMapWidget::XA_GroupingStyles TaskViewDisplayFace::groupingStyle() const
{
    return m_groupingStyle;
}

// A grouping of 1 groups by project; any other number means ungrouped. The style is stored before
// the signal goes out, so that listeners who ask groupingStyle() get the new one.
void TaskViewDisplayFace::applyGroupingStyle(int grouping)
{
    const XA_GroupingStyles style = grouping == 1 ? GroupedByProject : Ungrouped;
    const QString uid = currentModelUID();
    // A review list remembers its grouping; projects and contexts do not.
    if (ReservedUids::isReview(uid))
        QSettings().setValue(QStringLiteral("defaultGroupingStyleFor") + uid, int(style));
    setGroupingStyle(style);
    emit taskListSettingsChanged();
}

void TaskViewDisplayFace::setMemberType(int memberType)
{
    m_memberType = memberType;
}

int TaskViewDisplayFace::memberType() const
{
    return m_memberType;
}

bool TaskViewDisplayFace::isReadOnly() const
{
    return _readOnly;
}

// ---- The list's modes ----------------------------------------------------

void TaskViewDisplayFace::setReadOnlyMode(bool readonly)
{
    _readOnly = readonly;
    if (QQuickItem *container = sceneItem(names::container))
        QMetaObject::invokeMethod(container, readonly ? "disableDropMode" : "enableDropMode");
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::projectIsReadOnly, readonly);
}

// The mode is held by the top bar's property alone. Nothing is stored in the view, so without a
// top bar the call has no effect.
void TaskViewDisplayFace::setProjectManagerMode(bool projectmanager)
{
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::joinedProjectAsManager, projectmanager);
}

void TaskViewDisplayFace::setTeamMemberMode(bool teammember)
{
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::joinedProjectAsTeamMember, teammember);
}

// ---- Backgrounds ------------------------------------------------------------

void TaskViewDisplayFace::setBackgroundColor(const QColor &color)
{
    // The kind tells which of the stored backgrounds counts: 0 is the colour, 1 the gradient, 2
    // the picture. Kind and colour must be set before applyGroundToNodes, which judges the ground
    // by them.
    _backgroundKind = 0;
    _backgroundColor = color;
    if (QQuickItem *background = sceneItem(names::background))
        background->setProperty(names::backgroundStyle, 0);
    if (QQuickItem *area = sceneItem(names::contentAreaBackground))
        area->setProperty("color", color);
    applyGroundToNodes();
}

void TaskViewDisplayFace::setBackgroundGradient(const QColor &start, const QColor &end)
{
    _backgroundKind = 1;
    _backgroundGradientStart = start;
    _backgroundGradientEnd = end;
    if (QQuickItem *background = sceneItem(names::background))
        background->setProperty(names::backgroundStyle, 1);
    // The content area takes a single colour, so it gets the gradient's start, the same colour
    // taskAreaIsDark judges by.
    if (QQuickItem *area = sceneItem(names::contentAreaBackground))
        area->setProperty("color", start);
    applyGroundToNodes();
}

void TaskViewDisplayFace::setBackgroundImage(const QString &imagePath, bool repeats)
{
    // An empty path means no picture, and the view falls back to kind 0. The colour stored last
    // then decides again whether the ground is dark.
    _backgroundKind = imagePath.isEmpty() ? 0 : 2;
    _backgroundImage = imagePath;
    _backgroundImageRepeats = repeats;
    if (QQuickItem *background = sceneItem(names::background)) {
        background->setProperty(names::backgroundStyle, _backgroundKind);
        background->setProperty(names::backgroundImage, imagePath);
        background->setProperty(names::backgroundRepeat, repeats);
    }
    applyGroundToNodes();
}

// The dark look paints the task area black while list rows draw their titles
// straight on it; a title in the theme's ink would vanish there.
bool TaskViewDisplayFace::taskAreaIsDark() const
{
    // A default QColor is invalid, and it stays so for a picture, which therefore never counts as
    // dark; nodes learn of a picture through onPictureGround instead.
    QColor ground;
    if (_backgroundKind == 0)
        ground = _backgroundColor;
    else if (_backgroundKind == 1)
        ground = _backgroundGradientStart;
    // The limit itself is not dark: a grey of 128 has a lightness of about 0.502 and counts as
    // light, while 127, at about 0.498, counts as dark.
    return ground.isValid() && ground.lightnessF() < 0.5;
}

void TaskViewDisplayFace::applyGroundToNode(QQuickItem *node) const
{
    // Node types differ in which of the two properties they declare. Setting an undeclared name
    // would quietly add a dynamic property to the item that no QML binding sees, so each is looked
    // up first.
    if (node && node->metaObject()->indexOfProperty("onDarkGround") >= 0)
        node->setProperty("onDarkGround", taskAreaIsDark());
    if (node && node->metaObject()->indexOfProperty("onPictureGround") >= 0)
        node->setProperty("onPictureGround", _backgroundKind == 2);
}

void TaskViewDisplayFace::applyGroundToNodes()
{
    // Entries of the node map may be null; applyGroundToNode checks for that itself.
    for (QQuickItem *node : qAsConst(_nodemap))
        applyGroundToNode(node);
}

// Looks up a built-in wallpaper by its exact, case-sensitive title and returns its address and
// whether it is tiled. An unknown title gives an empty address and false.
QPair<QString, bool> TaskViewDisplayFace::integratedWallpaper(const QString &title)
{
    struct Wallpaper
    {
        const char *title;
        const char *url;
        bool tiled;
    };
    static const Wallpaper wallpapers[] = {
        {"Paper", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern.jpg", true},
        {"Notepad", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/notebook_texture_pattern.jpg", true},
        {"Vintage Steelblue", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/vintage_steelblue_xs_pattern.jpeg", true},
        {"Dark Wood", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/wood2.jpg", true},
        {"London", "qrc:wallpapers/QMLUI/Wallpapers/Depositphotos/london01@2x.jpg", false},
        {"Cherry Trees", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/cherryblossom01@2x.jpg", false},
        {"Desert", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/desert01@2x.jpg", false},
        {"Desk 1", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/desk01@2x.jpg", false},
        {"Gold 1", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/gold01@2x.jpg", false},
        {"Gold 2", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/gold02@2x.jpg", false},
        {"Hong Kong", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/hongkong01@2x.jpg", false},
        {"Lavender", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/lavender01@2x.jpg", false},
        {"Manhattan", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/manhattan01@2x.jpg", false},
        {"Mountain", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/mountain01@2x.jpg", false},
        {"Office", "qrc:wallpapers2015Q3/QMLUI/Wallpapers/Depositphotos2015/office01@2x.jpg", false},
        {"Paris", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/paris01@2x.jpg", false},
        {"Raindrops 1", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/raindrops01@2x.jpg", false},
        {"Raindrops 2", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/raindrops02@2x.jpg", false},
        {"Sea 1", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/sea01@2x.jpg", false},
        {"Sea 2", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/sea02@2x.jpg", false},
        {"Seoul", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/seoul01@2x.jpg", false},
        {"Snow", "qrc:wallpapers2015Q4/QMLUI/Wallpapers/Depositphotos2015/snow01@2x.jpg", false},
        {"Day Sky 1", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/daysky001@2x.jpg", false},
        {"Day Sky 2", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/daysky002@2x.jpg", false},
        {"Day Sky 3", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/daysky003@2x.jpg", false},
        {"Night Sky 1", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/nightsky001@2x.jpg", false},
        {"Night Sky 2", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/nightsky002@2x.jpg", false},
        {"Night Sky 3", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/nightsky003@2x.jpg", false},
        {"Night Sky 4", "qrc:wallpapers2017q3/QMLUI/Wallpapers/Depositphotos2017/nightsky004@2x.jpg", false},
    };
    for (const Wallpaper &wallpaper : wallpapers) {
        // The titles are lookup keys as well as names: after renaming one here, a caller that
        // still passes the old title finds nothing.
        if (title == QLatin1String(wallpaper.title))
            return {QString::fromLatin1(wallpaper.url), wallpaper.tiled};
    }
    return {QString(), false};
}

// An unknown title passes an empty path on, which setBackgroundImage treats as no picture, so the
// background returns to kind 0.
void TaskViewDisplayFace::setBackgroundFromIntegratedImage(const QString &title)
{
    const QPair<QString, bool> wallpaper = integratedWallpaper(title);
    setBackgroundImage(wallpaper.first, wallpaper.second);
}

int TaskViewDisplayFace::backgroundKind() const
{
    return _backgroundKind;
}

QString TaskViewDisplayFace::backgroundImage() const
{
    return _backgroundImage;
}

bool TaskViewDisplayFace::backgroundImageRepeats() const
{
    return _backgroundImageRepeats;
}

// ---- Components and the inspector side bar --------------------------------

QQmlComponent *TaskViewDisplayFace::prepareQMLComponent(const QString &path)
{
    if (!_sceneEngine)
        return nullptr;
    // Compiled at once: nodes are created synchronously during a build.
    auto *component = new QQmlComponent(_sceneEngine, QUrl(path), QQmlComponent::PreferSynchronous);
    // A component with errors is logged and still returned, so a non-null result does not mean
    // that create() will succeed.
    if (component->isError())
        qCWarning(lcUiTaskview) << "the view component" << path << "has errors:" << component->errorString();
    return component;
}

void TaskViewDisplayFace::setTaskInspectorSelectionCount(int count, bool readOnly)
{
    // Functions written in QML take their untyped parameters as QVariant, so both arguments are
    // wrapped; with plain int and bool the call would not find its match.
    if (QQuickItem *sideBar = sceneItem(names::sideBarRight))
        QMetaObject::invokeMethod(sideBar, names::setSelectionCount, Q_ARG(QVariant, count),
                                  Q_ARG(QVariant, readOnly));
}

// ---- Life cycle -----------------------------------------------------------------

void TaskViewDisplayFace::startupFinised()
{
    // Until this is cleared, setMapSizeByMax returns at once. Clearing it does not catch up on the
    // sizing skipped meanwhile; that takes another call.
    _startupPrepIsRunning = false;
}
