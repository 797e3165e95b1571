/*
 * Hosts the preferences scene in a QQuickView and tracks both the marked section button and the
 * panel shown. Both handlers are set first; createPropertiesView then publishes them to QML, loads
 * the scene and connects its click signal. A click arrives in toolbarItemTriggered and is mapped
 * through kSections to a slot that shows the panel, while selectSection also moves the mark. The
 * scene's functions are called by name, so a mismatch with the QML shows up only at run time.
 */
#include "app/modernsettingsdialog.h"

#include "app/logging.h"
#include "app/qmlnames.h"
#include "app/windowkeys.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

// Links a section's name to its bar button and the slot a click runs. The first row has to stay
// "GENERAL": the constructor marks its button, and createPropertiesView opens that section by
// name.
struct Section
{
    const char *name;
    const char *identifier;
    // Null for a section without a button; toolbarItemTriggered tests this before calling through
    // the pointer.
    void (ModernSettingsDialog::*slot)();
};

// The section bar's buttons in their order; "SECURITY" has no button.
const Section kSections[] = {
    {"GENERAL", "QtMacTBIdentifierGenericButton", &ModernSettingsDialog::toolbarDialogSelectedGeneric},
    {"LIBRARY", "QtMacTBIdentifierDisplayButton", &ModernSettingsDialog::toolbarDialogSelectedDisplay},
    {"TASKLIST", "QtMacTBIdentifierStyleButton", &ModernSettingsDialog::toolbarDialogSelectedStyle},
    {"INTEGRATION", "QtMacTBIdentifierIntegrationButton", &ModernSettingsDialog::toolbarDialogSelectedIntegration},
    {"REVIEW", "QtMacTBIdentifierReviewButton", &ModernSettingsDialog::toolbarDialogSelectedReview},
    {"STORAGE", "QtMacTBIdentifierStorageButton", &ModernSettingsDialog::toolbarDialogSelectedStorage},
    {"NETWORK", "QtMacTBIdentifierNetworkButton", &ModernSettingsDialog::toolbarDialogSelectedNetwork},
    {"SECURITY", "QtMacTBIdentifierSecurityButton", nullptr},
};

} // namespace

ModernSettingsDialog::ModernSettingsDialog(QWindow *parent)
    : QQuickView(parent)
    , m_selectedItem(QLatin1String(kSections[0].identifier))
{
    setObjectName(QStringLiteral("preferencesWindow"));
}

// Keeps the bare pointer without owning it; the scene sees it once initPropertiesForQML has put it
// into the context.
void ModernSettingsDialog::setHandler(QObject *handler)
{
    m_handler = handler;
}

void ModernSettingsDialog::setPreferencesHandler(QObject *preferences)
{
    m_preferences = preferences;
}

// Has to run before setSource, because the scene's bindings look these names up while it loads.
void ModernSettingsDialog::initPropertiesForQML()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QLatin1String(QmlNames::Preferences::globalsHandler),
                                QVariant::fromValue<QObject *>(xaGlobalsHandler()));
    context->setContextProperty(QLatin1String(QmlNames::Preferences::handler), QVariant::fromValue(m_handler));
    context->setContextProperty(QLatin1String(QmlNames::Preferences::preferencesHandler),
                                QVariant::fromValue(m_preferences));
    // A plain number, so a later change of the scale factor reaches the scene only when this
    // method runs again.
    context->setContextProperty(QLatin1String(QmlNames::Preferences::pixelScaleFactor), uiScaleFactor());
}

void ModernSettingsDialog::createPropertiesView()
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper helper;
    helper.setAppImportPath(engine());
    initPropertiesForQML();

    const double s = uiScaleFactor();
    // Sizes are given for scale 1. At 1.5 the window opens at 960 x 720, and int() cuts the
    // minimum height of 427.5 to 427.
    resize(int(640 * s), int(480 * s));
    setMinimumWidth(int(500 * s));
    setMaximumWidth(int(780 * s));
    setMinimumHeight(int(285 * s));
    setMaximumHeight(int(680 * s));

    setSource(m_sceneUrl.isValid() ? m_sceneUrl
                                   : QUrl(helper.getPathFromQMLFolder(QStringLiteral("AIModernSettingsDialog.qml"))));
    if (!errors().isEmpty())
        qCWarning(lcApp) << "ModernSettingsDialog:" << errors().constFirst().toString();
    if (QQuickItem *root = rootObject()) {
        const QMetaObject *meta = root->metaObject();
        // Looked up at run time because the signal is declared in QML. A scene without it gives -1
        // and still loads, but its clicks go unanswered.
        const int signal = meta->indexOfSignal(QmlNames::Preferences::toolbarItemTriggered);
        // The slot is found by its normalized signature, without const and reference, so renaming
        // it or changing its argument means changing this string too.
        const int slot = metaObject()->indexOfSlot("toolbarItemTriggered(QString)");
        if (signal >= 0)
            connect(root, meta->method(signal), this, metaObject()->method(slot));
        markToolbarItem(m_selectedItem);
    }

    setCurrentSection(QStringLiteral("GENERAL"));
    setTitle(tr("Preferences"));
}

QString ModernSettingsDialog::toolbarIdentifierForSection(const QString &section)
{
    for (const Section &entry : kSections) {
        if (section == QLatin1String(entry.name))
            return QLatin1String(entry.identifier);
    }
    return QString();
}

// A name missing from kSections leaves the mark where it was but is still passed on to the scene.
void ModernSettingsDialog::selectSection(const QString &section)
{
    const QString identifier = toolbarIdentifierForSection(section);
    if (!identifier.isEmpty())
        markToolbarItem(identifier);
    setCurrentSection(section);
}

void ModernSettingsDialog::setCurrentSection(const QString &section)
{
    QQuickItem *root = rootObject();
    if (!root) {
        qCWarning(lcApp) << "ModernSettingsDialog: no scene to show" << section << "in";
        return;
    }
    // Untyped parameters of a QML function are QVariants, and invokeMethod matches argument types
    // by name, so the string is passed as a QVariant.
    QMetaObject::invokeMethod(root, QmlNames::Preferences::preselectSection, Q_ARG(QVariant, section));
}

void ModernSettingsDialog::markToolbarItem(const QString &identifier)
{
    // Stored even without a scene, so that createPropertiesView can mark the button once the scene
    // is loaded.
    m_selectedItem = identifier;
    if (QQuickItem *root = rootObject())
        QMetaObject::invokeMethod(root, QmlNames::Preferences::markToolbarItem, Q_ARG(QVariant, identifier));
}

void ModernSettingsDialog::toolbarItemTriggered(const QString &identifier)
{
    // The clicked button is marked already, by the bar itself.
    m_selectedItem = identifier;
    for (const Section &entry : kSections) {
        // "QtMacTBIdentifierStyleButton", for example, runs toolbarDialogSelectedStyle and so
        // shows "TASKLIST". An identifier that matches no slot changes only the stored mark.
        if (entry.slot && identifier == QLatin1String(entry.identifier)) {
            (this->*entry.slot)();
            return;
        }
    }
}

// These slots show a panel without moving the mark; a caller that needs both uses selectSection.
void ModernSettingsDialog::toolbarDialogSelectedGeneric() { setCurrentSection(QStringLiteral("GENERAL")); }
void ModernSettingsDialog::toolbarDialogSelectedDisplay() { setCurrentSection(QStringLiteral("LIBRARY")); }
void ModernSettingsDialog::toolbarDialogSelectedStyle() { setCurrentSection(QStringLiteral("TASKLIST")); }
void ModernSettingsDialog::toolbarDialogSelectedIntegration() { setCurrentSection(QStringLiteral("INTEGRATION")); }
void ModernSettingsDialog::toolbarDialogSelectedReview() { setCurrentSection(QStringLiteral("REVIEW")); }
void ModernSettingsDialog::toolbarDialogSelectedStorage() { setCurrentSection(QStringLiteral("STORAGE")); }
void ModernSettingsDialog::toolbarDialogSelectedNetwork() { setCurrentSection(QStringLiteral("NETWORK")); }

void ModernSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // Read before the base class handles the key, since the scene may move or drop the focus while
    // handling it.
    const bool delivered = activeFocusItem() != nullptr;
    QQuickView::keyPressEvent(event);
    if (WindowKeys::closesWindow(event, delivered))
        close();
}
