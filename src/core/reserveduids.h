#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

// UIDs that name lists, views and placeholders rather than records. They are
// stored as they are spelled here (settings, sort rows, template files keep
// them), so the texts never change.
namespace ReservedUids {

constexpr QLatin1String kGlobalPrefix("GLOBAL");
constexpr QLatin1String kInternalPrefix("INTERNAL");
constexpr QLatin1String kReviewPrefix("INTERNAL REVIEW");

// Lists with rows of their own.
constexpr QLatin1String kInbox("GLOBAL INBOX");
constexpr QLatin1String kCompleted("GLOBAL COMPLETED");
constexpr QLatin1String kTrash("GLOBAL DELETED");

// The library's review section and its entries.
constexpr QLatin1String kReviewSection("GLOBAL REVIEW");
constexpr QLatin1String kReviewByDate("GLOBAL REVIEW BY DATE");
constexpr QLatin1String kReviewByDuration("GLOBAL REVIEW BY DURATION");
constexpr QLatin1String kReviewSomedaySection("GLOBAL REVIEW SOMEDAY");
constexpr QLatin1String kReviewFlaggedSection("GLOBAL REVIEW FLAGGED");
constexpr QLatin1String kReviewAll("GLOBAL REVIEW ALL");
constexpr QLatin1String kReviewRepeatingSection("GLOBAL REVIEW REPEATING");
constexpr QLatin1String kProjectDashboardSection("GLOBAL PROJECT DASHBOARD");

// Fixed views, which have no row.
constexpr QLatin1String kOverdue("INTERNAL REVIEW OVERDUE");
constexpr QLatin1String kProjectDashboard("INTERNAL PROJECT DASHBOARD");
constexpr QLatin1String kNextSteps("INTERNAL REVIEW NEXT STEPS");
constexpr QLatin1String kToday("INTERNAL REVIEW TODAY");
constexpr QLatin1String kTomorrow("INTERNAL REVIEW TOMORROW");
constexpr QLatin1String kInTwoDays("INTERNAL REVIEW +2 DAYS");
constexpr QLatin1String kThisWeek("INTERNAL REVIEW THIS WEEK");
constexpr QLatin1String kNextWeek("INTERNAL REVIEW NEXT WEEK");
constexpr QLatin1String kDuration("INTERNAL REVIEW DURATION");
constexpr QLatin1String kFlagged("INTERNAL REVIEW FLAGGED");
constexpr QLatin1String kImportant("INTERNAL REVIEW IMPORTANT");
constexpr QLatin1String kUrgent("INTERNAL REVIEW URGENT");
constexpr QLatin1String kUrgentAndImportant("INTERNAL REVIEW URGENT AND IMPORTANT");
constexpr QLatin1String kPriority("INTERNAL REVIEW PRIORITY");
constexpr QLatin1String kRepeating("INTERNAL REVIEW REPEATING");
constexpr QLatin1String kSomeday("INTERNAL REVIEW SOMEDAY");
constexpr QLatin1String kEverything("INTERNAL REVIEW EVERYTHING");
constexpr QLatin1String kReviewMore("INTERNAL REVIEW MORE");
constexpr QLatin1String kStatsDaily("INTERNAL REVIEW COMPSTATS DAILY");
constexpr QLatin1String kStatsWeekly("INTERNAL REVIEW COMPSTATS WEEKLY");
constexpr QLatin1String kStatsCurrentWeek("INTERNAL REVIEW COMPSTATS CURRENT WEEK");
constexpr QLatin1String kStatsCurrentMonth("INTERNAL REVIEW COMPSTATS CURRENT MONTH");
constexpr QLatin1String kStatsCurrentQuarter("INTERNAL REVIEW COMPSTATS CURRENT QUARTER");
constexpr QLatin1String kStatsCurrentYear("INTERNAL REVIEW COMPSTATS CURRENT YEAR");
constexpr QLatin1String kStatsLastYear("INTERNAL REVIEW COMPSTATS LAST YEAR");

// Headers, sections and entries of the views and the library.
constexpr QLatin1String kSectionHeader("INTERNAL SECTION HEADER");
constexpr QLatin1String kGroupingHeader("INTERNAL GROUPING HEADER");
constexpr QLatin1String kRecentlyCompleted("INTERNAL RECENTLY COMPLETED");
constexpr QLatin1String kSwimlaneBacklog("INTERNAL SWIMLANE BACKLOG");
constexpr QLatin1String kContexts("INTERNAL CONTEXTS");
constexpr QLatin1String kProjects("INTERNAL PROJECTS");
constexpr QLatin1String kRepeatingTasks("INTERNAL REPEATING TASKS");
constexpr QLatin1String kDisplayNone("INTERNAL DISPLAY NONE");
constexpr QLatin1String kDisplayAll("INTERNAL DISPLAY ALL");
constexpr QLatin1String kQuickAccess("INTERNAL QUICK ACCESS");
constexpr QLatin1String kJoinedProjects("INTERNAL JOINED PROJECTS");
constexpr QLatin1String kArchives("INTERNAL ARCHIVES");
constexpr QLatin1String kAddList("INTERNAL ADD LIST");
// Followed by the day's ISO date: one header per day of the calendar list.
constexpr QLatin1String kDayPrefix("INTERNAL DAY ");

// The contexts picked in the quick-add panel wait under this item UID until
// the task exists.
constexpr QLatin1String kQuickAddTemp("QUICK ADD TEMP");

// A UID starting with the word "GLOBAL": a list of the library.
[[nodiscard]] bool isGlobal(const QString &uid);
// A UID starting with the word "INTERNAL": a view, header or entry.
[[nodiscard]] bool isInternal(const QString &uid);
// A UID starting with "INTERNAL REVIEW": a review view.
[[nodiscard]] bool isReview(const QString &uid);
// Any reserved UID: never written, logged or pushed as a record, never a
// project or task that a lookup could find.
[[nodiscard]] bool isReservedUid(const QString &uid);

} // namespace ReservedUids

// A UID that was checked once to name a task: not empty, not reserved, and
// not the root row's header label ("UID"), which a caller may read off the
// root by mistake. A command given one does not check again, so a user's
// command reads and checks the task's UID once however many layers it
// passes.
class TaskUid
{
public:
    // The task the text names, or nothing when it names no task.
    [[nodiscard]] static std::optional<TaskUid> of(const QString &uid);
    [[nodiscard]] const QString &text() const { return m_uid; }

private:
    explicit TaskUid(const QString &uid)
        : m_uid(uid)
    {
    }
    QString m_uid;
};
