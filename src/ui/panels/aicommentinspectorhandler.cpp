/*
 * Carries a note from the C++ window to its QML editor item, which it reaches by method and
 * property names. The item is not owned: once it is destroyed the pointer is null and
 * loadComment() does nothing.
 */
#include "ui/panels/aicommentinspectorhandler.h"

#include "data/htmlsanitizer.h"

#include <QMetaObject>
#include <QVariant>

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

QObject *AICommentInspectorHandler::editorItem() const
{
    return m_editorItem;
}

void AICommentInspectorHandler::setEditorItem(QObject *item)
{
    m_editorItem = item;
}

void AICommentInspectorHandler::loadComment(const QString &comment, const QString &itemUID, int itemType)
{
    if (!m_editorItem)
        return;
    // An untyped QML function takes its arguments as QVariant, so the string is wrapped to match.
    QMetaObject::invokeMethod(m_editorItem, "setComment", Q_ARG(QVariant, comment));
    m_editorItem->setProperty("itemUID", itemUID);
    m_editorItem->setProperty("itemType", itemType);
}

QString AICommentInspectorHandler::safeHtml(const QString &note) const
{
    return HtmlSanitizer::sanitize(note);
}
