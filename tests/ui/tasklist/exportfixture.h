#pragma once

#include "support/testdatabase.h"

#include <QObject>
#include <QString>

#include <memory>

class AIActionDockWidget;

// The project "Plan v1.2" that the report, CSV and mail tests export:
//   A "Alpha"       plain note "<b> & 'x'", dates, flags, R and C links
//     A1 "Alpha one"  an HTML note with a script, an image from the net
//                     with an error handler and a "javascript:" link
//       A1a "Alpha deep"
//     A2 "Alpha two"
//   B "Beta"        a two-line note with a quote, a plain context link
//   the sub-project "Phase two" (a section row) with Q1 "Quote"
//   D "Done"        completed yesterday (Recently Completed)
namespace ExportFixture {

inline const QString kPlan = QStringLiteral("P PLAN12");
inline const QString kPhase = QStringLiteral("P PHASE2");
inline const QString kEmpty = QStringLiteral("P EMPTY");
inline const QString kOffice = QStringLiteral("C OFFICE");
inline const QString kAnna = QStringLiteral("C ANNA");
inline const QString kHome = QStringLiteral("C HOME");
inline const QString kHtmlNote = QStringLiteral(
    "<p><b>Bold</b> text<script>alert(1)</script><img src=\"http://127.0.0.1:9/x.png\" onerror=\"alert(2)\">"
    "<a href=\"javascript:alert(3)\">bad</a> <a href=\"https://example.org/a\">good</a></p><ul><li>one</li></ul>");

// The library opened as the main connection, the clock pinned at
// 2024-03-13 10:00 local time; the empty text, or what went wrong.
class Library
{
public:
    QString open();
    void close();
    const TestDatabase &database() const { return *m_database; }
    std::unique_ptr<AIActionDockWidget> makeController() const;
    // A controller showing the list (loadflag 0 project, 1 context).
    std::unique_ptr<AIActionDockWidget> showing(const QString &uid, int loadflag = 0) const;

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QObject> m_owner;
};

} // namespace ExportFixture
