// Theme presets: named bundles of look settings written in one step.

#include "app/preferenceshandler.h"

#include "app/xahelper.h"

#include <QSettings>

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
    // A preset is some thirty keys: they go to the settings file in one
    // write, not one locked rewrite of the whole file per key (a first start
    // applies the default preset).
    QSettings settings;
    // The name is compared whole and case-sensitively, never split.
    for (const Density &density : kDensities) {
        for (const Look &look : kLooks) {
            if (theme != QLatin1String(look.name) + QLatin1String(density.name))
                continue;
            settings.setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), look.windowStyle);
            settings.setValue(QStringLiteral("itemInspectorUIStyle"), look.windowStyle);
            settings.setValue(QStringLiteral("dateTimeSelectorUIStyle"), look.windowStyle);
            settings.setValue(QStringLiteral("topBarUIStyle"), look.windowStyle);
            settings.setValue(QStringLiteral("taskViewDefaultStyleForInbox"), kDefaultView);
            settings.setValue(QStringLiteral("taskViewDefaultStyleForProjects"), kDefaultView);
            for (const ViewKeys &view : kViews) {
                settings.setValue(QLatin1String(view.nodeSize), density.nodeSize);
                settings.setValue(QLatin1String(view.nodeFrame), look.nodeFrame);
                settings.setValue(QLatin1String(view.textColor), kNodeTextDark);
                settings.setValue(QLatin1String(view.colorMarker), look.colorMarker);
            }
            settings.setValue(QStringLiteral("displayUIBackgroundImageIntegrated5Selection"),
                              QString::fromLatin1(look.backgroundImage));
            settings.setValue(QStringLiteral("displayUIBackgroundColorCode5Selection"),
                              QString::fromLatin1(look.backgroundColor));
        }
    }

    // The kanban board has one look for every preset.
    settings.setValue(QStringLiteral("kanbanViewNodeStyle"), 2);
    settings.setValue(QStringLiteral("kanbanNodeBorderStyle"), 0);
    settings.setValue(QStringLiteral("kanbanTextColorStyle"), 1);
    settings.setValue(QStringLiteral("kanbanViewNodeColorMarkerStyle"), 0);
    settings.sync();
    // Fonts by role keep their settings until this process writes one.
    XAHelper::fontSettingsChanged();

    if (applyNow) {
        emit displaySettingsChanged();
        emit taskListSettingsChanged();
        emit inspectorSettingsChanged();
    }
}
