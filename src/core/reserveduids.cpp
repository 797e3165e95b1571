#include "core/reserveduids.h"

namespace {

// The prefix as a whole word: the UID is the prefix itself or goes on after
// a space. A record UID that merely begins with the same letters ("GLOBALX")
// is a record: treating it as reserved would silently drop its changes.
bool startsWithReservedWord(const QString &uid, QLatin1String word)
{
    return uid.startsWith(word) && (uid.size() == word.size() || uid.at(word.size()) == QLatin1Char(' '));
}

} // namespace

namespace ReservedUids {

bool isGlobal(const QString &uid)
{
    return startsWithReservedWord(uid, kGlobalPrefix);
}

bool isInternal(const QString &uid)
{
    return startsWithReservedWord(uid, kInternalPrefix);
}

bool isReview(const QString &uid)
{
    return startsWithReservedWord(uid, kReviewPrefix);
}

bool isReservedUid(const QString &uid)
{
    return isGlobal(uid) || isInternal(uid) || uid == kQuickAddTemp;
}

} // namespace ReservedUids

std::optional<TaskUid> TaskUid::of(const QString &uid)
{
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid) || uid == QLatin1String("UID"))
        return std::nullopt;
    return TaskUid(uid);
}
