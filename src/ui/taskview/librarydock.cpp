// The library dock's own logic that needs no controller: the file name a
// template export takes, which library entries are the user's own, the
// options a new library list is loaded with, and a link handed to the
// desktop.
#include "ui/taskview/librarydock.h"

#include "core/reserveduids.h"
#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "ui/taskview/logging.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// How many numbered names a template export tries before it gives up.
constexpr int kTemplateNumberLimitDock = 5000;

} // namespace

QString AIActionMapWidget::LibraryDock::uniqueTemplateFilePath(const QString &folder, const QString &name)
{
    const QString first = folder + QLatin1Char('/') + name + QStringLiteral(".otb");
    if (!QFileInfo::exists(first))
        return first;
    for (int n = 0; n < kTemplateNumberLimitDock; ++n) {
        const QString numbered =
            folder + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(n) + QStringLiteral(".otb");
        if (!QFileInfo::exists(numbered))
            return numbered;
    }
    return {};
}

bool AIActionMapWidget::LibraryDock::isRealLibraryEntry(const ProjectListModel *model, const QString &uid)
{
    // The built-in entries (the inbox, the review lists) are neither saved
    // as templates nor deleted.
    if (!model || uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return false;
    const QModelIndex index = model->indexForUID(uid);
    return index.isValid() && index.row() >= 0 && index.column() >= 0;
}

void AIActionMapWidget::LibraryDock::openUrl(const QString &url)
{
    if (!UrlOpener::instance()->openUrl(QUrl(url, QUrl::TolerantMode)))
        qCDebug(lcUiTaskview) << "no handler opened" << url;
}

ProjectListModel::LoadOptions AIActionMapWidget::LibraryDock::loadOptions(int modelType) const
{
    if (modelType != ProjectListModel::ProjectsModel && modelType != ProjectListModel::ContextsModel)
        return {};
    return {presetProjectSortOrder, presetContextSortOrder, presetShowPaused, presetShowCanceled,
            presetShowCompleted};
}
