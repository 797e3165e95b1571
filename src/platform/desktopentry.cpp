#include "platform/desktopentry.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace DesktopEntry {

namespace {

const QString kEntryName = QStringLiteral("kestruneme.desktop");

// An argument of an Exec line: as it is when nothing in it is reserved
// (simple launchers, xdg-open among them, do not unquote), else quoted with
// the characters that stay special inside quotes escaped.
QString quotedArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    bool plain = !argument.isEmpty();
    for (const QChar c : argument)
        plain = plain && !reserved.contains(c);
    if (plain)
        return argument;
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The value itself escapes its backslashes once more.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Starts a tool without waiting for it. A fork of this process would copy
// the page tables of every library mapped by then, the OpenGL driver's among
// them (20-25 ms at start-up); a spawn shares them until the tool replaces
// them. A short-lived shell puts the tool in the background and ends at
// once, so the tool belongs to the system, not to this process, and leaves
// no child behind when it ends.
bool startDetachedTool(const QString &program, const QStringList &arguments)
{
    QByteArrayList encoded{QByteArrayLiteral("/bin/sh"), QByteArrayLiteral("-c"),
                           QByteArrayLiteral("\"$0\" \"$@\" &"), QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &value : encoded)
        argv.push_back(value.data());
    argv.push_back(nullptr);
    pid_t shell = 0;
    if (::posix_spawn(&shell, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(shell, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

QString userEntryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)).filePath(kEntryName);
}

QString entryText(const QString &program, const QString &scheme)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=KestruneMe\n"
                          "GenericName=Task Manager\n"
                          "Comment=Tasks and projects\n"
                          "Exec=%1 %u\n"
                          "Icon=kestruneme\n"
                          "Terminal=false\n"
                          "Categories=Office;ProjectManagement;\n"
                          "MimeType=x-scheme-handler/%2;\n")
        .arg(quotedArgument(program), scheme);
}

QString programOf(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        QString value = line.mid(5).trimmed();
        value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        if (!value.startsWith(QLatin1Char('"')))
            return value.section(QLatin1Char(' '), 0, 0);
        QString program;
        for (int i = 1; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                program += value.at(++i);
            } else if (c == QLatin1Char('"')) {
                return program;
            } else {
                program += c;
            }
        }
        return {};
    }
    return {};
}

bool ensureSchemeHandler(const QString &program, const QString &scheme)
{
    const QString path = userEntryPath();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        if (programOf(QString::fromUtf8(existing.readAll())) == program)
            return false;
        existing.close();
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcPlatform) << "cannot make the applications folder for" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(program, scheme).toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcPlatform) << "cannot write the desktop entry" << path;
        return false;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        qCWarning(lcPlatform) << "xdg-mime is missing: the program is not the default for" << scheme << "links";
        return true;
    }
    // The desktop's own tool knows where its desktop keeps the defaults; it
    // runs on its own, so start-up does not wait for it.
    if (!startDetachedTool(xdgMime, {QStringLiteral("default"), kEntryName, QStringLiteral("x-scheme-handler/") + scheme}))
        qCWarning(lcPlatform) << "cannot start xdg-mime: the program is not the default for" << scheme << "links";
    return true;
}

} // namespace DesktopEntry
