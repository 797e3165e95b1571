// Pills, colour icons and calendar identifiers.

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

// The reader and the writer below share these two keys. Changing either string would leave lists
// saved earlier unread.
const QLatin1String kCalendarArray("calsidebarFilterEnabledCalendarIdentifiers");
const QLatin1String kCalendarEntry("calsidebarFilterEnabledCalendar");

const QColor kPillBlue(109, 149, 224);

} // namespace

// Both circles are centred in the 32-pixel square: 2 + 28 + 2 for the large one, 8 + 16 + 8 for
// the small one. Icons of either size therefore line up in a list.
QIcon XAHelper::createColorIcon(const QString &colorName, bool large)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colorName));
    painter.drawEllipse(large ? QRect(2, 2, 28, 28) : QRect(8, 8, 16, 16));
    // Painting has to end before the pixmap is handed to the icon, because a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}

// Measures the text first, derives every box from that width, then paints. The returned size is
// that of the painted body, which can be wider or narrower than rect; only its height is taken
// from rect. With scale 1, a text 40 wide gives 5 + 40 + 5 = 50, or 60 with a one-letter label.
QSize XAHelper::drawPill(QPainter *painter, const QFont &font, const QRect &rect, const QString &label,
                         const QString &text, bool highlighted, bool selected, int scale)
{
    const int s = scale;
    const int p = 5 * s;
    const bool roleLetter = label.size() == 1;

    // Selection wins over highlighting, and the PROJECT label then replaces either fill with grey.
    QColor fill = selected ? kPillBlue : highlighted ? QColor(109, 149, 224, 80)
                                                     : QColor(164, 189, 236, 50);
    if (label == QLatin1String("PROJECT"))
        fill = QColor(QStringLiteral("#dedede"));

    // Metrics come from the painter's own device, so widths match its resolution, on screen or in
    // print.
    const QFontMetrics metrics(font, painter->device());
    const int lineHeight = metrics.height();
    const QRect bounds = metrics.boundingRect(rect.left(), rect.top(), 0, 0, Qt::AlignLeft | Qt::AlignTop, text);

    QRect textBox;
    textBox.setLeft(rect.left() + p);
    // Centres one line of text and lifts it by one scaled unit: height 20 and line height 15 give
    // (21 - 15) / 2 - 1 = 2 below the top.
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
        // At scale 1 the letter box covers 3 to 11 from the left edge, the divider stands at 13
        // and the text starts at 15.
        const int x = 2 * s + letterBox.left() + letterBox.width();
        painter->setPen(selected ? QColor(Qt::white) : QColor(109, 149, 224, 100));
        painter->drawLine(x, rect.top() + s, x, rect.top() + rect.height() - s);
        // From scale 2 upwards letter and text are black whatever the selection state.
        painter->setPen(s >= 2 ? QColor(Qt::black) : selected ? QColor(Qt::white)
                                                              : kPillBlue);
        painter->drawText(letterBox, Qt::AlignCenter, label);
    }

    painter->setPen(s >= 2 ? QColor(Qt::black) : selected ? QColor(Qt::white)
                                                          : QColor(Qt::black));
    painter->drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();

    return body.size();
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
        // A missing entry is added as an empty string, so positions still match the stored array.
        identifiers.append(settings.value(kCalendarEntry).toString());
    }
    settings.endArray();
    return identifiers;
}

void XAHelper::writeEnabledCalendarIdentifiers(const QStringList &identifiers)
{
    QSettings settings;
    // Passing the size up front stores it even for an empty list, so the reader gets a count of 0.
    settings.beginWriteArray(kCalendarArray, identifiers.size());
    for (int i = 0; i < identifiers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kCalendarEntry, identifiers.at(i));
    }
    settings.endArray();
    // Writes the change out now instead of waiting for the settings object's own flush.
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
