#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The note-formatting handler the QML note editors use ("QtCommentHandler").
// Until the formatting commands exist it only hands a note to its editor.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);

    QObject *editorItem() const;
    void setEditorItem(QObject *item);

    // The note as the editor may show it: formatting and safe links only.
    Q_INVOKABLE QString safeHtml(const QString &note) const;

public slots:
    // Puts the note into the editor item and names the item it belongs to.
    void loadComment(const QString &comment, const QString &itemUID, int itemType);

private:
    QPointer<QObject> m_editorItem;
};
