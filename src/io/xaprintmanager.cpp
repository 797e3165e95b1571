/*
 * Owns the single list model handed over for printing and keeps a record of print and preview
 * requests.
 */
#include "io/xaprintmanager.h"

XAPrintManager::XAPrintManager(QObject *parent)
    : QObject(parent)
{
}

void XAPrintManager::setModel(QAbstractItemModel *model)
{
    // Handing over the current model again must not delete it.
    if (m_model == model)
        return;
    delete m_model.data();
    m_model = model;
    if (model)
        model->setParent(this);
}

void XAPrintManager::showPrintPreview()
{
    ++m_previews;
}

void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    m_requests.append({printLayout, fontSize, noteSize, noteBlack});
}
