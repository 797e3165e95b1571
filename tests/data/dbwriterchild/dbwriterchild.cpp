// A stand-alone program for the fault tests: it opens the database the way
// the program does and then, in "burst" mode, writes tasks through the
// change-log writer, printing "OK <uid>" after every write that reported
// success. The test kills it, limits its file size or runs it as an
// unprivileged user.
//
//   dbwriterchild open|burst [file size limit in bytes]

#include "app/dbprompt.h"
#include "core/xadialogscript.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"

#include <QApplication>
#include <QSqlError>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const bool burst = std::strcmp(argv[1], "burst") == 0;
    if (argc > 2) {
        // A full disk: writes past the limit fail with EFBIG instead of a signal.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = rlim_t(std::strtoull(argv[2], nullptr, 10));
        const rlimit value{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &value) != 0)
            return 2;
    }
    // Permission bits do not bind the super-user; the read-only cases run as
    // the unprivileged user instead.
    if (qEnvironmentVariableIsSet("KESTRUNE_CHILD_UNPRIVILEGED") && ::geteuid() == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 2;
    }

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));
    DBPrompt prompt;
    UserPrompt::install(&prompt);
    XADialogScript::install([](const XADialogScript::Question &question) {
        say(QStringLiteral("QUESTION %1 | %2").arg(question.windowTitle, question.informativeText));
        return XADialogScript::Answer();
    });

    DBHandler handler;
    if (!handler.createAndOpenMasterDBConnection()) {
        say(QStringLiteral("FAILED ") + handler.lastError());
        return 1;
    }
    say(QStringLiteral("OPENED"));
    if (!burst)
        return 0;
    for (int n = 0; n < 10000000; ++n) {
        const QString uid = QStringLiteral("burst-%1").arg(n);
        if (!XADBHelper::runSQLWithLog(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                       {uid, QStringLiteral("Task %1").arg(n)}, QStringLiteral("INSERT"),
                                       QStringLiteral("aiitems"), uid)) {
            say(QStringLiteral("FAIL ") + XADBHelper::masterDatabase().lastError().text());
            return 3;
        }
        say(QStringLiteral("OK ") + uid);
    }
    return 0;
}
