/*
 * Keeps the values the task view writes into a panel and lets them be read back from any QObject.
 * The static readers cast the object to PanelItem first and answer an empty string, 0, false or
 * null when the cast fails, so a caller may pass null or a foreign item. The setters signal only a
 * real change.
 */
#include "ui/taskview/panelitem.h"

#include <QItemSelectionModel>

PanelItem::PanelItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QString PanelItem::uidOf(const QObject *object)
{
    const PanelItem *panel = from(object);
    return panel ? panel->m_uid : QString();
}

int PanelItem::loadflagOf(const QObject *object)
{
    const PanelItem *panel = from(object);
    return panel ? panel->m_loadflag : 0;
}

bool PanelItem::isSelectedPanel(const QObject *object)
{
    const PanelItem *panel = from(object);
    return panel && panel->m_isSelected;
}

QObject *PanelItem::modelOf(const QObject *object)
{
    const PanelItem *panel = from(object);
    return panel ? panel->m_model.data() : nullptr;
}

QItemSelectionModel *PanelItem::selectionOf(const QObject *object)
{
    const PanelItem *panel = from(object);
    // Null as well when the stored object is no QItemSelectionModel, since the property accepts
    // any QObject.
    return panel ? qobject_cast<QItemSelectionModel *>(panel->m_selectionModel.data()) : nullptr;
}

void PanelItem::setUid(const QString &uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged();
}

void PanelItem::setLoadflag(int loadflag)
{
    if (m_loadflag == loadflag)
        return;
    m_loadflag = loadflag;
    emit loadflagChanged();
}

void PanelItem::setIsSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    emit isSelectedChanged();
}

void PanelItem::setModel(QObject *model)
{
    // The guarded pointer reads as null once the model is destroyed, so setting null after that
    // emits no modelChanged.
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void PanelItem::setSelectionModel(QObject *selection)
{
    if (m_selectionModel == selection)
        return;
    m_selectionModel = selection;
    emit selectionModelChanged();
}
