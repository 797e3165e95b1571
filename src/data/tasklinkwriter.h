#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

class PushQueue;

// The links between contexts and tasks or projects, and the few project rows
// the task model writes itself: a new project and its local hue. Each logged
// write has its change-log row (and queue row when a queue is given) in the
// same unit of work.
class TaskLinkWriter
{
public:
    explicit TaskLinkWriter(QSqlDatabase db, PushQueue *queue = nullptr);

    enum class Owner {
        Task,
        Project
    };

    // The UID of the owner's link to the context with that type (empty for
    // plain links), the live one when there is one; empty without a link.
    [[nodiscard]] QString linkUID(Owner owner, const QString &ownerUID, const QString &contextUID,
                                  const QString &type) const;
    // Marks the link removed; logged only when asked.
    [[nodiscard]] bool removeLink(Owner owner, const QString &linkUID, bool logChange) const;
    // The UID of a live link of the task to the context, whatever its type.
    [[nodiscard]] bool taskHasLiveLink(const QString &taskUID, const QString &contextUID) const;
    // A new link of the task; logged unless the task is a reserved pseudo
    // row that stays on this device.
    [[nodiscard]] bool addTaskLink(const QString &taskUID, const QString &contextUID, const QString &linkUID,
                                   const QString &storedType, bool logChange) const;
    // The owner's live links as (context, type), false when the read failed.
    [[nodiscard]] bool liveLinks(Owner owner, const QString &ownerUID, QList<QPair<QString, QString>> &links) const;

    // A new project row with that name; false when it was not stored.
    [[nodiscard]] bool insertProject(const QString &uid, const QString &name) const;
    // The project's view settings, not logged (a local display choice);
    // false when no row changed.
    [[nodiscard]] bool setLocalViewSettings(const QString &uid, const QString &viewsettings) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
