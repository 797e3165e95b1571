#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class QItemSelectionModel;

// The root of a panel the task view lays out: a quadrant of the Eisenhower
// matrix or a tile of the project dashboard, each with a list of its own. It
// carries what the view writes into a panel and reads back: which list it
// shows (the list's UID and load flag), whether it is the current panel, and
// the list's model and selection, which the panel owns. Declared here rather
// than in each panel's QML, they are read through typed calls.
class PanelItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(int loadflag READ loadflag WRITE setLoadflag NOTIFY loadflagChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)
    // The panel's task model (an ActionModel) and its selection.
    Q_PROPERTY(QObject *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QObject *selectionModel READ selectionModel WRITE setSelectionModel NOTIFY selectionModelChanged)
public:
    explicit PanelItem(QQuickItem *parent = nullptr);

    // The panel behind an item of the scene, or null for anything else.
    static PanelItem *from(QObject *object) { return qobject_cast<PanelItem *>(object); }
    static const PanelItem *from(const QObject *object) { return qobject_cast<const PanelItem *>(object); }
    // The same values read from any item: what an item that is not a panel
    // would hold.
    static QString uidOf(const QObject *object);
    static int loadflagOf(const QObject *object);
    static bool isSelectedPanel(const QObject *object);
    static QObject *modelOf(const QObject *object);
    static QItemSelectionModel *selectionOf(const QObject *object);

    QString uid() const { return m_uid; }
    void setUid(const QString &uid);
    int loadflag() const { return m_loadflag; }
    void setLoadflag(int loadflag);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    QObject *model() const { return m_model; }
    void setModel(QObject *model);
    QObject *selectionModel() const { return m_selectionModel; }
    void setSelectionModel(QObject *selection);

signals:
    void uidChanged();
    void loadflagChanged();
    void isSelectedChanged();
    void modelChanged();
    void selectionModelChanged();

private:
    QString m_uid;
    int m_loadflag = 0;
    bool m_isSelected = false;
    // Owned by the panel as a rule; guarded for a panel that is handed one.
    QPointer<QObject> m_model;
    QPointer<QObject> m_selectionModel;
};
