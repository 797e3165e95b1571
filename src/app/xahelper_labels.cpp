// Pills, colour labels, icons and calendar identifiers.

#include "app/xahelper.h"

#include "app/xaglobals.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int kLabelBits = 0xf;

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
    "white", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff",
};

constexpr int kNamedLabels = int(sizeof(kColorLabelCodes) / sizeof(kColorLabelCodes[0]));

const char *const kSecurityLevelNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Controlled Unclassified"),
    QT_TRANSLATE_NOOP("XAHelper", "Restricted"),
    QT_TRANSLATE_NOOP("XAHelper", "Confidential"),
    QT_TRANSLATE_NOOP("XAHelper", "Secret"),
    QT_TRANSLATE_NOOP("XAHelper", "Top Secret"),
};

const QLatin1String kCalendarArray("calsidebarFilterEnabledCalendarIdentifiers");
const QLatin1String kCalendarEntry("calsidebarFilterEnabledCalendar");

const QColor kPillBlue(109, 149, 224);

QString reviewListIconName(const QString &uid)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("INTERNAL PROJECT DASHBOARD"), QStringLiteral("isbDashboard")},
        {QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QStringLiteral("isbReviewNextSteps")},
        {QStringLiteral("INTERNAL REVIEW DURATION"), QStringLiteral("isbReviewDuration")},
        {QStringLiteral("INTERNAL REVIEW FLAGGED"), QStringLiteral("isbReviewFlagged")},
        {QStringLiteral("INTERNAL REVIEW URGENT"), QStringLiteral("isbReviewUrgent")},
        {QStringLiteral("INTERNAL REVIEW IMPORTANT"), QStringLiteral("isbReviewImportant")},
        {QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"), QStringLiteral("isbReviewUrgentAndImportant")},
        {QStringLiteral("INTERNAL REVIEW PRIORITY"), QStringLiteral("isbReviewPrioritized")},
        {QStringLiteral("INTERNAL REVIEW REPEATING"), QStringLiteral("isbReviewRepeating")},
        {QStringLiteral("INTERNAL REVIEW EVERYTHING"), QStringLiteral("isbReviewEverything")},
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

QString projectIconName(const QString &uid, const QString &category, const QString &flagged)
{
    if (uid == QLatin1String("GLOBAL COMPLETED"))
        return QStringLiteral("ActionCheckboxTaskOn24");
    if (uid == QLatin1String("GLOBAL DELETED"))
        return QStringLiteral("isbTrash");
    if (uid == QLatin1String("GLOBAL INBOX"))
        return QStringLiteral("isbInbox");
    QString name = category == QLatin1String("1")   ? QStringLiteral("isbProjectFolder")
                   : category == QLatin1String("2") ? QStringLiteral("isbProjectMeeting")
                                                    : QStringLiteral("isbProject");
    if (flagged == QLatin1String("1"))
        name += QStringLiteral("Flagged");
    return name;
}

} // namespace

QString XAHelper::colorLabelFromViewSettings(int viewSettings)
{
    const int label = viewSettings & kLabelBits;
    return QCoreApplication::translate("XAHelper", kColorLabelNames[label < kNamedLabels ? label : 0]);
}

QString XAHelper::htmlColorCodeFromViewSettings(int viewSettings)
{
    const int label = viewSettings & kLabelBits;
    return QString::fromLatin1(kColorLabelCodes[label < kNamedLabels ? label : 0]);
}

int XAHelper::hueFromViewSettings(int viewSettings)
{
    // An arithmetic shift: a negative value keeps its sign.
    return viewSettings >> 4;
}

int XAHelper::maskColorCodeForViewSettings(int colorLabel, int viewSettings)
{
    return (viewSettings & ~kLabelBits) | colorLabel;
}

int XAHelper::maskHueForViewSettings(int hue, int viewSettings)
{
    return hue * 16 + (viewSettings & kLabelBits);
}

QString XAHelper::descriptionForSecurityLevel(int level)
{
    const int count = int(sizeof(kSecurityLevelNames) / sizeof(kSecurityLevelNames[0]));
    return QCoreApplication::translate("XAHelper", kSecurityLevelNames[level >= 0 && level < count ? level : 0]);
}

QIcon XAHelper::createColorIcon(const QString &colorName, bool large)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colorName));
    painter.drawEllipse(large ? QRect(2, 2, 28, 28) : QRect(8, 8, 16, 16));
    painter.end();
    return QIcon(pixmap);
}

QSize XAHelper::drawPill(QPainter *painter, const QFont &font, const QRect &rect, const QString &label,
                         const QString &text, bool highlighted, bool selected, int scale)
{
    const int s = scale;
    const int p = 5 * s;
    const bool roleLetter = label.size() == 1;

    QColor fill = selected ? kPillBlue : highlighted ? QColor(109, 149, 224, 80) : QColor(164, 189, 236, 50);
    if (label == QLatin1String("PROJECT"))
        fill = QColor(QStringLiteral("#dedede"));

    const QFontMetrics metrics(font, painter->device());
    const int lineHeight = metrics.height();
    const QRect bounds = metrics.boundingRect(rect.left(), rect.top(), 0, 0, Qt::AlignLeft | Qt::AlignTop, text);

    QRect textBox;
    textBox.setLeft(rect.left() + p);
    textBox.setTop(rect.top() - s + (rect.height() + 1 - lineHeight) / 2);
    textBox.setWidth(bounds.width());
    textBox.setBottom(bounds.bottom());

    QRect body(rect.left(), rect.top(), 2 * p + bounds.width(), rect.height());
    QRect letterBox;
    if (roleLetter) {
        body.setWidth(body.width() + 10 * s);
        textBox.translate(10 * s, 0);
        letterBox = QRect(3 * s + rect.left(), textBox.top(), 8 * s, textBox.height());
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(body, p, p, Qt::AbsoluteSize);
    painter->setFont(font);

    if (roleLetter) {
        const int x = 2 * s + letterBox.left() + letterBox.width();
        painter->setPen(selected ? QColor(Qt::white) : QColor(109, 149, 224, 100));
        painter->drawLine(x, rect.top() + s, x, rect.top() + rect.height() - s);
        painter->setPen(s >= 2 ? QColor(Qt::black) : selected ? QColor(Qt::white) : kPillBlue);
        painter->drawText(letterBox, Qt::AlignCenter, label);
    }

    painter->setPen(s >= 2 ? QColor(Qt::black) : selected ? QColor(Qt::white) : QColor(Qt::black));
    painter->drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();

    return body.size();
}

QString XAHelper::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                  const QString &flagged, int iconStyle, bool multiColorIcons)
{
    QString name;
    if (type == QLatin1String("I"))
        return QString();
    if (type == QLatin1String("C")) {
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
        name = name == QLatin1String("ActionCheckboxTaskOn24") ? QStringLiteral("ActionCheckboxTaskOnWhite24")
                                                               : name + QStringLiteral("White");
    }
    const QString sizeSuffix = uiScaleFactor() >= 2.0 ? QStringLiteral("@2x") : QString();
    return folder + name + sizeSuffix + QStringLiteral(".png");
}

QStringList XAHelper::readEnabledCalendarIdentifiers()
{
    QSettings settings;
    QStringList identifiers;
    // The size comes from the settings file; a damaged one must not make
    // start-up loop for ever. No desktop has this many calendars.
    constexpr int kMaxCalendars = 4096;
    const int size = std::min(settings.beginReadArray(kCalendarArray), kMaxCalendars);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        identifiers.append(settings.value(kCalendarEntry).toString());
    }
    settings.endArray();
    return identifiers;
}

void XAHelper::writeEnabledCalendarIdentifiers(const QStringList &identifiers)
{
    QSettings settings;
    settings.beginWriteArray(kCalendarArray, identifiers.size());
    for (int i = 0; i < identifiers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kCalendarEntry, identifiers.at(i));
    }
    settings.endArray();
    settings.sync();
}

int XAHelper::appFeatureSet()
{
    return 0;
}

QString XAHelper::appBaseFontFamily()
{
    return applicationBaseFont();
}
