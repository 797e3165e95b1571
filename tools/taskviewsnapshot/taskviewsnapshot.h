#pragma once

#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

// A picture of the task view as the program builds it: the real container
// and node components in a window of their own, one list of a database in
// one view style. Used by the snapshot program and by the screen tests.
namespace TaskViewSnapshot {

struct Options
{
    QString databaseFile;     // an SQLite database file
    QString listUID;          // the list to show
    int loadFlag = 0;         // its view type: 0 project, 1 context, 2 review, 3 shared
    int mapStyle = 2;         // the view style
    bool flat = false;        // the rows without their tree
    QStringList collapseUIDs; // rows shown collapsed
    QSize windowSize{1600, 1000};
};

struct Result
{
    QString error;     // empty on success
    QImage picture;    // the window as drawn
    QJsonObject scene; // nodes, connectors, counts and probes
};

// Builds the scene, waits for its first frame and describes it. Needs a
// QGuiApplication (a QApplication for the menus) on a real screen.
Result take(const Options &options);

} // namespace TaskViewSnapshot
