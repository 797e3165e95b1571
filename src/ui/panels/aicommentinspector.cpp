/*
 * Shows the note of one item in a QML view and writes edited text back through the model. The
 * three public entry points differ only in the kind they pass to showFor(), which remembers the
 * item, reads its stored note and hands it to the view through the handler. On the way back,
 * takeEditFromView() compares the view's text with the stored note, and saveCachedUpdate() writes
 * a difference by kind. The view is loaded once, on first showing; rootObject() is null before
 * that or after a failed load, so it is checked before use.
 */
#include "ui/panels/aicommentinspector.h"

#include "app/xaglobals.h"
#include "app/windowplacement.h"
#include "app/xaqmlhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/aicommentinspectorhandler.h"
#include "ui/panels/logging.h"

#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

AICommentInspector::AICommentInspector(QWindow *parent)
    : QQuickView(parent)
{
    setObjectName(QStringLiteral("noteWindow"));
    setTitle(tr("Note"));
}

AICommentInspector::~AICommentInspector() = default;

QString AICommentInspector::taskUID() const
{
    return m_itemType == 0 ? m_itemUID : QString();
}

QString AICommentInspector::itemUID() const
{
    return m_itemUID;
}

int AICommentInspector::itemType() const
{
    return m_itemType;
}

ActionModel *AICommentInspector::model() const
{
    return m_model;
}

void AICommentInspector::setModel(ActionModel *model)
{
    m_model = model;
}

void AICommentInspector::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool AICommentInspector::isReadOnly() const
{
    return m_readOnly;
}

void AICommentInspector::setPlacementAnchor(QWindow *anchor)
{
    m_placementAnchor = anchor;
}

void AICommentInspector::setCachedComment(const QString &comment)
{
    m_cachedComment = comment;
    m_hasCachedComment = true;
}

// Once the view is loaded its text wins, even over a note given to setCachedComment(). Before
// that, a pending edit comes ahead of the stored note.
QString AICommentInspector::shownComment() const
{
    if (QQuickItem *view = rootObject())
        return view->property("itemComment").toString();
    return m_hasCachedComment ? m_cachedComment : m_storedComment;
}

void AICommentInspector::showForTask(const QString &uid, bool show)
{
    showFor(uid, 0, show);
}

void AICommentInspector::showForProject(const QString &uid, bool show)
{
    showFor(uid, 1, show);
}

void AICommentInspector::showForContext(const QString &uid, bool show)
{
    showFor(uid, 2, show);
}

void AICommentInspector::loadView()
{
    if (m_viewLoaded)
        return;
    // Set before loading, so a failed load is not tried again on the next show().
    m_viewLoaded = true;
    m_handler = new AICommentInspectorHandler(this);
    XAQMLHelper helper;
    // The import path and the context properties must be in place before setSource(), which
    // creates the QML and runs its bindings. The null QtWindowHandler still defines the name, so
    // QML reads null instead of raising a ReferenceError.
    helper.setAppImportPath(engine());
    rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), m_handler);
    rootContext()->setContextProperty(QStringLiteral("QtWindowHandler"), QVariant::fromValue<QObject *>(nullptr));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setSource(QUrl(helper.getPathFromQMLFolder(QStringLiteral("AICommentInspector.qml"))));
    if (!errors().isEmpty())
        qCWarning(lcUiPanels) << "the note window did not load:" << errors();
    if (QQuickItem *view = rootObject()) {
        view->setProperty("inWindow", false);
        m_handler->setEditorItem(view);
        // Done and Escape in the window close it as its frame's close
        // button does: the note is written first.
        connect(view, SIGNAL(closeRequested()), this, SLOT(close()));
    }
}

// A pending edit of the previous item is dropped here, so a caller that wants it written calls
// saveCachedUpdate() first. setReadOnly() also belongs before this call, as the flag is passed to
// the view here. Without a model, note and title stay empty.
void AICommentInspector::showFor(const QString &uid, int itemType, bool show)
{
    m_itemUID = uid;
    m_itemType = itemType;
    m_cachedComment.clear();
    m_hasCachedComment = false;
    QString title;
    m_storedComment.clear();
    if (m_model) {
        switch (itemType) {
        case 0:
            m_storedComment = m_model->getItemHTMLCommentForItemUID(uid);
            title = m_model->getItemNameForItemUID(uid);
            break;
        case 1:
            m_storedComment = m_model->getProjectCommentForProjectUID(uid);
            title = m_model->getProjectNameForProjectUID(uid, false);
            break;
        case 2:
            m_storedComment = m_model->getContextCommentForContextUID(uid);
            title = m_model->getContextNameForContextUID(uid);
            break;
        default:
            break;
        }
    }
    if (!show)
        return;
    loadView();
    if (QQuickItem *view = rootObject()) {
        view->setProperty("itemTitle", title);
        view->setProperty("itemIsReadOnly", m_readOnly);
        m_handler->loadComment(m_storedComment, uid, itemType);
    }
    setTitle(title.isEmpty() ? tr("Note") : title);
    showActive();
}

void AICommentInspector::showActive()
{
    show();
    requestActivate();
    if (QQuickItem *view = rootObject())
        QMetaObject::invokeMethod(view, "activateInputFocus");
}

void AICommentInspector::show()
{
    loadView();
    if (!m_placed) {
        // Where the user moves it afterwards is where it stays.
        m_placed = true;
        // A scale of 1.25 gives 625 x 775; int() cuts off a fraction.
        const double s = uiScaleFactor();
        resize(int(500 * s), int(620 * s));
        WindowPlacement::placeInside(this, m_placementAnchor);
    }
    QQuickView::show();
    raise();
}

// Text equal to the stored note is no edit and leaves a note from setCachedComment() pending;
// different text replaces that note. A read-only window takes nothing from the view.
void AICommentInspector::takeEditFromView()
{
    QQuickItem *view = rootObject();
    if (!view || m_readOnly)
        return;
    const QString shown = view->property("itemComment").toString();
    if (shown != m_storedComment)
        setCachedComment(shown);
}

void AICommentInspector::saveCachedUpdate()
{
    takeEditFromView();
    // Without a UID or a model a pending edit is kept for a later call, since the flag is cleared
    // only after this check.
    if (!m_hasCachedComment || m_itemUID.isEmpty() || !m_model)
        return;
    m_hasCachedComment = false;
    const QString note = m_cachedComment;
    bool written = false;
    switch (m_itemType) {
    case 0:
        // In the task's row while the shown list holds it: the list keeps
        // its selection, and the details stay on the task.
        written = m_model->setHTMLNoteForUID(m_itemUID, note);
        if (written)
            emit taskCommentUpdated(m_itemUID);
        break;
    case 1:
        written = m_model->setProjectCommentForProjectUID(m_itemUID, note);
        if (written)
            emit projectCommentUpdated(m_itemUID);
        break;
    case 2:
        written = m_model->setContextCommentForContextUID(m_itemUID, note);
        if (written)
            emit contextCommentUpdated(m_itemUID);
        break;
    default:
        break;
    }
    // The written note becomes the base of the next comparison, so saving again finds no change.
    // After a failed write the old base stays, and a loaded, editable view that still differs from
    // it is written again at the next save.
    if (written)
        m_storedComment = note;
    else
        qCWarning(lcUiPanels) << "the note of" << m_itemUID << "was not written";
}

// QWindow's hide() is not virtual: a call through a base class pointer runs Qt's version, which
// neither writes the note nor emits closeRequested().
void AICommentInspector::hide()
{
    saveCachedUpdate();
    QQuickView::hide();
    emit closeRequested(m_itemUID);
}

bool AICommentInspector::event(QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // The window's own close button: write the note first, and leave the
        // window to the owner, which deletes it a little later.
        saveCachedUpdate();
        QQuickView::hide();
        emit closeRequested(m_itemUID);
        // Ignoring the event stops Qt from going on with its own close; the window is already
        // hidden by now.
        event->ignore();
        return true;
    }
    return QQuickView::event(event);
}
