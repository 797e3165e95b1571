#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A small kitchen project for the task view's tests: project "Kitchen
// renovation" with
//   "Order cabinets" (flagged 3, priority 5, a note) > "Measure walls" > "Buy laser meter",
//   "Choose tiles" (flagged 2, reviewed yesterday at 17:45 local time, linked
//       to "Alice" as R and to "Hardware store"),
//   "Book electrician" (a thumbnail and no other attachment),
//   "Remove old sink" (completed) and "Old quote" (in the trash);
// and in the inbox "Call plumber" and "Pay deposit".
namespace KitchenFixture {

inline const QString kProject = QStringLiteral("P KITCHEN");
inline const QString kCabinets = QStringLiteral("T CABINETS");
inline const QString kMeasure = QStringLiteral("T MEASURE");
inline const QString kLaser = QStringLiteral("T LASER");
inline const QString kTiles = QStringLiteral("T TILES");
inline const QString kElectrician = QStringLiteral("T ELECTRICIAN");
inline const QString kSink = QStringLiteral("T SINK");
inline const QString kQuote = QStringLiteral("T QUOTE");
inline const QString kPlumber = QStringLiteral("T PLUMBER");
inline const QString kDeposit = QStringLiteral("T DEPOSIT");
inline const QString kAlice = QStringLiteral("C ALICE");
inline const QString kStore = QStringLiteral("C STORE");
inline const QString kQuotes = QStringLiteral("T QUOTES");
inline const QString kPlants = QStringLiteral("T PLANTS");
inline const QString kGarden = QStringLiteral("P GARDEN");

// Fills the database, dating the rows relative to `now` (local time); the
// empty text, or what went wrong.
QString populate(QSqlDatabase db, const QDateTime &now);

// The selection and editing tests' additions, made after populate(): the
// completed subtask "Get quotes" under "Order cabinets", the weekly repeat
// template "Water plants" in the kitchen project, "Call plumber" reviewed
// today at 09:00 local time, and the empty project "Garden". The empty
// text, or what went wrong.
QString extendForSelection(QSqlDatabase db, const QDateTime &now);

} // namespace KitchenFixture
