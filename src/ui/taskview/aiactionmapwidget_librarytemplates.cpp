// Project templates from the library: the template picker, projects made
// from a built-in template or a template file, the selected project saved
// as a template under a unique name, and folders and URLs opened on the
// desktop.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "core/urlopener.h"
#include "data/projecttemplateexporter.h"
#include "data/projecttemplateimporter.h"
#include "data/taskmoves.h"
#include "data/xadbhelper.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/templatemodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// Counted in bytes of UTF-8, not in characters: 200 plain letters fit, but only 100 of a letter
// such as "ä", which takes two bytes.
constexpr int kTemplateNameMaxBytes = 200;

// A message with a single button; the result is not looked at, as there is nothing to choose.
void showFailure(const QString &title, const QString &informative)
{
    XAQMLHelper().execDialogForApplication(title, title, informative, QString(), QString(), QString(),
                                           AIActionMapWidget::tr("Close"));
}

// After an import: the pickers close and everything reloads, 50 ms on,
// outside the picker's call.
void reloadAfterTemplateImport(AIActionMapWidget *view)
{
    QPointer<AIActionMapWidget> guarded(view);
    QTimer::singleShot(50, view, [guarded]() {
        if (!guarded)
            return;
        // The pickers close first and the library reload is called before the signal goes out to
        // its listeners.
        guarded->closeAllPickers(nullptr, false);
        guarded->reloadLibrary();
        emit guarded->reloadAfterImportRequested();
    });
}

} // namespace

// ---- File names ------------------------------------------------------------------

QString AIActionMapWidget::LibraryDock::cleanTemplateName(const QString &name, const QString &fallback)
{
    // Turns typed text into a plain file name. A name of " ../Plan" first loses the slash and the
    // outer blank, giving "..Plan", and then the dots, giving "Plan".
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        // A separator left in would make the name a path leading into another folder. The
        // characters are dropped, not replaced: "a/b" becomes "ab".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        clean.append(c);
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    // Trimmed a second time, because removing the dots can bring a blank to the front: ". Plan" is
    // " Plan" by now.
    clean = clean.trimmed();
    // At most 200 bytes of UTF-8, cut between characters.
    while (clean.toUtf8().size() > kTemplateNameMaxBytes) {
        clean.chop(1);
        // QString holds UTF-16, where an emoji takes two units. After 198 plain letters its 4
        // bytes make 202, so the loop cuts; chopping one unit leaves half a pair, which has to go
        // too, and 198 bytes remain.
        if (!clean.isEmpty() && QChar(clean.back()).isHighSurrogate())
            clean.chop(1);
    }
    // Nothing usable was left, so the fallback goes through the same steps. It is passed on with
    // an empty fallback of its own, which ends the recursion after one round; the result is empty
    // if neither name yields anything.
    if (clean.isEmpty() && !fallback.isEmpty())
        return cleanTemplateName(fallback, QString());
    return clean;
}

// ---- The template picker ---------------------------------------------------------

void AIActionMapWidget::LibraryDock::addProjectFromTemplate()
{
    // Deferred, so the picker is loaded outside the call that asked for it.
    QTimer::singleShot(50, &m_view, &AIActionMapWidget::_addProjectFromTemplateOnMobile);
}

void AIActionMapWidget::LibraryDock::_addProjectFromTemplateOnMobile()
{
    if (!m_view._applicationRoot)
        return;
    // Has to come before the search, which finds the picker by its object name among the children
    // of the application root.
    QmlCall::invoke(m_view._applicationRoot, "loadTemplatePicker");
    QObject *picker = m_view._applicationRoot->findChild<QObject *>(QStringLiteral("applicationTemplatePicker_"));
    if (!picker)
        return;
    // Each request lists the built-in templates anew; the former list goes.
    if (templateModel)
        templateModel->deleteLater();
    // The view is the parent and frees the model at the latest. The former one was given to
    // deleteLater and lives until control is back in the event loop, so the picker has its new
    // list before the old one is destroyed.
    templateModel = new TemplateModel(&m_view);
    picker->setProperty("templateModel", QVariant::fromValue<QObject *>(templateModel));
    const QString folder = XADBHelper::getUDFTemplatePath();
    // Read again at each request: the folder may have gone since the last.
    const bool exists = QFileInfo(folder).isDir();
    // The picker gets its list and both folder values before it is shown. Without the folder, the
    // path is handed over empty.
    picker->setProperty("userDefinedTemplatesFolderExists", exists);
    picker->setProperty("userDefinedTemplatesFolder", exists ? folder : QString());
    QmlCall::invoke(picker, "show");
}

void AIActionMapWidget::LibraryDock::hideProjectFromTemplatePicker()
{
    if (!m_view._applicationRoot)
        return;
    QmlCall::invoke(m_view._applicationRoot->findChild<QObject *>(QStringLiteral("applicationTemplatePicker_")),
                    "hide");
}

// ---- Imports ------------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::importProjectFromIncludedTemplateRequested(const QString &templateName)
{
    if (templateName.isEmpty() || !m_view.projectModel())
        return;
    // An empty parent means the top level. Only a selection made in the project tab becomes the
    // parent; from any other tab the project list is opened instead and the parent stays empty.
    QString parent;
    if (selectedLibraryTab() == 1)
        parent = selectedLibraryUID();
    else
        selectLibraryTab(1);
    // Works on the database connection of the project tree, which is why that tree was checked
    // above.
    ProjectTemplateImporter importer(m_view.projectModel()->database());
    if (!importer.importProjectFromIncludedTemplateFile(parent, templateName)) {
        // The exact error goes to the log, while the user gets a general message. Pickers and
        // lists are left as they are, since the reload comes only after a success.
        qCWarning(lcUiTaskview) << "no project from the built-in template" << templateName << importer.lastError();
        showFailure(
            AIActionMapWidget::tr("Add Project from included Template failed"),
            AIActionMapWidget::tr("There was an issue opening the template. Please check your installation or select a "
                                  "different template."));
        return;
    }
    reloadAfterTemplateImport(&m_view);
}

void AIActionMapWidget::LibraryDock::importProjectFromTemplateFileRequested(const QString &fileName)
{
    if (fileName.isEmpty() || !m_view.projectModel())
        return;
    // Chosen as for the built-in templates: below the selected project if the project tab is open,
    // else at the top level.
    QString parent;
    if (selectedLibraryTab() == 1)
        parent = selectedLibraryUID();
    else
        selectLibraryTab(1);
    ProjectTemplateImporter importer(m_view.projectModel()->database());
    if (!importer.importProjectFromTemplateFile(parent, fileName)) {
        qCWarning(lcUiTaskview) << "no project from the template file" << fileName << importer.lastError();
        showFailure(AIActionMapWidget::tr("Add Project from Template failed"),
                    AIActionMapWidget::tr(
                        "The selected file does not seem to be a valid template. Please check your selection."));
        return;
    }
    reloadAfterTemplateImport(&m_view);
}

// ---- Export -------------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::exportSelectedProject()
{
    QTimer::singleShot(1, &m_view, &AIActionMapWidget::_exportSelectedProject);
}

void AIActionMapWidget::LibraryDock::_exportSelectedProject()
{
    // Taken before the dialog opens, so the suggested name carries the time of the request,
    // however long the user types.
    const QDateTime now = QDateTime::currentDateTime();
    const QString uid = selectedLibraryUID();
    const QString failureTitle = AIActionMapWidget::tr("Save as Template failed");
    const QString failureText =
        AIActionMapWidget::tr("The selected project could not be saved as template. Please check your selection. ");
    // Only a live project is a template: the inbox, review lists, archives
    // and contexts are not.
    const bool isProject = m_view.projectModel() && !ReservedUids::isReservedUid(uid)
                           && TaskMoves(m_view.projectModel()->database()).isLiveProject(uid);
    if (!isProject) {
        showFailure(failureTitle, failureText);
        return;
    }
    // The task model is asked for the name first; without one the project tree serves, which
    // isProject has shown to exist.
    const QString projectName = m_view.model() ? m_view.model()->getProjectNameForProjectUID(uid, true)
                                               : m_view.projectModel()->getProjectNameForProjectUID(uid);
    // Hours and minutes are joined by a hyphen, as a colon is not allowed in Windows file names. A
    // project "Garden" saved at five past two in the afternoon gets a name ending in "14-05".
    const QString defaultName = projectName + QLatin1Char(' ') + now.toString(QStringLiteral("yyyy-MM-dd HH-mm"));

    XAQMLHelper dialog;
    const QString title = AIActionMapWidget::tr("Save Template");
    // Any result but 1, the save button, ends the export before a folder or file is made.
    if (dialog.execInputForApplication(
            title, title, AIActionMapWidget::tr("Enter the name of your new Project Template."), QString(), QString(),
            AIActionMapWidget::tr("Cancel"), AIActionMapWidget::tr("Save Template"), defaultName)
        != 1)
        return;
    // Cleaned before it becomes part of a path. If the typed name leaves nothing over, the
    // suggested one is used.
    const QString name = cleanTemplateName(dialog.inputGetLastValue(), defaultName);

    const QString folder = XADBHelper::getUDFTemplatePath();
    // mkpath also succeeds if the folder is there already, so only a real failure stops here.
    if (!QDir().mkpath(folder)) {
        showFailure(failureTitle, failureText + folder);
        return;
    }
    const QString file = AIActionMapWidget::LibraryDock::uniqueTemplateFilePath(folder, name);
    if (file.isEmpty())
        return;
    ProjectTemplateExporter exporter(m_view.projectModel()->database());
    if (!exporter.exportProjectToTemplateFile(uid, file)) {
        qCWarning(lcUiTaskview) << "template not saved" << file << exporter.lastError();
        showFailure(failureTitle, failureText + file);
        return;
    }
    // Opened only after a successful export, to show the user where the new file lies.
    revealFolder(folder);
}

// ---- Folders and URLs ------------------------------------------------------------

void AIActionMapWidget::LibraryDock::revealTemplateFolder()
{
    const QString folder = XADBHelper::getUDFTemplatePath();
    // Made on demand, so the command also works before the first template is saved. A failure is
    // only logged, and opening is still tried.
    if (!QDir().mkpath(folder))
        qCWarning(lcUiTaskview) << "the template folder cannot be made" << folder;
    revealFolder(folder);
}

void AIActionMapWidget::LibraryDock::revealFolder(const QString &path)
{
    // A file URL built from the path: blanks, "#" or "?" in a folder name
    // stay part of the name.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCDebug(lcUiTaskview) << "the file manager did not open" << path;
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewLibraryFace::addProjectFromTemplate()
{
    self().m_library->addProjectFromTemplate();
}

// A member of the view so that the timer in addProjectFromTemplate can take its address;
// _exportSelectedProject is there for the same reason.
void TaskViewLibraryFace::_addProjectFromTemplateOnMobile()
{
    self().m_library->_addProjectFromTemplateOnMobile();
}

void TaskViewLibraryFace::hideProjectFromTemplatePicker()
{
    self().m_library->hideProjectFromTemplatePicker();
}

void TaskViewLibraryFace::importProjectFromIncludedTemplateRequested(const QString &templateName)
{
    self().m_library->importProjectFromIncludedTemplateRequested(templateName);
}

void TaskViewLibraryFace::importProjectFromTemplateFileRequested(const QString &fileName)
{
    self().m_library->importProjectFromTemplateFileRequested(fileName);
}

void TaskViewLibraryFace::exportSelectedProject()
{
    self().m_library->exportSelectedProject();
}

void TaskViewLibraryFace::_exportSelectedProject()
{
    self().m_library->_exportSelectedProject();
}

void TaskViewLibraryFace::revealTemplateFolder()
{
    self().m_library->revealTemplateFolder();
}

void TaskViewLibraryFace::revealFolder(const QString &path)
{
    self().m_library->revealFolder(path);
}

QString TaskViewLibraryFace::cleanTemplateName(const QString &name, const QString &fallback)
{
    // Called on the class and not through m_library, as cleaning a name needs no state of the
    // library.
    return AIActionMapWidget::LibraryDock::cleanTemplateName(name, fallback);
}
