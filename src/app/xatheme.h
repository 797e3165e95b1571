#pragma once

#include "app/xathemecolors.h"
#include "app/xathemefonts.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class PreferencesHandler;

// The one place the interface asks for look-and-feel values: colours, fonts
// and the UI scale as properties, fonts by weight and by role, marker and
// surface colours, feature switches and limits. QML reaches the very
// instance C++ uses as the singleton "XATheme" (registered in the QML type
// registry). The look follows the settings: reload() reads the preset's
// window style, the UI scale and the interface language again and announces
// what changed, so bindings in every scene are evaluated again.
class XATheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle NOTIFY uiFeatureRenderStyleChanged)
    Q_PROPERTY(XAThemeColors colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(XAThemeFonts fonts READ fonts NOTIFY fontsChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(bool darkLook READ darkLook NOTIFY colorsChanged)
    Q_PROPERTY(QString calendarLocaleName READ calendarLocaleName NOTIFY languageChanged)
    // The device pixels per point of the sharpest screen, read once: items
    // drawn by the thousand ask the theme instead of each attaching a Screen.
    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio CONSTANT)
    // The platform name the QML tables choose their values by: the program
    // runs as the desktop build the tables were laid out for, never as
    // Qt.platform.os ("linux"), which would take every table's last branch.
    Q_PROPERTY(QString platform READ platform CONSTANT)
public:
    explicit XATheme(QObject *parent = nullptr);

    XAThemeColors colors() const { return m_colors; }
    XAThemeFonts fonts() const { return m_fonts; }
    qreal scale() const { return m_scale; }
    bool darkLook() const { return m_darkLook; }
    // The locale of date pickers: the interface language's ("de_DE",
    // "fr_FR"), English ("en_US") while the interface is English.
    QString calendarLocaleName() const;
    // The locale whose calendar (month names, first day of the week) goes
    // with an interface language ("", "de", "fr").
    static QString calendarLocaleNameFor(const QString &language);
    static Qt::DayOfWeek firstDayOfWeekFor(const QString &language);
    QString platform() const;
    qreal devicePixelRatio() const;

    // The window style value of the dark preset.
    static constexpr int kDarkWindowStyle = 5;

    // Feature switches and limits.
    Q_INVOKABLE int uiFeatureRenderStyle() const;
    Q_INVOKABLE bool uiExternalLinksAllowed() const;
    Q_INVOKABLE bool uiFeatureMouseHoverSupported() const;
    Q_INVOKABLE int mouseDoubleClickInterval() const;
    Q_INVOKABLE bool runsOnTinyScreen() const;
    Q_INVOKABLE bool uiFeatureMobileDrag() const;
    Q_INVOKABLE bool uiFeatureTouchOptimized() const;
    Q_INVOKABLE bool coreFeatureQuickAccessInLibrary(const QString &unused = QString()) const;
    Q_INVOKABLE qint64 maxAttachmentSizeAllowed(const QString &unused = QString()) const;
    Q_INVOKABLE int wideLayoutThreshold() const;
    Q_INVOKABLE QString imageHidpiTag(double scaleFactor) const;
    Q_INVOKABLE QString getNextAccessibleCount();
    Q_INVOKABLE QString systemLanguageString() const;
    Q_INVOKABLE QString activeLanguage() const;

    // Fonts by weight; the pixel size is never below 6.
    Q_INVOKABLE QFont thinFont(int n) const;
    Q_INVOKABLE QFont ultraLightFont(int n) const;
    Q_INVOKABLE QFont lightFont(int n) const;
    Q_INVOKABLE QFont baseFont(int n, bool capital = false) const;
    Q_INVOKABLE QFont regularFont(int n) const;
    Q_INVOKABLE QFont semiBoldFont(int n) const;
    Q_INVOKABLE QFont boldFont(int n) const;
    Q_INVOKABLE QFont commentPreviewFont(int n) const;

    Q_INVOKABLE QString qmlBaseFont() const;
    Q_INVOKABLE QString qmlLightFont() const;
    Q_INVOKABLE QString qmlSemiBoldFont() const;

    // Fonts by role, scaled by the UI scale factor.
    Q_INVOKABLE QFont compactHeaderFontForView() const;
    Q_INVOKABLE QFont compactSectionHeaderFontForList(int adjustSize = 0) const;
    Q_INVOKABLE QFont headerFontForPopOver() const;
    Q_INVOKABLE QFont headerFontForDialog() const;
    Q_INVOKABLE QFont sectionHeaderFontForDialog() const;
    Q_INVOKABLE QFont tabFontForDialog() const;
    Q_INVOKABLE QFont segmentedButtonFontForDialog() const;
    Q_INVOKABLE QFont buttonFontForDialog() const;
    Q_INVOKABLE QFont selectionListFontForDialog() const;
    Q_INVOKABLE QFont labelFontForDialog() const;
    Q_INVOKABLE QFont sublabelFontForDialog() const;
    Q_INVOKABLE QFont singleLineLabelFontForDialog() const;
    Q_INVOKABLE QFont gridLabelFontForDialog() const;
    Q_INVOKABLE QFont infoLabelFontForDialog() const;
    Q_INVOKABLE QFont chartLabelFontForDialog() const;
    Q_INVOKABLE QFont listLabelFontForDialog() const;
    Q_INVOKABLE QFont listSublabelFontForDialog() const;

    // Node fonts of the task view.
    Q_INVOKABLE QFont labelFontForNode(bool isSectionHeader, int level, double scaledFontSize = -1) const;
    Q_INVOKABLE QFont previewFontForNode(double scaledFontSize) const;

    // Surface colours.
    Q_INVOKABLE QColor uiShadeBackgroundForOverlayColor() const;
    Q_INVOKABLE QColor uiShadeBackgroundForInspectorOverlayColor() const;
    Q_INVOKABLE QColor uiLightTableBackgroundColor() const;
    Q_INVOKABLE QColor uiLightTableHeaderBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableHeaderBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableHeaderTextColor() const;
    Q_INVOKABLE QString uiFlagAsImportantBackgroundColor() const;
    Q_INVOKABLE QString uiFlagAsUrgentBackgroundColor() const;
    Q_INVOKABLE QString uiFlagAsSharedBackgroundColor() const;
    Q_INVOKABLE QString uiFloatingActionButtonColor(const QString &unused = QString()) const;
    Q_INVOKABLE QString uiFloatingActionButtonPressedColor(const QString &unused = QString()) const;
    Q_INVOKABLE QString uiFloatingActionButtonLightColor(const QString &unused = QString()) const;
    Q_INVOKABLE QColor uiSelectionColor() const;
    Q_INVOKABLE QColor uiSettingsBackgroundTopLevelColor(bool wideLayoutMode) const;
    Q_INVOKABLE QColor uiSettingsBackgroundSecondLevelColor(bool wideLayoutMode) const;
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;

    // Colour markers (0 none, 1 to 9 a colour).
    Q_INVOKABLE QString markerColorCodeForIndex(int colorIndex) const;
    Q_INVOKABLE QColor barColorForIndex(int colorIndex, bool enableAlpha = false) const;
    Q_INVOKABLE QColor backgroundColorForIndex(int colorIndex, bool enableAlpha = false) const;
    Q_INVOKABLE QColor markerColorForIndex(int colorIndex, bool enableAlpha = false) const;
    Q_INVOKABLE bool lightTextOnDarkBackgroundForIndex(int colorIndex) const;
    Q_INVOKABLE QString textColorForIndex(int colorIndex) const;

    // Status-bar hooks the task view calls; there is no status bar to colour here.
    Q_INVOKABLE void loadNativeStatusBarColorForContentView(bool topBarIsDarkOnLightBackground) const;
    Q_INVOKABLE void loadNativeStatusBarColorForSettingsView() const;
    Q_INVOKABLE void loadNativeStatusBarColorForMyDayView() const;

    // Reloads whenever the preferences announce new display or language
    // settings (a preset switch, a zoom).
    void followPreferences(PreferencesHandler *preferences);

public slots:
    // Reads the look settings again; emits only for what changed.
    void reload();

signals:
    void uiFeatureRenderStyleChanged();
    void lightFontChanged();
    void colorsChanged();
    void fontsChanged();
    void scaleChanged();
    void languageChanged();

private:
    QFont weightFont(const QString &family, const QString &style, int n, int pointSize = 13) const;
    int scaled(int size) const;
    XAThemeFonts buildFonts() const;

    int m_accessibleCounter = 0;
    qreal m_scale = 1.0;
    bool m_darkLook = false;
    QString m_language;
    XAThemeColors m_colors = XAThemeColors::light();
    XAThemeFonts m_fonts;
};
