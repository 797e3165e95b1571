#pragma once

#include <QObject>

// The share members of one project or context. Until the member list is
// loaded from the synced tables it names only what the cloud handlers pass
// around: which kind of list the members belong to.
class MemberModel : public QObject
{
    Q_OBJECT
public:
    enum MemberOptions { ProjectMembers = 0, ContextMembers = 1 };
    Q_ENUM(MemberOptions)

    explicit MemberModel(QObject *parent = nullptr);
};
