#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QStringList>

// The colours of the interface, one named role each. QML reads them as
// XATheme.colors.<role>; a preset switch replaces the whole set at once, so
// every binding on them is evaluated again. Colour literals live only here.
struct XAThemeColors
{
    Q_GADGET
    Q_PROPERTY(QColor windowBackground MEMBER windowBackground)
    // The main window behind its content, before the task view covers it.
    Q_PROPERTY(QColor mainWindowGround MEMBER mainWindowGround)
    Q_PROPERTY(QColor sidebarBackground MEMBER sidebarBackground)
    Q_PROPERTY(QColor sidebarSelection MEMBER sidebarSelection)
    Q_PROPERTY(QColor sidebarText MEMBER sidebarText)
    Q_PROPERTY(QColor contentBackground MEMBER contentBackground)
    Q_PROPERTY(QColor titleText MEMBER titleText)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
    Q_PROPERTY(QColor brand MEMBER brand)
    Q_PROPERTY(QColor aboutBackground MEMBER aboutBackground)
    Q_PROPERTY(QColor overlayShade MEMBER overlayShade)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(QColor dialogBorder MEMBER dialogBorder)
    Q_PROPERTY(QColor dialogTitleText MEMBER dialogTitleText)
    Q_PROPERTY(QColor dialogBodyText MEMBER dialogBodyText)
    Q_PROPERTY(QColor placeholderText MEMBER placeholderText)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor fieldBorderSoft MEMBER fieldBorderSoft)
    Q_PROPERTY(QColor fieldBackground MEMBER fieldBackground)
    Q_PROPERTY(QColor inputText MEMBER inputText)
    Q_PROPERTY(QColor textSelection MEMBER textSelection)
    Q_PROPERTY(QColor selectedText MEMBER selectedText)
    Q_PROPERTY(QColor panelBackground MEMBER panelBackground)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor accentLight MEMBER accentLight)
    Q_PROPERTY(QColor actionButton MEMBER actionButton)
    Q_PROPERTY(QColor textOnAccent MEMBER textOnAccent)
    Q_PROPERTY(QColor buttonAccent MEMBER buttonAccent)
    Q_PROPERTY(QColor buttonAccentTranslucent MEMBER buttonAccentTranslucent)
    Q_PROPERTY(QColor buttonFace MEMBER buttonFace)
    Q_PROPERTY(QColor buttonFaceAlternative MEMBER buttonFaceAlternative)
    Q_PROPERTY(QColor buttonFaceAlternativePressed MEMBER buttonFaceAlternativePressed)
    Q_PROPERTY(QColor pressedShade MEMBER pressedShade)
    Q_PROPERTY(QColor star MEMBER star)
    Q_PROPERTY(QColor starHover MEMBER starHover)
    Q_PROPERTY(QColor subtasksMarker MEMBER subtasksMarker)
    Q_PROPERTY(QColor todayMarker MEMBER todayMarker)
    Q_PROPERTY(QColor pickerDarkBackground MEMBER pickerDarkBackground)
    Q_PROPERTY(QColor ribbonBlue MEMBER ribbonBlue)
    Q_PROPERTY(QColor ribbonBlueSelected MEMBER ribbonBlueSelected)
    Q_PROPERTY(QColor ribbonBlueHover MEMBER ribbonBlueHover)
    Q_PROPERTY(QColor ribbonBorder MEMBER ribbonBorder)
    Q_PROPERTY(QColor ribbonTabInactive MEMBER ribbonTabInactive)
    Q_PROPERTY(QColor ribbonHoverOverlay MEMBER ribbonHoverOverlay)
    Q_PROPERTY(QColor ribbonText MEMBER ribbonText)
    Q_PROPERTY(QColor scopePressed MEMBER scopePressed)
    Q_PROPERTY(QColor scopePressedOnDark MEMBER scopePressedOnDark)
    Q_PROPERTY(QColor scopeSelected MEMBER scopeSelected)
    Q_PROPERTY(QColor scopeSelectedOnDark MEMBER scopeSelectedOnDark)
    Q_PROPERTY(QColor scopeHover MEMBER scopeHover)
    Q_PROPERTY(QColor scopeText MEMBER scopeText)
    Q_PROPERTY(QColor paper MEMBER paper)
    Q_PROPERTY(QColor ink MEMBER ink)
public:
    // The light look (every preset but the dark one) and the dark look.
    static XAThemeColors light();
    static XAThemeColors dark();

    bool operator==(const XAThemeColors &other) const;
    bool operator!=(const XAThemeColors &other) const { return !(*this == other); }
    // The role names, in declaration order, for checks and dumps.
    static QStringList roleNames();

    // The main window
    QColor windowBackground;
    QColor mainWindowGround;
    QColor sidebarBackground;
    QColor sidebarSelection;
    QColor sidebarText;
    QColor contentBackground;
    QColor titleText;
    QColor secondaryText;
    QColor brand;
    QColor aboutBackground;
    QColor overlayShade;
    // Dialogs and fields
    QColor dialogBackground;
    QColor dialogBorder;
    QColor dialogTitleText;
    QColor dialogBodyText;
    QColor placeholderText;
    QColor fieldBorder;
    QColor fieldBorderSoft;
    QColor fieldBackground;
    QColor inputText;
    QColor textSelection;
    QColor selectedText;
    QColor panelBackground;
    // Accents and buttons
    QColor accent;
    QColor accentLight;
    QColor actionButton;
    QColor textOnAccent;
    QColor buttonAccent;
    QColor buttonAccentTranslucent;
    QColor buttonFace;
    QColor buttonFaceAlternative;
    QColor buttonFaceAlternativePressed;
    QColor pressedShade;
    QColor star;
    QColor starHover;
    QColor subtasksMarker;
    QColor todayMarker;
    QColor pickerDarkBackground;
    // Ribbon, scope bar and backstage
    QColor ribbonBlue;
    QColor ribbonBlueSelected;
    QColor ribbonBlueHover;
    QColor ribbonBorder;
    QColor ribbonTabInactive;
    QColor ribbonHoverOverlay;
    QColor ribbonText;
    QColor scopePressed;
    QColor scopePressedOnDark;
    QColor scopeSelected;
    QColor scopeSelectedOnDark;
    QColor scopeHover;
    QColor scopeText;
    // Fixed inks: the same in every preset
    QColor paper;
    QColor ink;
};

Q_DECLARE_METATYPE(XAThemeColors)
