#pragma once

#include <QFont>
#include <QMetaType>
#include <QObject>

// The fonts of the interface by role, already scaled by the UI scale. QML
// reads them as XATheme.fonts.<role>; a zoom or a preset switch replaces the
// set, so bindings on them are evaluated again (an invokable called inside a
// binding never is).
struct XAThemeFonts
{
    Q_GADGET
    Q_PROPERTY(QFont dialogHeader MEMBER dialogHeader)
    Q_PROPERTY(QFont dialogInfo MEMBER dialogInfo)
    Q_PROPERTY(QFont dialogButton MEMBER dialogButton)
    Q_PROPERTY(QFont dialogList MEMBER dialogList)
    Q_PROPERTY(QFont dialogLabel MEMBER dialogLabel)
    Q_PROPERTY(QFont dialogSublabel MEMBER dialogSublabel)
    Q_PROPERTY(QFont smallButton MEMBER smallButton)
    Q_PROPERTY(QFont tabLabel MEMBER tabLabel)
    Q_PROPERTY(QFont pickerTitle MEMBER pickerTitle)
    Q_PROPERTY(QFont pickerDay MEMBER pickerDay)
    Q_PROPERTY(QFont pickerWeekNumber MEMBER pickerWeekNumber)
    Q_PROPERTY(QFont panelTitle MEMBER panelTitle)
    Q_PROPERTY(QFont panelInfo MEMBER panelInfo)
    Q_PROPERTY(QFont backstageRow MEMBER backstageRow)
    Q_PROPERTY(QFont backstageTitle MEMBER backstageTitle)
    Q_PROPERTY(QFont sidebarRow MEMBER sidebarRow)
    Q_PROPERTY(QFont viewTitle MEMBER viewTitle)
    Q_PROPERTY(QFont viewNote MEMBER viewNote)
    Q_PROPERTY(QFont overlayTitle MEMBER overlayTitle)
    Q_PROPERTY(QFont splashProduct MEMBER splashProduct)
    Q_PROPERTY(QFont splashCompany MEMBER splashCompany)
    Q_PROPERTY(QFont splashInfo MEMBER splashInfo)
    Q_PROPERTY(QFont navigationGlyph MEMBER navigationGlyph)
    Q_PROPERTY(QFont pickerLabel MEMBER pickerLabel)
    Q_PROPERTY(QFont pickerSignature MEMBER pickerSignature)
    Q_PROPERTY(QFont popoverAction MEMBER popoverAction)
    Q_PROPERTY(QFont pickerRowCurrent MEMBER pickerRowCurrent)
    Q_PROPERTY(QFont pickerRow MEMBER pickerRow)
    Q_PROPERTY(QFont nodeTitle MEMBER nodeTitle)
    Q_PROPERTY(QFont settingsHeader MEMBER settingsHeader)
    Q_PROPERTY(QFont settingsLabel MEMBER settingsLabel)
    Q_PROPERTY(QFont settingsListRow MEMBER settingsListRow)
    Q_PROPERTY(QFont settingsNote MEMBER settingsNote)
    Q_PROPERTY(QFont matrixHeader MEMBER matrixHeader)
    Q_PROPERTY(QFont matrixHeaderSmall MEMBER matrixHeaderSmall)
    Q_PROPERTY(QFont topBarTitle MEMBER topBarTitle)
    Q_PROPERTY(QFont topBarSubtitle MEMBER topBarSubtitle)
    Q_PROPERTY(QFont topBarDuration MEMBER topBarDuration)
    Q_PROPERTY(QFont topBarMemberTag MEMBER topBarMemberTag)
    Q_PROPERTY(QFont inspectorTab MEMBER inspectorTab)
    Q_PROPERTY(QFont windowTitle MEMBER windowTitle)
    Q_PROPERTY(QFont windowClose MEMBER windowClose)
    Q_PROPERTY(QFont notepadTitle MEMBER notepadTitle)
    Q_PROPERTY(QFont notepadClose MEMBER notepadClose)
    Q_PROPERTY(QFont notepadTitleInplace MEMBER notepadTitleInplace)
    Q_PROPERTY(QFont notepadDone MEMBER notepadDone)
    Q_PROPERTY(QFont aboutLabel MEMBER aboutLabel)
    Q_PROPERTY(QFont aboutLine MEMBER aboutLine)
    Q_PROPERTY(QFont aboutProductLarge MEMBER aboutProductLarge)
    Q_PROPERTY(QFont aboutProductMedium MEMBER aboutProductMedium)
    Q_PROPERTY(QFont aboutProductSmall MEMBER aboutProductSmall)
    Q_PROPERTY(QFont gridLabel MEMBER gridLabel)
    Q_PROPERTY(QFont singleLineLabel MEMBER singleLineLabel)
public:
    bool operator==(const XAThemeFonts &other) const;
    bool operator!=(const XAThemeFonts &other) const { return !(*this == other); }

    QFont dialogHeader;        // the title line of dialogs
    QFont dialogInfo;          // the body text of dialogs
    QFont dialogButton;        // dialog buttons
    QFont dialogList;          // rows of selection lists
    QFont dialogLabel;         // labels and one-line fields in inspector rows
    QFont dialogSublabel;      // small labels
    QFont smallButton;         // ribbon labels and small buttons
    QFont tabLabel;            // ribbon tabs, scope-bar buttons and inline buttons
    QFont pickerTitle;         // the month title of the date picker
    QFont pickerDay;           // the days of the date picker
    QFont pickerWeekNumber;    // the week numbers of the date picker
    QFont panelTitle;          // the title of a backstage panel
    QFont panelInfo;           // the information line of a backstage panel
    QFont backstageRow;        // a backstage row
    QFont backstageTitle;      // a backstage title row
    QFont sidebarRow;          // rows of the library sidebar
    QFont viewTitle;           // the title of the shown list
    QFont viewNote;            // notes in an empty view
    QFont overlayTitle;        // the title of an overlay window
    QFont splashProduct;       // the product name on the splash screen
    QFont splashCompany;       // the maker's name on the splash screen
    QFont splashInfo;          // the progress line on the splash screen
    QFont navigationGlyph;     // the arrow glyphs of the date picker and the backstage
    QFont pickerLabel;         // the labels of tumbler and list pickers
    QFont pickerSignature;     // the title of a picker popover
    QFont popoverAction;       // the action label of a popover navigation bar
    QFont pickerRowCurrent;    // the current row of a vertical list picker
    QFont pickerRow;           // the other rows of a vertical list picker
    QFont nodeTitle;           // the title of a kanban card
    QFont settingsHeader;      // section headers of the preference panels
    QFont settingsLabel;       // row labels and notes of the preference panels
    QFont settingsListRow;     // the calendar lines of the preference panels
    QFont settingsNote;        // the short notes under a preference field
    QFont matrixHeader;        // the header of an Eisenhower quadrant
    QFont matrixHeaderSmall;   // the same on a tiny screen
    QFont topBarTitle;         // the title of the top bar
    QFont topBarSubtitle;      // the subtitle line of the top bar
    QFont topBarDuration;      // the duration beside the progress circle
    QFont topBarMemberTag;     // a member's tag in the top bar
    QFont inspectorTab;        // the title of an inspector tab
    QFont windowTitle;         // the title of a frameless window
    QFont windowClose;         // the close mark of a frameless window
    QFont notepadTitle;        // the title of the note window
    QFont notepadClose;        // the close mark of the note window
    QFont notepadTitleInplace; // the note title shown in place
    QFont notepadDone;         // the Done label of the note shown in place
    QFont aboutLabel;          // the label of the about row
    QFont aboutLine;           // the maker and version lines of the about row
    QFont aboutProductLarge;   // the product name of a wide about row
    QFont aboutProductMedium;  // the product name of a medium about row
    QFont aboutProductSmall;   // the product name of a narrow about row
    QFont gridLabel;           // the labels under the look picker's thumbnails
    QFont singleLineLabel;     // a one-line row that opens a page
};

Q_DECLARE_METATYPE(XAThemeFonts)
