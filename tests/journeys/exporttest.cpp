#include "runningprogram.h"
#include "story.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace Story;

using P = RunningProgram;

// The share of the pixels of `rects` that are the same colour (within a few
// steps a channel) in both pictures.
double sameShare(const QImage &a, const QPoint &aOrigin, const QImage &b, const QPoint &bOrigin,
                 const QList<QRect> &rects)
{
    int same = 0;
    int all = 0;
    for (const QRect &rect : rects) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint pa = QPoint(x, y) + aOrigin;
                const QPoint pb = QPoint(x, y) + bOrigin;
                if (!a.rect().contains(pa) || !b.rect().contains(pb))
                    continue;
                ++all;
                same += kestrune::test::sameColor(a.pixelColor(pa), b.pixelColor(pb), 8);
            }
        }
    }
    return all ? double(same) / all : 0.0;
}

} // namespace

// A user exports the shown list as a picture from the menu bar: the picture
// shows the list, not the menus the command was chosen from.
class ExportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pictureOfTheListHoldsNoMenu();

private:
    std::unique_ptr<RunningProgram> m_program;
    QTemporaryDir m_outside;
    QByteArray m_path;
};

void ExportTest::init()
{
    QVERIFY(m_outside.isValid());
    // The desktop's opener is a script that writes down what it was asked
    // to open.
    const QString opener = m_outside.filePath(QStringLiteral("bin/xdg-open"));
    QVERIFY(QDir().mkpath(QFileInfo(opener).path()));
    {
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$1\" >> \"" + m_outside.filePath(QStringLiteral("opened.txt")).toUtf8() + "\"\n");
    }
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_path = qgetenv("PATH");
    qputenv("PATH", QFileInfo(opener).path().toUtf8() + ':' + m_path);

    m_program = std::make_unique<RunningProgram>();
    const QString problem = m_program->writeKitchenLibrary();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(m_program->start());
}

void ExportTest::cleanup()
{
    m_program.reset();
    qputenv("PATH", m_path);
}

void ExportTest::pictureOfTheListHoldsNoMenu()
{
    // Given the inbox on the screen.
    // The user reaches for the menu once the window has settled.
    QJsonObject window = m_program->mainWindowAtRest([](const QJsonObject &shown) {
        return titled(shown, QStringLiteral("Inbox")) && !P::itemWithText(shown, QStringLiteral("Call plumber")).isEmpty()
                   ? P::itemWithText(shown, QStringLiteral("&Share"))
                   : QJsonObject();
    });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");
    const QPoint origin = P::frameOf(window).topLeft();

    // When the user opens Share, then Reporting, and sees "Export as Image...".
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("&Share"))));
    // The menu may still be placed when it first shows: the click waits
    // until its entry keeps its place.
    window = m_program->mainWindowAtRest(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Reporting")); });
    QVERIFY2(!window.isEmpty(), "the Share menu never opened");
    QVERIFY(P::click(window, P::itemWithText(window, QStringLiteral("Reporting"))));
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return !P::itemWithText(shown, QStringLiteral("Export as Image...")).isEmpty(); });
    if (window.isEmpty())
        P::screenPicture(QStringLiteral("journey-export-no-submenu.png"));
    QVERIFY2(!window.isEmpty(), "the Reporting menu never opened");
    const QJsonObject exportEntry = P::itemWithText(window, QStringLiteral("Export as Image..."));
    const QJsonObject reportingEntry = P::itemWithText(window, QStringLiteral("Reporting"));
    const QJsonObject emailEntry = P::itemWithText(window, QStringLiteral("Send Task List By Email..."));
    QCOMPARE(P::shownProblem(QStringLiteral("journey-export-menus-open.png"), window,
                             {exportEntry, reportingEntry, emailEntry}),
             QString());
    const QImage withMenus = P::screenPicture(QStringLiteral("journey-export-menus-open.png"));
    QVERIFY(!withMenus.isNull());

    // ... chooses it and names the file in the save dialog.
    QVERIFY(P::click(window, exportEntry));
    QByteArray dialog;
    QVERIFY(QTest::qWaitFor(
        [&]() {
            dialog.clear();
            return kestrune::test::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^PNG Image$")},
                                           &dialog)
                       == 0
                   && !dialog.trimmed().isEmpty();
        },
        30000));
    const QString dialogId = QString::fromLatin1(dialog.trimmed().split('\n').first());
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialogId}), 0);
    const QString picturePath = m_outside.filePath(QStringLiteral("inbox picture.png"));
    QVERIFY(P::key(QStringLiteral("ctrl+a")));
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                      picturePath}),
             0);
    QVERIFY(P::key(QStringLiteral("Return")));

    // Then the picture is written and opened with the desktop's viewer.
    // The opener's shell makes the file before it writes the line: wait for
    // the whole line.
    QByteArray asked;
    const auto openerWroteALine = [&]() {
        QFile opened(m_outside.filePath(QStringLiteral("opened.txt")));
        asked = opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
        return asked.endsWith('\n');
    };
    QTRY_VERIFY_WITH_TIMEOUT(openerWroteALine(), 30000);
    QVERIFY2(asked.contains("inbox%20picture.png") || asked.contains("inbox picture.png"), asked.constData());
    const QImage picture = QImage(picturePath).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), "no picture was written");
    QCOMPARE(picture.size(), P::frameOf(window).size());

    // ... and where the menus were, it shows the window as it is with them
    // closed; the screen with the menus open differed there.
    window = m_program->mainWindowWhen(
        [](const QJsonObject &shown) { return P::itemWithText(shown, QStringLiteral("Export as Image...")).isEmpty(); });
    QVERIFY2(!window.isEmpty(), "the menus stayed open");
    QImage closed;
    double sameAsClosed = 0;
    // The entries' texts: where a menu in the picture would show its ink.
    const QList<QRect> menuArea{P::rectOf(exportEntry), P::rectOf(reportingEntry), P::rectOf(emailEntry)};
    const bool matches = QTest::qWaitFor(
        [&]() {
            closed = P::screenPicture(QStringLiteral("journey-export-menus-closed.png"));
            sameAsClosed = sameShare(picture, QPoint(), closed, origin, menuArea);
            return sameAsClosed >= 0.99;
        },
        15000);
    picture.save(kestrune::test::screenshotPath(QStringLiteral("journey-export-picture.png")));
    QVERIFY2(matches, qPrintable(QStringLiteral("only %1 of the menu's place matches the closed window")
                                     .arg(sameAsClosed)));
    const double openAsClosed = sameShare(withMenus, origin, closed, origin, menuArea);
    QVERIFY2(openAsClosed < 0.95, qPrintable(QStringLiteral("the open menus changed only %1 of their place")
                                                 .arg(1 - openAsClosed)));
}

KESTRUNE_TEST(ExportTest)
#include "exporttest.moc"
