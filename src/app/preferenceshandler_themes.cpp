// Theme presets: named bundles of look settings written in one step.

#include "app/preferenceshandler.h"

#include <array>

namespace {

// A preset name is a look followed by a density; the values depend on one
// of the two or on neither.
struct Look
{
    const char *name;
    int windowStyle; // window, inspector, date selector and top bar
    int nodeFrame;
    int colorMarker;
    const char *backgroundImage;
    const char *backgroundColor;
};

struct Density
{
    const char *name;
    int nodeSize;
};

constexpr std::array<Look, 4> kLooks{{
    {"Light", 4, 1, 1, "", "#ffffff"},
    {"Color", 1, 0, 0, "", "#427afb"},
    {"Image", 2, 2, 1, "Sea 1", "#427afb"},
    {"Dark", 5, 2, 1, "", "#000000"},
}};

constexpr std::array<Density, 3> kDensities{{
    {"Single", -1},
    {"Compact", 0},
    {"Expanded", 2},
}};

// The node keys of the task list, the mind map and the work-breakdown
// structure, in the order they are written.
struct ViewKeys
{
    const char *nodeSize;
    const char *nodeFrame;
    const char *textColor;
    const char *colorMarker;
};

constexpr std::array<ViewKeys, 3> kViews{{
    {"taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle"},
    {"lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle", "lrDiagramViewNodeColorMarkerStyle"},
    {"wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"},
}};

constexpr int kDefaultView = 0; // remember the last view
constexpr int kNodeTextDark = 1;

} // namespace

QString PreferencesHandler::defaultThemeForEdition(const QString &editionID) const
{
    return editionID == QLatin1String("TALLYFORGE") ? QStringLiteral("DarkExpanded")
                                                    : QStringLiteral("LightSingle");
}

void PreferencesHandler::applyTheme(const QString &theme, bool applyNow)
{
    // The name is compared whole and case-sensitively, never split.
    for (const Density &density : kDensities) {
        for (const Look &look : kLooks) {
            if (theme != QLatin1String(look.name) + QLatin1String(density.name))
                continue;
            setIntForSettings(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), look.windowStyle);
            setIntForSettings(QStringLiteral("itemInspectorUIStyle"), look.windowStyle);
            setIntForSettings(QStringLiteral("dateTimeSelectorUIStyle"), look.windowStyle);
            setIntForSettings(QStringLiteral("topBarUIStyle"), look.windowStyle);
            setIntForSettings(QStringLiteral("taskViewDefaultStyleForInbox"), kDefaultView);
            setIntForSettings(QStringLiteral("taskViewDefaultStyleForProjects"), kDefaultView);
            for (const ViewKeys &view : kViews) {
                setIntForSettings(QLatin1String(view.nodeSize), density.nodeSize);
                setIntForSettings(QLatin1String(view.nodeFrame), look.nodeFrame);
                setIntForSettings(QLatin1String(view.textColor), kNodeTextDark);
                setIntForSettings(QLatin1String(view.colorMarker), look.colorMarker);
            }
            setStringForSettings(QStringLiteral("displayUIBackgroundImageIntegrated5Selection"),
                                 QString::fromLatin1(look.backgroundImage));
            setStringForSettings(QStringLiteral("displayUIBackgroundColorCode5Selection"),
                                 QString::fromLatin1(look.backgroundColor));
        }
    }

    // The kanban board has one look for every preset.
    setIntForSettings(QStringLiteral("kanbanViewNodeStyle"), 2);
    setIntForSettings(QStringLiteral("kanbanNodeBorderStyle"), 0);
    setIntForSettings(QStringLiteral("kanbanTextColorStyle"), 1);
    setIntForSettings(QStringLiteral("kanbanViewNodeColorMarkerStyle"), 0);

    if (applyNow) {
        emit displaySettingsChanged();
        emit taskListSettingsChanged();
        emit inspectorSettingsChanged();
    }
}
