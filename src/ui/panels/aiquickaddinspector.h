#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;
class QWindow;

// The quick-add window (style 0, a free window) and the popover of the
// status item (style 1). Until its QML window exists it keeps the list it
// would add to and whether it would be shown, and passes on what the user
// confirms through its two signals.
class AIQuickAddInspector : public QObject
{
    Q_OBJECT
public:
    explicit AIQuickAddInspector(int style, QWindow *parent = nullptr);

    // False while no window is drawn: showing one then tells the user that
    // quick add is not there yet.
    static constexpr bool showsWindow() { return false; }

    int style() const;
    ActionModel *model() const;
    void setModel(ActionModel *model);
    QString targetProjectUID() const;
    bool isVisible() const;

public slots:
    // Sets the target list; shows the window only when show is true.
    void showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover);
    void hide();
    void closeAllPicker();

signals:
    void quickAddTask(const QString &projectuid, const QString &title, const QString &comment,
                      const QString &review_dts, const QString &start_dts, const QString &end_dts);
    void quickAddList(const QString &projectuid, const QString &text);

private:
    int m_style = 0;
    QPointer<ActionModel> m_model;
    QString m_targetProjectUID;
    bool m_visible = false;
};
