/*
 * Declares the object that QML items under test talk to in place of the task view. A test sets the
 * public fields, lets QML call the invokable methods and then reads calls. The short getters
 * answer from those fields or with fixed values and record nothing, while most operations add a
 * line. The fields are plain members and not Qt properties, so QML reaches them only through the
 * methods.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Forward declarations are enough here, because the header only keeps pointers to these classes;
// the .cpp file includes what it needs to use them.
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

    // Grows with each recorded operation and is not emptied by the handler. A test that wants only
    // the calls of one step clears it before that step.
    QStringList calls;
    // The size the pickers are told the root object has. Set it before the scene reads it: a
    // change sends no signal, so bindings that already called rootObjectWidth or rootObjectHeight
    // are not evaluated again.
    int windowWidth = 800;
    int windowHeight = 600;
    // Where resetProjectModelForSelector finds its picker, and the
    // database of the project lists it gives it.
    QPointer<QQuickItem> scene;
    // A default-constructed database is not valid, so until a test assigns one,
    // resetProjectModelForSelector only records.
    QSqlDatabase db;

    Q_INVOKABLE int pickerButtonRadius() const { return 1; }
    Q_INVOKABLE int rootObjectWidth() const { return windowWidth; }
    Q_INVOKABLE int rootObjectHeight() const { return windowHeight; }
    Q_INVOKABLE int rootObjectStatusBarHeight() const { return 0; }
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const { return 32; }
    Q_INVOKABLE int rootObjectFooterInsetHeight() const { return 0; }
    // Also the index of "Today" in dayPickerModel, which is built from this value, so the two stay
    // in step when it changes.
    Q_INVOKABLE int dayPickerMaxDelta() const { return 700; }
    Q_INVOKABLE QStringList dayPickerModel() const;

    Q_INVOKABLE void selectedItemDurationChanged(int minutes);
    Q_INVOKABLE void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    Q_INVOKABLE void reviewDatePickerClearDate();
    Q_INVOKABLE void selectedItemProtectionLevelChanged(int level);
    Q_INVOKABLE void repeatStringChanged(const QString &repeatString);
    Q_INVOKABLE void pickerbarCalendarSelectionChanged(const QString &dts);
    Q_INVOKABLE void dateChanged(const QString &field, const QString &sqldts, bool updateProject);
    Q_INVOKABLE void setRunStatusForProject(const QString &projectuid, int status);
    // QML may leave out arguments that have a default; the recorded line then shows the default
    // values.
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                                  bool includeInbox = true, bool includeTopLevel = false);
    // Called without an id, this records the name followed by a single space, which an expected
    // line must contain as well.
    Q_INVOKABLE void setProjectModelInvalidated(const QString &projectuid = QString());
    Q_INVOKABLE void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                           const QString &oldprojectuid, bool disableReload = false);
    Q_INVOKABLE void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID);
    Q_INVOKABLE void endEdit(bool success);
    Q_INVOKABLE void closeAllPickers();
    Q_INVOKABLE void saveCachedUpdate();
    Q_INVOKABLE void toggleProjectDashboard(int order);
    Q_INVOKABLE void setDashboardPreviewItems(int items);

    // The kanban card's operations.
    int doubleClickBehaviour = 1;
    bool autoshowInspector = false;
    Q_INVOKABLE void changeSelectionByIndex(const QString &type, const QVariant &index, int modifiers);
    // Answers from the field above, so a test chooses the behaviour by setting it before the card
    // is clicked.
    Q_INVOKABLE bool autoshowTaskInspector() const { return autoshowInspector; }
    Q_INVOKABLE void showTaskInspector();
    Q_INVOKABLE void hideTaskInspector();
    // Returned as set in doubleClickBehaviour; the handler attaches no meaning to the number.
    Q_INVOKABLE int itemDoubleClickDefaultBehaviour() const { return doubleClickBehaviour; }
    Q_INVOKABLE void dataChangedByIndex(const QVariant &index, const QString &type, const QString &field,
                                        const QString &value);
    // The position counts only when inDragOperation is true; otherwise dragX and dragY are dropped
    // from the line.
    Q_INVOKABLE void layoutKanbanSwimLaneForNode(QObject *card, bool inDragOperation = false, int dragX = 0,
                                                 int dragY = 0);
    Q_INVOKABLE void dragStartForKanbanNode(const QString &uid);
    Q_INVOKABLE void dragStopForKanbanNode();
    // A card dragged near the board's edge asks the view to scroll; the
    // scene has nothing to scroll.
    Q_INVOKABLE void dragScrollTrigger(QObject *, int, int, const QVariant &, const QVariant & = {},
                                       const QVariant & = {}, const QVariant & = {}) {}
    Q_INVOKABLE void unlockScrollInList();
    // Gives QML the same item that resetProjectModelForSelector searches, or null once the scene
    // is gone.
    Q_INVOKABLE QObject *sceneRoot() const;
    Q_INVOKABLE void goToReviewNextStepsForDate(const QString &sqlDate);
    Q_INVOKABLE void goToProject(const QString &uid);

    // The top bar's, the backstage's and the title bars' operations.
    QString appSignatureColor = QStringLiteral("#3e84d4");
    Q_INVOKABLE QString getFullAppName() const { return QStringLiteral("KestruneMe"); }
    Q_INVOKABLE QString getFullVersionString() const { return QStringLiteral("4.9.71.0"); }
    // Reads appSignatureColor at each call, so a test can choose another colour before it creates
    // the scene.
    Q_INVOKABLE QString getAppSignatureColorCode() const { return appSignatureColor; }
    Q_INVOKABLE QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                                        const QString &flagged, int iconStyle, bool multiColorIcons);
    Q_INVOKABLE void deselectAll(const QString &except = QString());
    Q_INVOKABLE void toggleMyDayPanel();
    Q_INVOKABLE void goToPrevInHistory();
    Q_INVOKABLE void goToNextInHistory();
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void qmlExitButtonPressed();
    Q_INVOKABLE void startMoveTrigger(int x, int y);
    Q_INVOKABLE void moveTrigger(int x, int y);
    Q_INVOKABLE void reviewDataChanged();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void hideCommentInspector();

private:
    // The list last handed to a picker, kept so that the next reset can delete it. The handler
    // owns it as its QObject parent; this pointer only watches and turns null if the list is
    // deleted elsewhere.
    QPointer<ProjectListModel> m_projectModel;
};
