// Colour labels packed into `viewsettings`, and the icons of the library's lists.

#include "core/xaformats.h"

#include "core/reserveduids.h"
#include "core/uiscale.h"

#include <QCoreApplication>
#include <QHash>

namespace {

constexpr int kLabelBits = 0xf;

// The position in this table is the label number, shared with kColorLabelCodes. The texts are only
// marked for translation here and translated at lookup, under the same "XAHelper" context.
const char *const kColorLabelNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "None"),
    QT_TRANSLATE_NOOP("XAHelper", "Yellow"),
    QT_TRANSLATE_NOOP("XAHelper", "Red"),
    QT_TRANSLATE_NOOP("XAHelper", "Brown"),
    QT_TRANSLATE_NOOP("XAHelper", "Green"),
    QT_TRANSLATE_NOOP("XAHelper", "Blue"),
    QT_TRANSLATE_NOOP("XAHelper", "Pink"),
    QT_TRANSLATE_NOOP("XAHelper", "Magenta"),
};

const char *const kColorLabelCodes[] = {
    "white",
    "#ffff9c",
    "#ff2b36",
    "#af7129",
    "#b2ff33",
    "#56b1ff",
    "#ffa2f8",
    "#d37fff",
};

// Counted from the codes but also used to bound the lookup in kColorLabelNames, so both tables
// must grow together.
constexpr int kNamedLabels = int(sizeof(kColorLabelCodes) / sizeof(kColorLabelCodes[0]));

// The position is the security level, so reordering entries changes what stored levels mean.
const char *const kSecurityLevelNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Controlled Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Restricted"),
    QT_TRANSLATE_NOOP("XAHelper", "Confidential"),
    QT_TRANSLATE_NOOP("XAHelper", "Secret"),
    QT_TRANSLATE_NOOP("XAHelper", "Top Secret"),
};

// A uid missing from the table gives an empty name, which projectIconPath turns into an empty
// path.
QString reviewListIconName(const QString &uid)
{
    static const QHash<QString, QString> names{
        {ReservedUids::kProjectDashboard, QStringLiteral("isbDashboard")},
        {ReservedUids::kNextSteps, QStringLiteral("isbReviewNextSteps")},
        {ReservedUids::kDuration, QStringLiteral("isbReviewDuration")},
        {ReservedUids::kFlagged, QStringLiteral("isbReviewFlagged")},
        {ReservedUids::kUrgent, QStringLiteral("isbReviewUrgent")},
        {ReservedUids::kImportant, QStringLiteral("isbReviewImportant")},
        {ReservedUids::kUrgentAndImportant, QStringLiteral("isbReviewUrgentAndImportant")},
        {ReservedUids::kPriority, QStringLiteral("isbReviewPrioritized")},
        {ReservedUids::kRepeating, QStringLiteral("isbReviewRepeating")},
        {ReservedUids::kEverything, QStringLiteral("isbReviewEverything")},
    };
    return names.value(uid);
}

QString contextIconName(const QString &category)
{
    if (category == QLatin1String("1"))
        return QStringLiteral("isbContextPeople");
    if (category == QLatin1String("2"))
        return QStringLiteral("isbContextLocation");
    if (category == QLatin1String("3"))
        return QStringLiteral("isbContextEvent");
    return QStringLiteral("isbContextDesktop");
}

// The reserved uids are tested first, so their icons ignore category and flag. For the rest the
// flag is a suffix: category "2" with flagged "1" gives "isbProjectMeetingFlagged".
QString projectIconName(const QString &uid, const QString &category, const QString &flagged)
{
    if (uid == ReservedUids::kCompleted)
        return QStringLiteral("ActionCheckboxTaskOn24");
    if (uid == ReservedUids::kTrash)
        return QStringLiteral("isbTrash");
    if (uid == ReservedUids::kInbox)
        return QStringLiteral("isbInbox");
    QString name = category == QLatin1String("1")   ? QStringLiteral("isbProjectFolder")
                   : category == QLatin1String("2") ? QStringLiteral("isbProjectMeeting")
                                                    : QStringLiteral("isbProject");
    if (flagged == QLatin1String("1"))
        name += QStringLiteral("Flagged");
    return name;
}

} // namespace

QString XAFormats::colorLabelFromViewSettings(int viewSettings)
{
    // The mask leaves 0 to 15 even for a negative value, so the index cannot be negative. 53 is 3
    // * 16 + 5 and gives label 5, "Blue"; 8 to 15 have no entry and fall back to label 0.
    const int label = viewSettings & kLabelBits;
    return QCoreApplication::translate("XAHelper", kColorLabelNames[label < kNamedLabels ? label : 0]);
}

QString XAFormats::htmlColorCodeFromViewSettings(int viewSettings)
{
    const int label = viewSettings & kLabelBits;
    // Uses the same fallback as the name lookup, so a label without an entry shows as "None" and
    // white alike.
    return QString::fromLatin1(kColorLabelCodes[label < kNamedLabels ? label : 0]);
}

int XAFormats::hueFromViewSettings(int viewSettings)
{
    // An arithmetic shift: a negative value keeps its sign.
    return viewSettings >> 4;
}

// Replaces the label and keeps the hue: label 2 put into 53 gives 48 | 2 = 50. The label is not
// masked, so it must be 0 to 15 or it would alter hue bits.
int XAFormats::maskColorCodeForViewSettings(int colorLabel, int viewSettings)
{
    return (viewSettings & ~kLabelBits) | colorLabel;
}

int XAFormats::maskHueForViewSettings(int hue, int viewSettings)
{
    // Multiplying keeps a negative hue well defined, where a left shift may not be. Hue -1 with
    // label 5 gives -11, from which hueFromViewSettings reads -1 and the mask reads 5. The hue
    // must be small enough for 16 times its value to fit in an int.
    return hue * 16 + (viewSettings & kLabelBits);
}

QString XAFormats::descriptionForSecurityLevel(int level)
{
    const int count = int(sizeof(kSecurityLevelNames) / sizeof(kSecurityLevelNames[0]));
    // A level outside the table, negative ones included, reads as the first entry, "Unclassified".
    return QCoreApplication::translate("XAHelper", kSecurityLevelNames[level >= 0 && level < count ? level : 0]);
}

// Picks a bare icon name by type, then adds folder, colour variant and size suffix. An empty
// result means there is no icon to show. Types other than "I", "C" and "R" are treated as
// projects.
QString XAFormats::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                   const QString &flagged, int iconStyle, bool multiColorIcons)
{
    QString name;
    if (type == QLatin1String("I"))
        return QString();
    if (type == QLatin1String("C")) {
        // Contexts get their icon whatever iconStyle is; review lists and projects have one only
        // for style 0.
        name = contextIconName(category);
    } else if (type == QLatin1String("R")) {
        if (iconStyle != 0)
            return QString();
        name = reviewListIconName(uid);
    } else {
        if (iconStyle != 0)
            return QString();
        name = projectIconName(uid, category, flagged);
    }
    if (name.isEmpty())
        return QString();

    QString folder = QStringLiteral("qrc:/IconSetScreenDark/Regular/png/");
    if (multiColorIcons) {
        folder = QStringLiteral("qrc:/IconSetScreenLight/Regular/png/");
        // The completed icon ends in its size, so "White" has to go before the "24"; all other
        // names take it at the end.
        name = name == QLatin1String("ActionCheckboxTaskOn24") ? QStringLiteral("ActionCheckboxTaskOnWhite24")
                                                               : name + QStringLiteral("White");
    }
    const QString sizeSuffix = uiScaleFactor() >= 2.0 ? QStringLiteral("@2x") : QString();
    return folder + name + sizeSuffix + QStringLiteral(".png");
}
