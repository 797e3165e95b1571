#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class PushQueue;

// The reads and writes of the context picker: the live contexts with the
// selected task's or project's link to each, the links switched on and off,
// and contexts made or renamed from the picker. A write stores its
// change-log row (and queue row) with it, except for the links of the
// quick-add pseudo task, which never leave this device.
class ContextPickerStore
{
public:
    explicit ContextPickerStore(QSqlDatabase db, PushQueue *queue = nullptr);

    enum class Owner {
        Task,
        Project,
        None
    };
    // Live contexts by subject, as rows of 6 texts: uid, super_uid, subject,
    // type, viewsettings and the owner's live link of linkType (an empty
    // type: plain links) to the context, empty without one (or for
    // Owner::None). The first link written counts. *ok tells whether the
    // statement ran.
    QVector<QStringList> contextRows(Owner owner, const QString &ownerUID, const QString &linkType,
                                     const QString &searchText, bool *ok = nullptr) const;

    // A new link of the owner to the context; log false keeps it unlogged.
    [[nodiscard]] bool addLink(Owner owner, const QString &ownerUID, const QString &contextUID,
                               const QString &linkUID, const QString &linkType, bool log) const;
    // A link marked removed (so that the removal syncs).
    [[nodiscard]] bool markLinkRemoved(Owner owner, const QString &linkUID) const;
    // A task link of the quick-add pseudo task, dropped without a log row.
    [[nodiscard]] bool dropPseudoTaskLink(const QString &linkUID) const;
    // Every link of the quick-add pseudo task.
    [[nodiscard]] bool dropPseudoTaskLinks() const;

    // A new context (a person's when person is set); the UID, or an empty
    // text when nothing was stored.
    [[nodiscard]] QString createContext(const QString &uid, const QString &name, const QString &parentUID,
                                        bool person) const;
    [[nodiscard]] bool renameContext(const QString &uid, const QString &name) const;

private:
    QSqlDatabase m_db;
    PushQueue *m_queue = nullptr;
};
