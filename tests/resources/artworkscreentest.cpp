/*
 * Renders QML scenes in real windows, grabs each window as an image and judges the pixels, so a
 * picture that is missing, clipped, blank or in the wrong shade fails. Scene does the shared work
 * and its calls have an order: load() must succeed before items are looked up, and capture() must
 * fill shot before colours are read, because item rectangles index straight into that image. A
 * test seeds a database or applies a preset, publishes what the QML needs on the engine, loads,
 * captures and then probes. Faults of many icons are collected as text and reported together.
 */
#include "app/preferenceshandler.h"
#include "app/xahelper.h"
#include "model/library/contextmodel.h"
#include "model/library/projectlistmodel.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/screen/qmlscene.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/theme/themeimageprovider.h"

#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The pictures as a person sees them, on a real (virtual) X screen: the
// context picker's check boxes, the library sidebar's icons and the shared
// controls on a light and a dark preset. Each screenshot is kept in the
// build folder for review (KESTRUNE_SCREENSHOT_DIR, else screenshots/ where
// the test runs).
class ArtworkScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void contextPickerShowsWhichContextIsAssigned();
    void librarySidebarShowsListIcons();
    void controlsGalleryFollowsThePreset_data();
    void controlsGalleryFollowsThePreset();
};

// The task view's forwarding of the icon paths, for the sidebar scene.
class IconPaths : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets the QML call this through the "icons" context property; the arguments go on
    // to XAHelper unchanged.
    Q_INVOKABLE QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                                        const QString &flagged, int iconStyle, bool multiColorIcons) const
    {
        return XAHelper::projectIconPath(uid, type, category, flagged, iconStyle, multiColorIcons);
    }
};

namespace {

// A scene loaded into its own engine, with the image providers start-up adds.
struct Scene
{
    QQmlApplicationEngine engine;
    // Borrowed: the root object belongs to the engine. Null until load() has found a window.
    QQuickWindow *window = nullptr;
    QImage shot;

    // Returns false when the QML does not load, when its root is not a window, or when that window
    // is not exposed in time. Context and initial properties must be set on the engine before this
    // call.
    bool load(const QString &file)
    {
        // Image providers and import paths have to be in place before the engine loads, as loading
        // resolves the imports and starts the pictures.
        ThemeImageProvider::install(&engine);
        kestrune::test::addImportPaths(engine);
        engine.load(QUrl(QStringLiteral("qrc:/QMLUI/artworkscreens/") + file));
        // The engine reports a QML error only by creating no root object.
        if (engine.rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        return window && QTest::qWaitForWindowExposed(window);
    }

    // Dereferences window, so it needs a successful load() first. The result can be null.
    QQuickItem *item(const QString &name) const { return kestrune::test::findItem(window->contentItem(), name); }
    // "list/name": the item below the one named list.
    QQuickItem *scoped(const QString &path) const
    {
        // Splits at the first slash: "sidebarLibrary/icon:P1" looks for "icon:P1" below
        // "sidebarLibrary". Both sidebar lists hold an icon:P1, so the plain name would not tell
        // them apart.
        const int slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return item(path);
        QQuickItem *parent = item(path.left(slash));
        return parent ? kestrune::test::findItem(parent, path.mid(slash + 1)) : nullptr;
    }

    // Waits until every picture of the scene has loaded (or failed), then
    // takes the screenshot and keeps it under the given name.
    bool capture(const QString &name)
    {
        // Walks the whole item tree, level by level, without recursion. The class is matched by
        // name because QQuickImage is private to Qt; inherits() accepts subclasses as well.
        QList<QQuickItem *> images;
        QList<QQuickItem *> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *next = pending.takeFirst();
            if (next->inherits("QQuickImage"))
                images << next;
            pending << next->childItems();
        }
        for (QQuickItem *image : qAsConst(images)) {
            // Each picture gets the default timeout of qWaitFor. A failed picture ends the wait
            // too and does not fail the capture, so that shownFault() can report it by name.
            if (!QTest::qWaitFor([image] { return image->property("status").toInt() != 2; })) // Loading
                return false;
        }
        // The scene draws what has just loaded in its next frame.
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        // The spy is connected before the update is asked for, so the frame swap cannot slip past
        // unnoticed.
        window->update();
        if (!swapped.wait(5000))
            return false;
        shot = window->grabWindow();
        // When the window cannot be read back directly, its area is taken from the X screen
        // instead.
        if (shot.isNull())
            shot = window->screen()->grabWindow(window->winId()).toImage();
        // One fixed pixel format, whichever of the two grabs delivered the image.
        shot = shot.convertToFormat(QImage::Format_ARGB32);
        const QString folder =
            qEnvironmentVariable("KESTRUNE_SCREENSHOT_DIR", QDir::currentPath() + QStringLiteral("/screenshots"));
        // The result is not looked at here: a folder that could not be made shows up as a failed
        // save.
        QDir().mkpath(folder);
        return !shot.isNull() && shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The first visible picture with a source below item.
    static QQuickItem *firstPicture(QQuickItem *item)
    {
        // Depth first, in child order. An invisible child is skipped together with everything
        // below it, so a hidden state picture of a control is not taken for the shown one.
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickImage") && !child->property("source").toUrl().isEmpty())
                return child;
            if (QQuickItem *found = firstPicture(child))
                return found;
        }
        return nullptr;
    }

    QRect rectOf(QQuickItem *item) const
    {
        // Maps to scene coordinates and rounds outwards to whole pixels: a 16 wide item at x =
        // 10.4 covers 10.4 to 26.4 and yields columns 10 to 26, 17 in all. The result is used as
        // pixel positions in shot, which presumes one image pixel per scene unit.
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    QColor colourAt(QQuickItem *item, qreal fx, qreal fy) const
    {
        // fx and fy are fractions of the item's size and must stay below 1. In a 20 x 20 box, 0.2
        // and 0.75 read the pixel 4 to the right and 15 down. Unlike inkShare() this does not clip
        // to the image, so the item has to lie inside the window; the tests run shownFault() on it
        // first.
        const QRect r = rectOf(item);
        return shot.pixelColor(r.x() + int(r.width() * fx), r.y() + int(r.height() * fy));
    }

    // Share of the item's pixels that differ clearly from the background.
    double inkShare(QQuickItem *item, const QColor &background) const
    {
        // Clipping keeps the loops inside the image, and the early return for an empty rectangle
        // avoids dividing by zero.
        const QRect r = rectOf(item).intersected(shot.rect());
        if (r.isEmpty())
            return 0;
        int ink = 0;
        // bottom() and right() of a QRect are the last pixels inside it, hence <= in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Sum of the three channel differences, 0 to 765. On white, #f0f0f0 gives 45 and
                // still counts as background, #eeeeee gives 51 and counts as ink, so faint shading
                // does not pass for a drawing.
                const int distance = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                                     + qAbs(c.blue() - background.blue());
                ink += distance > 48 ? 1 : 0;
            }
        }
        return double(ink) / (r.width() * r.height());
    }

    // Named, visible, inside the window, loaded when it is a picture, and
    // drawn: at least 2 % of its rectangle is not background.
    QString shownFault(const QString &name, const QColor &background) const
    {
        // Returns the first fault as text, or an empty string when the item is fine. The order
        // matters: the item must exist before it is asked anything, and must have a size and lie
        // in the window before its pixels mean something.
        QQuickItem *shown = scoped(name);
        if (!shown)
            return name + QStringLiteral(": not in the scene");
        if (!shown->isVisible() || shown->width() <= 0 || shown->height() <= 0)
            return name + QStringLiteral(": not visible");
        // The whole rectangle must fit; an item cut off by the window's edge is a fault even if
        // part of it shows.
        if (!QRect(QPoint(0, 0), window->size()).contains(rectOf(shown)))
            return name + QStringLiteral(": outside the window");
        // A control is judged by the picture it shows.
        QQuickItem *picture = shown->inherits("QQuickImage") ? shown : firstPicture(shown);
        // Status 1 is Ready. A picture without a source (0) or with a load error (3) is caught
        // here with its source in the message, instead of as a puzzling "0 % drawn" below.
        if (picture && picture->property("status").toInt() != 1)
            return name + QStringLiteral(": picture did not load (%1)").arg(picture->property("source").toString());
        // An item without a picture, such as a text, is measured over its own rectangle.
        const double share = inkShare(picture ? picture : shown, background);
        // For a 20 x 20 icon that is 400 pixels, so 8 of them must stand out.
        if (share < 0.02)
            return name + QStringLiteral(": only %1 % drawn").arg(share * 100, 0, 'f', 1);
        return QString();
    }
};

// Brightness on the scale of the channels, since the weights add up to 1: white gives 255, black 0
// and the slate #2b3440 about 51.
double luminance(const QColor &c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// Luminance of the item's pixel that stands out most from the background:
// the core of its glyph, how dark or light it is drawn.
double glyphLuminance(const Scene &scene, QQuickItem *item, const QColor &background)
{
    const QRect r = scene.rectOf(item).intersected(scene.shot.rect());
    const double ground = luminance(background);
    // Starting from the background means an item with nothing drawn returns the background's own
    // luminance. That fails the callers' dark-on-light and light-on-dark limits alike.
    double strongest = ground;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double lum = luminance(scene.shot.pixelColor(x, y));
            // Distance counts in both directions, so the same search finds a dark glyph on white
            // and a white one on slate. Blended edge pixels lie between the two and lose to the
            // core.
            if (qAbs(lum - ground) > qAbs(strongest - ground))
                strongest = lum;
        }
    }
    return strongest;
}

} // namespace

// A skip in initTestCase() skips every test of the class, so nothing is grabbed on a platform
// without X.
void ArtworkScreenTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X screen: runs in the rendering lane, tests/support/screen-run");
    kestrune::test::registerTheme();
}

// Runs before each test and each data row, so the colours one preset stored cannot reach the next
// row.
void ArtworkScreenTest::init()
{
    QSettings().clear();
}

void ArtworkScreenTest::contextPickerShowsWhichContextIsAssigned()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlDatabase db = database.db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Home")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T")).name(QStringLiteral("Call the bank")).project(QStringLiteral("P")).insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C1")).subject(QStringLiteral("Office")).insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C2")).subject(QStringLiteral("Phone")).insert());
    // Only C1 is linked to the task, so exactly one of the two boxes has to be ticked.
    QVERIFY(ContextLinkBuilder::forTask(db, QStringLiteral("L1"), QStringLiteral("T"), QStringLiteral("C1")).insert());

    ContextModel contexts(db, QStringLiteral("T"), QString());
    contexts.setLightBackgroundTheme(true);
    // Declared after the model: locals are destroyed in reverse order, so the engine goes before
    // the model its QML is bound to.
    Scene scene;
    scene.engine.rootContext()->setContextProperty(QStringLiteral("contextModel"), &contexts);
    QVERIFY(scene.load(QStringLiteral("ContextPicker.qml")));
    // Waits until the picker has taken both rows; a capture before that could miss them.
    QTRY_COMPARE(scene.item(QStringLiteral("contextPicker"))->property("count").toInt(), 2);
    QVERIFY(scene.capture(QStringLiteral("context-picker")));

    const QColor white(Qt::white);
    // These checks come first because the colour probes below need both boxes present and inside
    // the image.
    for (const char *name : {"name:C1", "name:C2", "check:C1", "check:C2"}) {
        const QString fault = scene.shownFault(QLatin1String(name), white);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(scene.item(QStringLiteral("name:C1"))->property("text").toString(), QStringLiteral("Office"));
    QCOMPARE(scene.item(QStringLiteral("name:C2"))->property("text").toString(), QStringLiteral("Phone"));

    // The assigned context's box is filled blue with a white tick; the
    // other one is empty: white inside a grey frame.
    QQuickItem *assigned = scene.item(QStringLiteral("check:C1"));
    QQuickItem *free = scene.item(QStringLiteral("check:C2"));
    const QColor assignedFill = scene.colourAt(assigned, 0.2, 0.75);
    const QColor freeFill = scene.colourAt(free, 0.2, 0.75);
    // In white and grey the channels are equal, so a clear lead of blue over red shows the fill.
    // The point is low on the left, away from the tick.
    QVERIFY2(assignedFill.blue() > assignedFill.red() + 60, qPrintable(assignedFill.name()));
    QVERIFY2(luminance(freeFill) > 240, qPrintable(freeFill.name()));
    // A point on the tick's stroke: light here and blue at the point above together prove a tick
    // on a filled box.
    const QColor tick = scene.colourAt(assigned, 0.45, 0.65);
    QVERIFY2(luminance(tick) > 200, qPrintable(tick.name()));
    // Near the top edge in the middle, where the empty box has its frame.
    const QColor frame = scene.colourAt(free, 0.5, 0.1);
    QVERIFY2(luminance(frame) < 200, qPrintable(frame.name()));
}

void ArtworkScreenTest::librarySidebarShowsListIcons()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlDatabase db = database.db();
    // P1 is flagged, which also brings it into the library list's quick access, so it appears in
    // both lists. P2 has another category and must get a different picture.
    QVERIFY(ProjectBuilder(db, QStringLiteral("P1"))
                .name(QStringLiteral("Garden"))
                .with(QStringLiteral("category"), 1)
                .with(QStringLiteral("flagged"), 1)
                .position(0)
                .insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P2"))
                .name(QStringLiteral("Kick-off"))
                .with(QStringLiteral("category"), 2)
                .position(1)
                .insert());
    QVERIFY(ProjectBuilder(db, QStringLiteral("P3")).name(QStringLiteral("Taxes")).position(2).insert());

    ProjectListModel library(db, QString(), QString(), 0, 0, ProjectListModel::LibraryModel,
                             QStringLiteral("QUICK_FLAGGED"), true, false);
    // Asks for the dark icon set. The projects model below is left at its default, which the test
    // expects to be white.
    library.setIconColorIsWhite(false);
    library.setCollapsedFocuses({}, true); // "REVIEW MORE" starts closed

    ProjectListModel projects(db, QString(), QString(), 0, 0, ProjectListModel::ProjectsModel, QString(), true, false);
    IconPaths icons;
    // The models and icons are declared before the scene so that they outlive the engine using
    // them.
    Scene scene;
    scene.engine.rootContext()->setContextProperty(QStringLiteral("libraryModel"), &library);
    scene.engine.rootContext()->setContextProperty(QStringLiteral("projectsModel"), &projects);
    scene.engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
    QVERIFY(scene.load(QStringLiteral("LibrarySidebar.qml")));
    // The model decides how many rows there are; the view must have caught up before the
    // screenshot.
    QTRY_COMPARE(scene.item(QStringLiteral("sidebarLibrary"))->property("count").toInt(), library.rowCount());
    QVERIFY(scene.capture(QStringLiteral("library-sidebar")));

    const QColor white(Qt::white);
    const QStringList reviewLists{QStringLiteral("INTERNAL REVIEW NEXT STEPS"),
                                  QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"),
                                  QStringLiteral("INTERNAL REVIEW DURATION"),
                                  QStringLiteral("INTERNAL PROJECT DASHBOARD"),
                                  QStringLiteral("INTERNAL REVIEW URGENT"),
                                  QStringLiteral("INTERNAL REVIEW IMPORTANT"),
                                  QStringLiteral("INTERNAL REVIEW PRIORITY"),
                                  QStringLiteral("INTERNAL REVIEW REPEATING"),
                                  QStringLiteral("INTERNAL REVIEW EVERYTHING"),
                                  QStringLiteral("GLOBAL INBOX")};
    // Collected rather than checked one by one, so a single run names every bad icon.
    QStringList faults;
    for (const QString &uid : reviewLists) {
        for (const QString &part : {QStringLiteral("icon:"), QStringLiteral("name:")}) {
            const QString fault = scene.shownFault(QStringLiteral("sidebarLibrary/") + part + uid, white);
            if (!fault.isEmpty())
                faults << fault;
        }
    }
    // Dark (or coloured) icons on the light list, not the white set.
    for (const QString &uid : reviewLists) {
        // A missing icon is already among the faults, so null is just passed over. The limit of
        // 170 leaves room for coloured icons but not for white ones, nor for an icon with nothing
        // drawn, which would yield 255.
        QQuickItem *icon = scene.scoped(QStringLiteral("sidebarLibrary/icon:") + uid);
        if (icon && glyphLuminance(scene, icon, white) > 170)
            faults << uid + QStringLiteral(": icon not drawn dark on the light list");
    }
    QCOMPARE(scene.item(QStringLiteral("name:INTERNAL REVIEW NEXT STEPS"))->property("text").toString(),
             QStringLiteral("Next Actions"));

    // White icons on the dark project list.
    const QColor slate(QStringLiteral("#2b3440"));
    // The projects were inserted above; the two GLOBAL rows are supplied by the model itself.
    for (const QString &uid : {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                               QStringLiteral("GLOBAL COMPLETED"), QStringLiteral("GLOBAL DELETED")}) {
        const QString name = QStringLiteral("sidebarProjects/icon:") + uid;
        const QString fault = scene.shownFault(name, slate);
        // The brightness is only read when shownFault() found nothing, so scoped() cannot return
        // null there.
        if (!fault.isEmpty())
            faults << fault;
        else if (glyphLuminance(scene, scene.scoped(name), slate) < 200)
            faults << uid + QStringLiteral(": icon not drawn light on the dark list");
    }
    // Stops here on a fault, so the sidebarProjects icons are known to exist when their sources
    // are compared below.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Each project kind has its own picture; the quick-access copy of a
    // project on the light list takes the dark set.
    QCOMPARE(scene.scoped(QStringLiteral("sidebarLibrary/icon:P1"))->property("source").toString(),
             QStringLiteral("qrc:/IconSetScreenDark/Regular/png/isbProjectFolderFlagged.png"));
    QCOMPARE(scene.scoped(QStringLiteral("sidebarProjects/icon:P1"))->property("source").toString(),
             QStringLiteral("qrc:/IconSetScreenLight/Regular/png/isbProjectFolderFlaggedWhite.png"));
    QCOMPARE(scene.scoped(QStringLiteral("sidebarProjects/icon:P2"))->property("source").toString(),
             QStringLiteral("qrc:/IconSetScreenLight/Regular/png/isbProjectMeetingWhite.png"));
}

// The dark column is the expected side, stated apart from the preset so the test can check the
// stored colour against it. The row names also end up in the screenshot names, such as
// controls-gallery-light.png.
void ArtworkScreenTest::controlsGalleryFollowsThePreset_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << QStringLiteral("LightSingle") << false;
    QTest::newRow("dark") << QStringLiteral("DarkExpanded") << true;
}

void ArtworkScreenTest::controlsGalleryFollowsThePreset()
{
    QFETCH(QString, preset);
    QFETCH(bool, dark);
    PreferencesHandler preferences;
    preferences.applyTheme(preset, false);
    // applyTheme() leaves its colours in the settings, and this one is read back as the reference
    // for all pixel checks. An absent value would give an invalid colour that reads as black,
    // hence the validity check before the brightness is compared.
    const QColor background(QSettings().value(QStringLiteral("displayUIBackgroundColorCode5Selection")).toString());
    QVERIFY(background.isValid());
    QCOMPARE(luminance(background) < 128, dark);

    Scene scene;
    // Initial properties only take effect when set before load(). The window gets the very colour
    // that the pixels are later compared with.
    scene.engine.setInitialProperties({{QStringLiteral("darkPreset"), dark}, {QStringLiteral("color"), background}});
    QVERIFY(scene.load(QStringLiteral("ControlsGallery.qml")));
    QVERIFY(scene.capture(QStringLiteral("controls-gallery-") + QLatin1String(QTest::currentDataTag())));

    QStringList faults;
    const QStringList shown{QStringLiteral("searchTab"), QStringLiteral("ribbonDown"), QStringLiteral("ribbonUp"),
                            QStringLiteral("inboxButton"), QStringLiteral("findButton"),
                            QStringLiteral("icon:isbInbox"), QStringLiteral("icon:isbProjectFlagged"),
                            QStringLiteral("icon:isbContextPeople"), QStringLiteral("icon:isbReviewUrgent"),
                            QStringLiteral("icon:isbReviewRepeating"), QStringLiteral("icon:isbTrash"),
                            QStringLiteral("checkedBox"), QStringLiteral("uncheckedBox"), QStringLiteral("dialogIcon")};
    for (const QString &name : shown) {
        const QString fault = scene.shownFault(name, background);
        if (!fault.isEmpty())
            faults << fault;
    }
    // These controls and attachment pictures are checked in the light row only.
    if (!dark) {
        for (const char *name : {"menuTab", "attachButton"}) {
            if (const QString fault = scene.shownFault(QLatin1String(name), background); !fault.isEmpty())
                faults << fault;
        }
        for (const char *kind : {"1191-file-type-image", "1194-file-type-sound-recording", "1195-file-type-html"}) {
            const QString fault = scene.shownFault(QStringLiteral("attachment:") + QLatin1String(kind), background);
            if (!fault.isEmpty())
                faults << fault;
        }
    }
    // Must pass before the lookups below, which use items from the shown list without a null
    // check.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The glyphs take the preset's side: dark on light, light on dark.
    for (const char *name : {"searchTab", "ribbonDown", "icon:isbInbox", "icon:isbTrash"}) {
        QQuickItem *item = scene.item(QLatin1String(name));
        QQuickItem *picture = item->inherits("QQuickImage") ? item : Scene::firstPicture(item);
        // An item that neither is a picture nor contains one fails here by name.
        QVERIFY2(picture, name);
        const double lum = glyphLuminance(scene, picture, background);
        // The limits leave a gap on purpose wide enough that a mid-grey glyph, say 150, fails on
        // both presets.
        QVERIFY2(dark ? lum > 200 : lum < 100, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(lum)));
    }
    // The two check boxes differ inside the box, away from the tick.
    const QColor checked = scene.colourAt(scene.item(QStringLiteral("checkedBox")), 0.2, 0.75);
    const QColor unchecked = scene.colourAt(scene.item(QStringLiteral("uncheckedBox")), 0.2, 0.75);
    // Compared by absolute difference, since either box may be the brighter one depending on the
    // preset.
    QVERIFY2(qAbs(luminance(checked) - luminance(unchecked)) > 60,
             qPrintable(checked.name() + QLatin1Char(' ') + unchecked.name()));
}

KESTRUNE_TEST(ArtworkScreenTest)
#include "artworkscreentest.moc"
