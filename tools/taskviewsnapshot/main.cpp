/*
 * Turns the command line into TaskViewSnapshot::Options, lets take() do the drawing and writes
 * only the outputs that were asked for. The exit code is 2 when the database option is missing, 1
 * when the snapshot or a write fails and 0 otherwise.
 */
#include "taskviewsnapshot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

// Draws one list of a database in one view style and writes the picture
// (PNG) and a description of the scene (JSON: nodes, connectors, counts).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // These two names decide which settings a plain QSettings opens, so they are set before take()
    // can reach any.
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures of the task view."));
    parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("SQLite database file."),
                                      QStringLiteral("file"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("UID of the list."), QStringLiteral("uid"),
                                  QStringLiteral("GLOBAL INBOX"));
    const QCommandLineOption loadFlag(QStringLiteral("loadflag"), QStringLiteral("View type of the list."),
                                      QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption style(QStringLiteral("view-style"), QStringLiteral("View style (0 mind map, 1 WBS, 2 list)."),
                                   QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption flat(QStringLiteral("flat"), QStringLiteral("Rows without their tree."));
    const QCommandLineOption collapse(QStringLiteral("collapse"), QStringLiteral("A row to show collapsed."),
                                      QStringLiteral("uid"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                  QStringLiteral("1600x1000"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("Picture to write."), QStringLiteral("file"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Description to write."),
                                  QStringLiteral("file"));
    parser.addOptions({database, list, loadFlag, style, flat, collapse, size, png, json});
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // it knows.
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(database)) {
        err << "taskviewsnapshot: --database is required\n";
        return 2;
    }
    TaskViewSnapshot::Options options;
    options.databaseFile = parser.value(database);
    options.listUID = parser.value(list);
    // Text that is no number becomes 0, not the default of the option: a view style of "abc" gives
    // 0, the mind map.
    options.loadFlag = parser.value(loadFlag).toInt();
    options.mapStyle = parser.value(style).toInt();
    options.flat = parser.isSet(flat);
    // values() gathers every use of the option, so --collapse can be given once for each row.
    options.collapseUIDs = parser.values(collapse);
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    // "1600x1000" splits into 1600 and 1000. Anything else, such as "1600" or "0x900", leaves the
    // size that Options starts with.
    if (wh.size() == 2 && wh.at(0).toInt() > 0 && wh.at(1).toInt() > 0)
        options.windowSize = QSize(wh.at(0).toInt(), wh.at(1).toInt());

    const TaskViewSnapshot::Result result = TaskViewSnapshot::take(options);
    // The picture and the scene are used only when the error is empty.
    if (!result.error.isEmpty()) {
        err << "taskviewsnapshot: " << result.error << '\n';
        return 1;
    }
    // The picture is written first, so it stays on disk even if the description then fails.
    if (parser.isSet(png) && !result.picture.save(parser.value(png), "PNG")) {
        err << "taskviewsnapshot: the picture could not be written\n";
        return 1;
    }
    if (parser.isSet(json)) {
        QFile file(parser.value(json));
        // write() returns -1 on an error, which is why the test is for a negative number.
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(result.scene).toJson()) < 0) {
            err << "taskviewsnapshot: the description could not be written\n";
            return 1;
        }
    }
    return 0;
}
