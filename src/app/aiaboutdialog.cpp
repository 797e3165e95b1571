/*
 * Sets up a fixed-size QML window and exposes two C++ objects to its scene. The handler has to be
 * set before createPropertiesView(), which publishes it to the root context and then loads the
 * QML. Showing and key presses go through the two event overrides.
 */
#include "app/aiaboutdialog.h"

#include "app/logging.h"
#include "app/qmlnames.h"
#include "app/windowkeys.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>

AIAboutDialog::AIAboutDialog(QWindow *parent)
    : QQuickView(parent)
{
    setObjectName(QStringLiteral("aboutWindow"));
}

void AIAboutDialog::setHandlerObject(QObject *handler)
{
    m_handler = handler;
}

QObject *AIAboutDialog::handlerObject() const
{
    return m_handler;
}

void AIAboutDialog::initPropertiesForQML()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QLatin1String(QmlNames::About::globalsHandler), xaGlobalsHandler());
    // The context takes the pointer as it is now; a later setHandlerObject() alone does not reach
    // the scene.
    context->setContextProperty(QLatin1String(QmlNames::About::handler), m_handler);
}

void AIAboutDialog::createPropertiesView()
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper helper;
    helper.setAppImportPath(engine());
    initPropertiesForQML();

    const double s = uiScaleFactor();
    // int() drops the fraction: at a scale of 1.5 the window is 750 by 427, not 427.5. Equal
    // minimum and maximum sizes keep the user from resizing it.
    const QSize size(int(500 * s), int(285 * s));
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);

    setSource(QUrl(helper.getPathFromQMLFolder(QStringLiteral("AIAboutDialog.qml"))));
    for (const QQmlError &error : errors())
        qCWarning(lcApp) << "AIAboutDialog:" << error.toString();

    setHeight(int(285 * s));
    setProperty("pixelScaleFactor", s);
    setTitle(tr("About"));
}

void AIAboutDialog::setVibrancy(QWindow *window)
{
    // The desktop's window manager draws the frame and title of every window
    // here; a plain appearance is what it gives already.
    Q_UNUSED(window)
}

void AIAboutDialog::showEvent(QShowEvent *event)
{
    setVibrancy(this);
    QQuickView::showEvent(event);
}

void AIAboutDialog::keyPressEvent(QKeyEvent *event)
{
    // Read before the base class handles the key, since that handling can move the focus.
    const bool delivered = activeFocusItem() != nullptr;
    QQuickView::keyPressEvent(event);
    if (WindowKeys::closesWindow(event, delivered))
        close();
}
