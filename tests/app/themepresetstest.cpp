/*
 * Checks which settings PreferencesHandler::applyTheme stores for a preset name, which signals it
 * sends, and which preset defaultThemeForEdition picks. The expected result is built as sorted
 * key=value lines and compared with a dump of the entire store, so a missing, extra or wrong key
 * fails. The Kanban lines belong to both known and unknown names. The store must be empty before
 * each test, because leftovers would show up in the dump.
 */
#include "app/preferenceshandler.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTest>

namespace {

// The order matters: presetWritesItsKeys pairs the first 18 keys by index with its list of
// numbers, and takes index 18 for the image and 19 for the colour. A key added in the middle
// shifts all that follow.
const QStringList kPresetKeys{
    "displayLibraryUIWindowsStyleV5Selection", "itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle",
    "taskViewDefaultStyleForInbox", "taskViewDefaultStyleForProjects",
    "taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle",
    "lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle", "lrDiagramViewNodeColorMarkerStyle",
    "wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle",
    "displayUIBackgroundImageIntegrated5Selection", "displayUIBackgroundColorCode5Selection"};

const QStringList kKanbanKeys{"kanbanViewNodeStyle", "kanbanNodeBorderStyle", "kanbanTextColorStyle",
                              "kanbanViewNodeColorMarkerStyle"};

// This is also the order in which the signals must arrive, because the log is compared as a list.
const QStringList kThreeSignals{"displaySettingsChanged", "taskListSettingsChanged", "inspectorSettingsChanged"};

// The whole store as key=value lines, sorted.
QStringList storeContents()
{
    // Values are turned into text, so numbers and strings compare alike. A key holding an empty
    // string still yields a line ending in "=", which tells it apart from an absent key. Sorting
    // removes any dependence on the order of allKeys().
    QSettings settings;
    QStringList lines;
    for (const QString &key : settings.allKeys())
        lines << key + QLatin1Char('=') + settings.value(key).toString();
    lines.sort();
    return lines;
}

QStringList kanbanLines()
{
    // Kept in sorted order, because unknownNameWritesOnlyKanban compares it directly with the
    // sorted dump.
    return {"kanbanNodeBorderStyle=0", "kanbanTextColorStyle=1", "kanbanViewNodeColorMarkerStyle=0",
            "kanbanViewNodeStyle=2"};
}

// The lambdas hold log by reference, so it must be alive whenever the handler emits. Sender and
// context are the same object, so within one thread they run during the emit and the log is
// complete when applyTheme returns.
void recordThreeSignals(PreferencesHandler &handler, QStringList &log)
{
    QObject::connect(&handler, &PreferencesHandler::displaySettingsChanged, &handler,
                     [&log] { log << QStringLiteral("displaySettingsChanged"); });
    QObject::connect(&handler, &PreferencesHandler::taskListSettingsChanged, &handler,
                     [&log] { log << QStringLiteral("taskListSettingsChanged"); });
    QObject::connect(&handler, &PreferencesHandler::inspectorSettingsChanged, &handler,
                     [&log] { log << QStringLiteral("inspectorSettingsChanged"); });
}

} // namespace

class ThemePresetsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void presetWritesItsKeys_data();
    void presetWritesItsKeys();
    void unknownNameWritesOnlyKanban_data();
    void unknownNameWritesOnlyKanban();
    void presetReplacesEarlierPreset();
    void defaultThemeForEdition_data();
    void defaultThemeForEdition();
};

void ThemePresetsTest::init()
{
    QSettings().clear();
}

void ThemePresetsTest::presetWritesItsKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applyNow");
    // Style, node frame, colour marker, background image and colour by look.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("nodeSize");

    struct Look
    {
        const char *name;
        int style, frame, marker;
        const char *image, *color;
    };
    // The look sets everything except the node size. Its style goes to the first four keys; the
    // frame and marker go to three groups of node keys.
    const Look looks[] = {{"Light", 4, 1, 1, "", "#ffffff"},
                          {"Color", 1, 0, 0, "", "#427afb"},
                          {"Image", 2, 2, 1, "Sea 1", "#427afb"},
                          {"Dark", 5, 2, 1, "", "#000000"}};
    // The density sets only the node size: -1, 0 or 2.
    const QPair<const char *, int> densities[] = {{"Single", -1}, {"Compact", 0}, {"Expanded", 2}};
    // Flipping this on each row covers both modes without doubling the rows. Four looks per
    // density bring it back to true each round, so Light and Image run with true, Color and Dark
    // with false.
    bool applyNow = true;
    for (const auto &density : densities) {
        for (const Look &look : looks) {
            const QString name = QLatin1String(look.name) + QLatin1String(density.first);
            QTest::newRow(qPrintable(name)) << name << applyNow << look.style << look.frame << look.marker
                                            << QString::fromLatin1(look.image) << QString::fromLatin1(look.color)
                                            << density.second;
            applyNow = !applyNow;
        }
    }
}

void ThemePresetsTest::presetWritesItsKeys()
{
    QFETCH(QString, name);
    QFETCH(bool, applyNow);
    QFETCH(int, style);
    QFETCH(int, frame);
    QFETCH(int, marker);
    QFETCH(QString, image);
    QFETCH(QString, color);
    QFETCH(int, nodeSize);

    PreferencesHandler handler;
    QStringList log;
    recordThreeSignals(handler, log);
    handler.applyTheme(name, applyNow);

    // Lines up with kPresetKeys. For DarkCompact it reads 5, 5, 5, 5, 0, 0 and then 0, 2, 1, 1
    // three times.
    const QList<int> values{style, style, style, style, 0, 0,
                            nodeSize, frame, 1, marker,
                            nodeSize, frame, 1, marker,
                            nodeSize, frame, 1, marker};
    QStringList expected = kanbanLines();
    for (int i = 0; i < values.size(); ++i)
        expected << kPresetKeys.at(i) + QLatin1Char('=') + QString::number(values.at(i));
    expected << kPresetKeys.at(18) + QLatin1Char('=') + image << kPresetKeys.at(19) + QLatin1Char('=') + color;
    expected.sort();
    QCOMPARE(storeContents(), expected);
    // With applyNow false the settings are stored just the same, but no signal is sent.
    QCOMPARE(log, applyNow ? kThreeSignals : QStringList());
}

void ThemePresetsTest::unknownNameWritesOnlyKanban_data()
{
    QTest::addColumn<QString>("name");
    // Each name misses a real preset by case, blanks, order or a lacking part, so names have to
    // match exactly.
    QTest::newRow("lower case") << "darkexpanded";
    QTest::newRow("first letter lower") << "darkExpanded";
    QTest::newRow("upper case") << "DARKEXPANDED";
    QTest::newRow("surrounding blanks") << " DarkExpanded ";
    QTest::newRow("look only") << "Dark";
    QTest::newRow("density first") << "ExpandedDark";
    QTest::newRow("empty") << "";
}

void ThemePresetsTest::unknownNameWritesOnlyKanban()
{
    QFETCH(QString, name);
    PreferencesHandler handler;
    QStringList log;
    recordThreeSignals(handler, log);
    // The second argument is left out, and the three signals expected below show that its default
    // acts like true.
    handler.applyTheme(name);
    QCOMPARE(storeContents(), kanbanLines());
    QCOMPARE(log, kThreeSignals);
}

void ThemePresetsTest::presetReplacesEarlierPreset()
{
    PreferencesHandler handler;
    handler.applyTheme(QStringLiteral("ImageSingle"), false);
    QCOMPARE(QSettings().value(QStringLiteral("displayUIBackgroundImageIntegrated5Selection")).toString(),
             QStringLiteral("Sea 1"));
    // The Dark look has no image, so it must overwrite "Sea 1" with an empty value; skipping the
    // key would keep the old picture.
    handler.applyTheme(QStringLiteral("DarkExpanded"), false);
    const QStringList once = storeContents();
    handler.applyTheme(QStringLiteral("DarkExpanded"), false);
    // Applying the same preset twice leaves the store as it was after the first time.
    QCOMPARE(storeContents(), once);
    QCOMPARE(QSettings().value(QStringLiteral("displayUIBackgroundImageIntegrated5Selection")).toString(), QString());
}

void ThemePresetsTest::defaultThemeForEdition_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("preset");
    // Only the exact upper-case name gets DarkExpanded; the other rows fall back to LightSingle.
    QTest::newRow("own edition") << "TALLYFORGE"
                                 << "DarkExpanded";
    QTest::newRow("lower case") << "tallyforge"
                                << "LightSingle";
    QTest::newRow("empty") << ""
                           << "LightSingle";
    QTest::newRow("tour") << "TOUR"
                          << "LightSingle";
}

void ThemePresetsTest::defaultThemeForEdition()
{
    QFETCH(QString, edition);
    QFETCH(QString, preset);
    QCOMPARE(PreferencesHandler().defaultThemeForEdition(edition), preset);
}

KESTRUNE_TEST(ThemePresetsTest)
#include "themepresetstest.moc"
