#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

class QQuickItem;
class ProjectListModel;

// The task view as the pickers see it ("QtHandler"): answers the values
// they read and records every operation they call, one line per call
// ("repeatStringChanged w01:1000000").
class RecordingQtHandler : public QObject
{
    Q_OBJECT
public:
    explicit RecordingQtHandler(QObject *parent = nullptr);
    ~RecordingQtHandler() override;

    QStringList calls;
    int windowWidth = 800;
    int windowHeight = 600;
    // Where resetProjectModelForSelector finds its picker, and the
    // database of the project lists it gives it.
    QPointer<QQuickItem> sceneRoot;
    QSqlDatabase db;

    Q_INVOKABLE int pickerButtonRadius() const { return 1; }
    Q_INVOKABLE int rootObjectWidth() const { return windowWidth; }
    Q_INVOKABLE int rootObjectHeight() const { return windowHeight; }
    Q_INVOKABLE int rootObjectStatusBarHeight() const { return 0; }
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const { return 32; }
    Q_INVOKABLE int rootObjectFooterInsetHeight() const { return 0; }
    Q_INVOKABLE int dayPickerMaxDelta() const { return 700; }
    Q_INVOKABLE QStringList dayPickerModel() const;

    Q_INVOKABLE void selectedItemDurationChanged(int minutes);
    Q_INVOKABLE void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    Q_INVOKABLE void reviewDatePickerClearDate();
    Q_INVOKABLE void selectedItemProtectionLevelChanged(int level);
    Q_INVOKABLE void repeatStringChanged(const QString &repeatString);
    Q_INVOKABLE void pickerbarCalendarSelectionChanged(const QString &dts);
    Q_INVOKABLE void setRunStatusForProject(const QString &projectuid, int status);
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                                  bool includeInbox = true, bool includeTopLevel = false);
    Q_INVOKABLE void setProjectModelInvalidated(const QString &projectuid = QString());
    Q_INVOKABLE void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                           const QString &oldprojectuid, bool disableReload = false);
    Q_INVOKABLE void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    Q_INVOKABLE void endEdit(bool success);
    Q_INVOKABLE void closeAllPickers();
    Q_INVOKABLE void saveCachedUpdate();
    Q_INVOKABLE void toggleProjectDashboard(int order);
    Q_INVOKABLE void setDashboardPreviewItems(int items);

private:
    QPointer<ProjectListModel> m_projectModel;
};
