#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

// The one place the interface asks for fixed look-and-feel values: fonts by
// weight and by role, marker and surface colours, feature switches and
// limits. QML reaches it as the singleton "XATheme"; nothing it returns
// depends on the instance except the accessibility counter.
class XATheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle NOTIFY uiFeatureRenderStyleChanged)
public:
    explicit XATheme(QObject *parent = nullptr);

    // Registers the QML singleton "XATheme" (module "com.tallyforge.XATheme"
    // 1.0); each engine gets an instance of its own.
    static void registerQmlSingleton();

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

signals:
    void uiFeatureRenderStyleChanged();
    void lightFontChanged();

private:
    QFont weightFont(const QString &family, const QString &style, int n, int pointSize = 13) const;
    static int scaled(int size);

    int m_accessibleCounter = 0;
};
