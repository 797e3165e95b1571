#include "runningprogram.h"
#include "story.h"
#include "core/xaformats.h"
#include "core/clock.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QImage>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace KitchenFixture;

namespace {

using namespace Story;

using P = RunningProgram;

// The colour most pixels of `rect` have.
QColor commonest(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> seen;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++seen[image.pixel(x, y)];
    QRgb best = 0;
    int count = -1;
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it) {
        if (it.value() > count) {
            best = it.key();
            count = it.value();
        }
    }
    return QColor(best);
}

// The share of the pixels of `rect` that stand `ratio`:1 or more apart from
// `ground`: how much of a drawing a reader can tell from what lies behind it.
double shareApart(const QImage &image, const QRect &rect, const QColor &ground, double ratio)
{
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty())
        return 0;
    int apart = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            apart += kestrune::test::contrastRatio(image.pixelColor(x, y), ground) >= ratio;
    return double(apart) / (inside.width() * inside.height());
}

// Parts of the window whose ground makes the look.
const QStringList kLookParts{QStringLiteral("projectDock_"), QStringLiteral("mapSideBarRightFrame"),
                             QStringLiteral("listTitle")};

} // namespace

// A user's look: the program looks the same on its first start as on every
// later one, and after the light theme every library icon, and the check box
// and date pills of the selected task, stand out from what lies behind them.
// A window made narrow with the library and the details shown keeps the
// bars of its task area from running under their buttons on the right.
class LookTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartLooksLikeTheSecond();
    void lightThemeKeepsIconsBoxAndPillsApart();
    void viewMenuOpensBelowTheBar();
    void aboutWindowReadsInTheDarkLook();
    void aPictureLookShowsItsPicture();
    void aNarrowWindowKeepsItsBarsApart();

private:
    QString settingsPath() const;
    // Focuses the main window and quits with Ctrl+Q; true once the program ended.
    bool quit(const QJsonObject &window);
    // The inbox with "Call plumber" and both its date pills.
    QJsonObject inboxWithPills();
    // The commonest colour of each look part, as the screen shows it now.
    QHash<QString, QColor> lookOf(const QJsonObject &window, const QString &shotName);
    // True when every icon and section caret of the library stands 3:1
    // apart from its row; otherwise `problems` says which do not.
    static bool iconsApart(const QJsonObject &window, const QString &shotName, QString *problems);
    // Chooses the theme of this name in the library's look picker and waits
    // until it is stored; what went wrong, or empty.
    QString chooseTheme(const QJsonObject &window, const QString &theme);
    // Starts the program, chooses the theme of this name in the look picker
    // and starts the program again; what went wrong, or empty.
    QString startAgainInTheme(const QString &theme);

    std::unique_ptr<RunningProgram> m_program;
};

void LookTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // "Call plumber" starts tomorrow and was due yesterday: one plain pill
    // and one overdue pill.
    const QString name = QStringLiteral("lookjourney");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_program->libraryPath());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral("update aiitems set start_dt = :start, end_dt = :end where uid = :uid")));
        const QDate today = Clock::now().date();
        query.bindValue(QStringLiteral(":start"),
                        XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(today.addDays(1), QTime(9, 0))));
        query.bindValue(QStringLiteral(":end"),
                        XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(today.addDays(-1), QTime(17, 0))));
        query.bindValue(QStringLiteral(":uid"), kPlumber);
        QVERIFY(query.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void LookTest::cleanup()
{
    m_program.reset();
}

QString LookTest::settingsPath() const
{
    return m_program->homePath() + QStringLiteral("/.config/tallyforge/KestruneMe.conf");
}

bool LookTest::quit(const QJsonObject &window)
{
    if (kestrune::test::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                 window.value(QStringLiteral("windowId")).toString()})
        != 0)
        return false;
    if (!P::key(QStringLiteral("ctrl+q")))
        return false;
    if (!QTest::qWaitFor([this]() { return !m_program->isRunning(); }, 30000))
        return false;
    // The next start is watched through a dump of its own.
    QFile::remove(m_program->homePath() + QStringLiteral("/items.json"));
    return true;
}

QJsonObject LookTest::inboxWithPills()
{
    return m_program->mainWindowWhen([](const QJsonObject &shown) {
        const QJsonObject row = P::itemWithText(shown, QStringLiteral("Call plumber"));
        return titled(shown, QStringLiteral("Inbox")) && !row.isEmpty()
               && !P::itemInRowOf(shown, QStringLiteral("itemViewTreeStartPill"), row).isEmpty()
               && !P::itemInRowOf(shown, QStringLiteral("itemViewTreeDuePill"), row).isEmpty()
               && !P::items(shown, QStringLiteral("libraryRowIcon")).isEmpty();
    });
}

QHash<QString, QColor> LookTest::lookOf(const QJsonObject &window, const QString &shotName)
{
    const QImage screen = P::screenPicture(shotName);
    const QPoint origin = P::frameOf(window).topLeft();
    QHash<QString, QColor> look;
    for (const QString &part : kLookParts) {
        const QJsonObject entry = P::items(window, part).value(0);
        if (!entry.isEmpty())
            look.insert(part, commonest(screen, P::rectOf(entry).translated(origin)));
    }
    return look;
}

bool LookTest::iconsApart(const QJsonObject &window, const QString &shotName, QString *problems)
{
    problems->clear();
    const QImage screen = P::screenPicture(shotName);
    const QPoint origin = P::frameOf(window).topLeft();
    QList<QPair<QJsonObject, QJsonObject>> icons;
    for (const QJsonObject &icon : P::items(window, QStringLiteral("libraryRowIcon")))
        icons.append({icon, P::itemInRowOf(window, QStringLiteral("libraryRow"), icon)});
    for (const QJsonObject &caret : P::items(window, QStringLiteral("librarySectionCaret")))
        icons.append({caret, P::itemInRowOf(window, QStringLiteral("librarySectionHeader"), caret)});
    if (icons.size() < 4)
        *problems = QStringLiteral("only %1 icons shown; ").arg(icons.size());
    for (const auto &icon : qAsConst(icons)) {
        const QColor ground = commonest(screen, P::rectOf(icon.second).translated(origin));
        // A thin glyph is mostly soft edges: its strokes must hold at least
        // a few pixels that stand apart.
        const QRect rect = P::rectOf(icon.first).translated(origin);
        const double share = shareApart(screen, rect, ground, 3.0);
        if (icon.second.isEmpty() || share * rect.width() * rect.height() < 5)
            *problems += QStringLiteral("%1 at %2,%3 on %4: %5 apart; ")
                             .arg(icon.first.value(QStringLiteral("objectName")).toString())
                             .arg(P::rectOf(icon.first).x())
                             .arg(P::rectOf(icon.first).y())
                             .arg(kestrune::test::colorText(ground))
                             .arg(share);
    }
    return problems->isEmpty();
}

void LookTest::firstStartLooksLikeTheSecond()
{
    // Given a settings store that has never seen the program's default look.
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.remove(QStringLiteral("defaultThemeAppliedForVersion"));
    }
    QVERIFY(m_program->start());

    // When the program starts the first time, and then again.
    QJsonObject window = inboxWithPills();
    QVERIFY2(!window.isEmpty(), "the first start never showed the inbox");
    QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("defaultThemeAppliedForVersion")).toInt(), 5);
    QHash<QString, QColor> first;
    // The look settles with the first frames; it is read once it holds still.
    // A part the picture shows in the bare screen's black is not drawn yet:
    // on a busy machine the window may be mapped a moment before its first
    // frame reaches the screen, and two black pictures in a row are not a
    // settled look.
    QVERIFY(QTest::qWaitFor(
        [&]() {
            const QHash<QString, QColor> now = lookOf(window, QStringLiteral("journey-look-first-start.png"));
            const bool drawn = std::none_of(now.cbegin(), now.cend(),
                                            [](const QColor &colour) { return colour == QColor(Qt::black); });
            const bool still = drawn && now == first && now.size() == kLookParts.size();
            first = now;
            return still;
        },
        20000));
    QVERIFY(quit(window));
    QVERIFY(m_program->start());
    window = inboxWithPills();
    QVERIFY2(!window.isEmpty(), "the second start never showed the inbox");

    // Then the library, the inspector and the list's title bar look the same.
    QHash<QString, QColor> second;
    const bool same = QTest::qWaitFor(
        [&]() {
            second = lookOf(window, QStringLiteral("journey-look-second-start.png"));
            return second == first;
        },
        20000);
    QString differences;
    for (const QString &part : kLookParts) {
        if (first.value(part) != second.value(part))
            differences += part + QStringLiteral(": ") + kestrune::test::colorText(first.value(part))
                           + QStringLiteral(" then ") + kestrune::test::colorText(second.value(part))
                           + QStringLiteral("; ");
    }
    QVERIFY2(same, qPrintable(differences));
}

QString LookTest::chooseTheme(const QJsonObject &window, const QString &theme)
{
    if (!P::click(window, P::items(window, QStringLiteral("libraryLookButton")).value(0)))
        return QStringLiteral("the look button was not there to click");
    const QString thumb = QStringLiteral("themeThumb_") + theme;
    // The picker is placed beside its button once it shows: the click waits
    // until the thumbnail keeps its place.
    const QJsonObject picker = m_program->mainWindowAtRest(
        [&](const QJsonObject &shown) { return P::items(shown, thumb).value(0); });
    if (picker.isEmpty() || !P::click(picker, P::items(picker, thumb).first()))
        return QStringLiteral("the look picker never offered ") + theme;
    const bool stored = QTest::qWaitFor(
        [&] {
            return QSettings(settingsPath(), QSettings::IniFormat)
                       .value(QStringLiteral("displayUIThemeIntegratedSelection"))
                       .toString()
                   == theme;
        },
        20000);
    return stored ? QString() : theme + QStringLiteral(" was never stored");
}

QString LookTest::startAgainInTheme(const QString &theme)
{
    if (!m_program->start())
        return QStringLiteral("the program did not start");
    const QJsonObject window = inboxWithPills();
    if (window.isEmpty())
        return QStringLiteral("the inbox never showed");
    const QString problem = chooseTheme(window, theme);
    if (!problem.isEmpty())
        return problem;
    if (!quit(window) || !m_program->start())
        return QStringLiteral("the program did not start again after quitting");
    return {};
}

void LookTest::lightThemeKeepsIconsBoxAndPillsApart()
{
    // Given the light theme chosen in the library's look picker, and the
    // program started again.
    const QString problem = startAgainInTheme(QStringLiteral("LightSingle"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QJsonObject window = inboxWithPills();
    QVERIFY2(!window.isEmpty(), "the inbox never showed after the restart");

    // When the user selects "Call plumber".
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Call plumber"))));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        const QJsonObject row = P::itemWithText(shown, QStringLiteral("Call plumber"));
        return !P::itemInRowOf(shown, QStringLiteral("itemViewTreeSelectionMarker"), row).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the task never showed as selected");

    // Then every icon of the library stands 3:1 apart from its row: the
    // focus lists with the "Review More" section open, the section carets,
    // and the projects tab.
    const QJsonObject more = P::itemWithText(window, QStringLiteral("REVIEW MORE"));
    const int closedIcons = P::items(window, QStringLiteral("libraryRowIcon")).size();
    QVERIFY(P::click(window, P::itemInRowOf(window, QStringLiteral("librarySectionCaret"), more)));
    window = m_program->mainWindowWhen([closedIcons](const QJsonObject &shown) {
        return P::items(shown, QStringLiteral("libraryRowIcon")).size() > closedIcons + 2;
    });
    QVERIFY2(!window.isEmpty(), "the Review More section never opened");
    QString problems;
    QVERIFY2(QTest::qWaitFor([&]() { return iconsApart(window, QStringLiteral("journey-look-light-focus.png"), &problems); },
                             15000),
             qPrintable(problems));

    // ... and on the selected row the check box and both pills stand 3:1
    // apart from the selection, the pills' text 4.5:1 from the pill.
    const QPoint origin = P::frameOf(window).topLeft();
    const QJsonObject row = P::itemWithText(window, QStringLiteral("Call plumber"));
    const auto rowApart = [&]() {
        problems.clear();
        const QImage screen = P::screenPicture(QStringLiteral("journey-look-light-selected.png"));
        const QColor selection = commonest(
            screen, P::rectOf(P::itemInRowOf(window, QStringLiteral("itemViewTreeSelectionMarker"), row)).translated(origin));
        const QRect box = P::rectOf(P::itemInRowOf(window, QStringLiteral("itemCompletedButton"), row)).translated(origin);
        if (shareApart(screen, box, selection, 3.0) < 0.08)
            problems += QStringLiteral("check box on %1: %2 apart; ")
                            .arg(kestrune::test::colorText(selection))
                            .arg(shareApart(screen, box, selection, 3.0));
        for (const QString &name : {QStringLiteral("itemViewTreeStartPill"), QStringLiteral("itemViewTreeDuePill")}) {
            const QRect pill = P::rectOf(P::itemInRowOf(window, name, row)).translated(origin);
            const QColor fill = commonest(screen, pill);
            if (kestrune::test::contrastRatio(fill, selection) < 3.0)
                problems += QStringLiteral("%1 %2 on %3: %4:1; ")
                                .arg(name, kestrune::test::colorText(fill), kestrune::test::colorText(selection))
                                .arg(kestrune::test::contrastRatio(fill, selection));
            // Small text is mostly soft edges: its strokes must hold a few
            // dozen pixels at full contrast.
            if (shareApart(screen, pill, fill, 4.5) * pill.width() * pill.height() < 30)
                problems += QStringLiteral("%1 text on %2: %3 apart; ")
                                .arg(name, kestrune::test::colorText(fill))
                                .arg(shareApart(screen, pill, fill, 4.5));
        }
        return problems.isEmpty();
    };
    QVERIFY2(QTest::qWaitFor(rowApart, 15000), qPrintable(problems));

    QVERIFY(P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).value(0)));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Kitchen renovation")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the projects tab never showed the kitchen project");
    QVERIFY2(QTest::qWaitFor([&]() { return iconsApart(window, QStringLiteral("journey-look-light-projects.png"), &problems); },
                             15000),
             qPrintable(problems));
}

void LookTest::aboutWindowReadsInTheDarkLook()
{
    QVERIFY(m_program->start());
    QJsonObject window = inboxWithPills();
    QVERIFY2(!window.isEmpty(), "the inbox never showed");

    // Given the dark theme chosen in the library's look picker, opened
    // after a click on the library's inbox, which gives the library the keys,
    QVERIFY(P::click(window, P::items(window, QStringLiteral("sidebarInboxLabel")).value(0)));
    const QString problem = chooseTheme(window, QStringLiteral("DarkSingle"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // and the picker put away with Escape there,
    QVERIFY(P::key(QStringLiteral("Escape")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return P::items(shown, QStringLiteral("themeThumb_DarkSingle")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "Escape left the look picker open");

    // when Help > About opens the About window,
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Help"))));
    // The menu is clicked once it stands still: it opens with a movement.
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("About")); });
    QVERIFY2(!window.isEmpty(), "the Help menu never offered About");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("About"))));
    const QJsonObject about = m_program->aboutWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("infoDeviceLanguage")).isEmpty();
    });
    QVERIFY2(!about.isEmpty(), "the About window never showed");

    // then what it says of the device reads on its ground: every line holds
    // a few dozen pixels 3:1 apart from the panel (small text is mostly soft
    // edges; the colours themselves stand 4.5:1 apart).
    const QPoint origin = P::frameOf(about).topLeft();
    const QRect panel = P::rectOf(P::items(about, QStringLiteral("infoPanelAbout")).value(0)).translated(origin);
    QString problems;
    const auto reads = [&]() {
        problems.clear();
        const QImage screen = P::screenPicture(QStringLiteral("journey-look-about.png"));
        const QColor ground = commonest(screen, panel);
        for (const QString &name : {QStringLiteral("infoAboutDeviceHeader"), QStringLiteral("infoAboutDeviceProperties"),
                                    QStringLiteral("infoDeviceDensity"), QStringLiteral("infoDeviceLanguage")}) {
            const QRect line = P::rectOf(P::items(about, name).value(0)).translated(origin);
            if (shareApart(screen, line, ground, 3.0) * line.width() * line.height() < 30)
                problems += QStringLiteral("%1 on %2: %3 apart; ")
                                .arg(name, kestrune::test::colorText(ground))
                                .arg(shareApart(screen, line, ground, 3.0));
        }
        return problems.isEmpty();
    };
    QVERIFY2(QTest::qWaitFor(reads, 15000), qPrintable(problems));
}

void LookTest::aPictureLookShowsItsPicture()
{
    // Given one of the looks with a picture, the sea, chosen in the look
    // picker, and the program started again,
    const QString problem = startAgainInTheme(QStringLiteral("ImageSingle"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // then the sea lies behind the task area: deep blue at its foot, where
    // the look's plain colour (#427afb) stood in for it before.
    const QColor plain(QStringLiteral("#427afb"));
    QString seen;
    const auto showsTheSea = [&] {
        const QJsonObject shown = m_program->mainWindowWhen(
            [](const QJsonObject &w) { return !P::items(w, QStringLiteral("mapBackgroundImage")).isEmpty(); }, 1000);
        if (shown.isEmpty()) {
            seen = QStringLiteral("no picture in the window");
            return false;
        }
        const QRect area = P::rectOf(P::items(shown, QStringLiteral("mapBackgroundImage")).first())
                               .translated(P::frameOf(shown).topLeft());
        const QColor foot = P::screenPicture(QStringLiteral("journey-look-picture.png"))
                                .pixelColor(area.center().x(), area.bottom() - 30);
        seen = foot.name();
        return !kestrune::test::sameColor(foot, plain, 12) && foot.blue() > foot.red() + 40;
    };
    QVERIFY2(QTest::qWaitFor(showsTheSea, 30000), qPrintable(QStringLiteral("the task area showed ") + seen));

    // and each task stands on a light card there, its title readable.
    const QJsonObject listed = m_program->mainWindowWhen(
        [](const QJsonObject &w) { return !P::itemWithText(w, QStringLiteral("Call plumber")).isEmpty(); });
    QVERIFY2(!listed.isEmpty(), "the inbox never listed \"Call plumber\"");
    const QRect title = P::rectOf(P::itemWithText(listed, QStringLiteral("Call plumber")))
                            .translated(P::frameOf(listed).topLeft());
    const QColor card = P::screenPicture(QStringLiteral("journey-look-picture-row.png"))
                            .pixelColor(title.center().x(), title.top() - 4);
    QVERIFY2(card.lightnessF() > 0.8, qPrintable(QStringLiteral("the row's ground is ") + card.name()));
}

void LookTest::viewMenuOpensBelowTheBar()
{
    // Given the program on a screen lower than its longest menu.
    QVERIFY(m_program->start());
    // The user reaches for the menu once the window has settled.
    QJsonObject window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) ? P::itemWithText(shown, QStringLiteral("&View")) : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");

    // When the user opens the View menu.
    const QJsonObject bar = P::itemWithText(window, QStringLiteral("&View"));
    QVERIFY(P::click(window, bar));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("&Inbox")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the View menu never opened");

    // Then its first entry lies below the bar, the bar stays uncovered, and
    // what it shows lies inside the window.
    const QJsonObject first = P::itemWithText(window, QStringLiteral("&Inbox"));
    QVERIFY2(P::rectOf(first).top() >= P::rectOf(bar).bottom(),
             qPrintable(QStringLiteral("the menu starts at %1, the bar ends at %2")
                            .arg(P::rectOf(first).top())
                            .arg(P::rectOf(bar).bottom())));
    QCOMPARE(P::shownProblem(QStringLiteral("journey-look-view-menu.png"), window,
                             {first, P::itemWithText(window, QStringLiteral("&File")), bar}),
             QString());
}

void LookTest::aNarrowWindowKeepsItsBarsApart()
{
    // Given the inbox beside the library and the details,
    QVERIFY(m_program->start());
    QJsonObject window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !P::items(shown, QStringLiteral("mapSideBarRightFrame")).isEmpty()
                   ? P::items(shown, QStringLiteral("ribbonTabFILE")).value(0)
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed beside the details");
    const QImage wide = P::screenPicture(QStringLiteral("journey-look-wide-bars.png"));
    const QColor fileBlue =
        commonest(wide, P::rectOf(P::items(window, QStringLiteral("ribbonTabFILE")).first()).translated(P::frameOf(window).topLeft()));

    // when the user makes the window narrow,
    const QSize before = P::frameOf(window).size();
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"),
                                      window.value(QStringLiteral("windowId")).toString(), QStringLiteral("780"),
                                      QString::number(before.height())}),
             0);
    window = m_program->mainWindowAtRest([&](const QJsonObject &shown) {
        return P::frameOf(shown).width() < before.width() ? P::items(shown, QStringLiteral("scopeBarCalendarButton")).value(0)
                                                          : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the window never became narrow");

    // then the FILE tab does not show under the settings button, and the
    // scope's buttons leave the gap before the calendar's button empty.
    const QImage narrow = P::screenPicture(QStringLiteral("journey-look-narrow-bars.png"));
    const QPoint origin = P::frameOf(window).topLeft();
    const QRect settings = P::rectOf(P::items(window, QStringLiteral("ribbonButtonSettings")).value(0)).translated(origin);
    QVERIFY(!settings.isEmpty());
    int blue = 0;
    for (int y = settings.top(); y <= settings.bottom(); ++y)
        for (int x = settings.left(); x <= settings.right(); ++x)
            blue += narrow.pixelColor(x, y) == fileBlue;
    QVERIFY2(blue * 10 < settings.width() * settings.height(),
             qPrintable(QStringLiteral("the FILE tab shows under the settings button (%1 of %2 pixels)")
                            .arg(blue)
                            .arg(settings.width() * settings.height())));
    const QRect calendar = P::rectOf(P::items(window, QStringLiteral("scopeBarCalendarButton")).value(0)).translated(origin);
    const QRect gap(calendar.left() - 8, calendar.top(), 8, calendar.height());
    const QColor bar = commonest(narrow, gap.adjusted(-40, 0, 0, 0));
    QVERIFY2(shareApart(narrow, gap, bar, 1.5) == 0.0,
             qPrintable(QStringLiteral("the scope's buttons run under the calendar's button (%1 of the gap)")
                            .arg(shareApart(narrow, gap, bar, 1.5))));
}

KESTRUNE_TEST(LookTest)
#include "looktest.moc"
