/*
 * Shows a dialog that offers report templates and hands the chosen template's text, with a target
 * folder, to whoever listens to exportWithTemplateRequested; it writes no report itself. The
 * constructor leaves the list empty, so the owner calls setTemplateFolder, if needed, and then
 * loadTemplatesWithStyle. Loading parses the index file into entries and stores each template's
 * file name in its list item, where exportList finds it again. A user's own file takes the shorter
 * way through chooseUDT. Both ways check the template first, then create the folder, emit the
 * signal and close the dialog.
 */
#include "ui/tasklist/xaexportmanager.h"

#include "app/xamessagebox.h"
#include "app/xauihelper.h"
#include "core/filechooser.h"
#include "core/urlopener.h"
#include "data/xadbhelper.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Style 1 is the plain list; setStyle turns every other value into 0, the icon grid.
constexpr int kListStyle = 1;
// Height in pixels added below the 168 pixel preview for the title, which makes a grid item 196
// pixels tall.
constexpr int kTitleLine = 28;
const char *const kIndexFile = "Templates.plist";

// The list uses the larger 12 point font; the icon grid uses 10 point, as the titles there have to
// fit under a preview 147 pixels wide.
QFont itemFont(int style)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(QFont::Normal);
    font.setPointSize(style == kListStyle ? 12 : 10);
    return font;
}

} // namespace

XAExportManager::XAExportManager(QWidget *parent)
    : QDialog(parent)
{
    // One dialog per request; it goes when it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *title = new QLabel(tr("Create Report"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; padding-left: 8px;"));
    m_listModeLabel = new QLabel;
    m_listModeLabel->setObjectName(QStringLiteral("viewModeLabel1"));
    m_listModeLabel->setPixmap(QPixmap(QStringLiteral(":/Elements/png/ToolbarListModeButton20px.png")));
    m_iconModeLabel = new QLabel;
    m_iconModeLabel->setObjectName(QStringLiteral("viewModeLabel2"));
    m_iconModeLabel->setPixmap(QPixmap(QStringLiteral(":/Elements/png/ToolbarIconModeButton20px.png")));

    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(title);
    header->addStretch(100);
    header->addSpacing(6);
    header->addWidget(m_listModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);
    header->addWidget(m_iconModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);

    m_list = new QListWidget;
    auto *headerColumn = new QVBoxLayout;
    headerColumn->addSpacing(12);
    headerColumn->addLayout(header);
    headerColumn->addSpacing(4);
    headerColumn->addWidget(m_list, 100);
    headerColumn->addSpacing(8);
    // Needs m_list, which setStyle configures directly, so it cannot move above the creation of
    // the list. It sets up the view but loads no templates.
    setStyle(0);

    auto *pathLabel = new QLabel(tr("Report Path:"));
    pathLabel->setFixedWidth(80);
    pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pathField = new QLineEdit;
    // The field is for display: the user changes the path through selectExportPath, so the text is
    // either the default location or a chosen directory.
    m_pathField->setEnabled(false);
    // The path is shown with the platform's separators. Methods that touch the file system turn it
    // back with fromNativeSeparators first.
    m_pathField->setText(QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    auto *pathRow = new QHBoxLayout;
    pathRow->addSpacing(12);
    pathRow->addWidget(pathLabel);
    pathRow->addSpacing(12);
    pathRow->addWidget(m_pathField);
    auto *revealButton = new QPushButton(tr("Reveal"));
    auto *selectButton = new QPushButton(tr("Select..."));
    auto *pathButtons = new QHBoxLayout;
    pathButtons->addStretch();
    pathButtons->addWidget(revealButton);
    pathButtons->addWidget(selectButton);
    auto *pathColumn = new QVBoxLayout;
    pathColumn->setContentsMargins(8, 8, 8, 8);
    pathColumn->addLayout(pathRow);
    pathColumn->addLayout(pathButtons);
    auto *pathBox = new QGroupBox;
    pathBox->setLayout(pathColumn);
    auto *pathBoxRow = new QHBoxLayout;
    pathBoxRow->addSpacing(12);
    pathBoxRow->addWidget(pathBox);
    pathBoxRow->addSpacing(12);

    auto *udtButton = new QPushButton(tr("User Defined Template..."));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    m_createButton = new QPushButton(tr("Create Report"));
    // Enter starts the report, unless another button that can act as default has the focus.
    m_createButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(20);
    buttons->addWidget(udtButton);
    buttons->addStretch(100);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_createButton);
    buttons->addSpacing(20);

    // The widgets above were created without a parent. Adding their layouts to this one, which
    // belongs to the dialog, makes the dialog their parent and so their owner.
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(headerColumn);
    main->addLayout(pathBoxRow);
    main->addSpacing(12);
    main->addLayout(buttons);
    main->addSpacing(12);

    connect(revealButton, &QPushButton::clicked, this, &XAExportManager::revealExportPath);
    connect(selectButton, &QPushButton::clicked, this, &XAExportManager::selectExportPath);
    connect(udtButton, &QPushButton::clicked, this, &XAExportManager::chooseUDT);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_createButton, &QPushButton::clicked, this, &XAExportManager::exportList);

    setFixedSize(656, 600);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Report Manager"));
}

QListWidget *XAExportManager::templateList() const
{
    return m_list;
}

QString XAExportManager::exportPath() const
{
    return m_pathField->text();
}

// Takes effect at the next load or export; a list that is already filled is not refreshed. An
// empty folder means the export template folder that XADBHelper knows.
void XAExportManager::setTemplateFolder(const QString &folder)
{
    m_templateFolder = folder;
}

int XAExportManager::style() const
{
    return m_style;
}

// Switches the look of the list but leaves its items alone. Their fonts, icons and size hints
// depend on the style too, so loadTemplatesWithStyle has to follow for items already loaded.
void XAExportManager::setStyle(int style)
{
    m_style = style == kListStyle ? kListStyle : 0;
    if (m_style == kListStyle) {
        m_list->setViewMode(QListView::ListMode);
        m_list->setFlow(QListView::TopToBottom);
        m_list->setWrapping(false);
        m_list->setUniformItemSizes(true);
        m_list->setSelectionRectVisible(true);
        m_list->setIconSize(QSize(14, 16));
        m_list->setMovement(QListView::Static);
        // The cell width is taken from the list's width at this moment, so it is not adjusted
        // until the next call. At a width of 650 the cells are 630 by 42.
        m_list->setGridSize(QSize(m_list->width() - 20, 42));
        m_list->setContentsMargins(10, 2, 10, 2);
    } else {
        m_list->setViewMode(QListView::IconMode);
        m_list->setFlow(QListView::LeftToRight);
        m_list->setWrapping(true);
        m_list->setUniformItemSizes(true);
        m_list->setSelectionRectVisible(true);
        m_list->setIconSize(QSize(147, 168));
        // Icon mode lets items be dragged around by default; Static keeps them in their places.
        m_list->setMovement(QListView::Static);
        // An empty size turns off the grid that list mode set. Without this the 42 pixel rows
        // would stay in force and the 196 pixel size hints of the icon items would not count.
        m_list->setGridSize(QSize());
        m_list->setSpacing(10);
        m_list->setContentsMargins(10, 10, 0, 10);
    }
    m_list->setFocusPolicy(Qt::NoFocus);
    // Comes after m_style is stored, because the item padding is chosen by it.
    applyStyleSheet();
}

void XAExportManager::applyStyleSheet()
{
    // Each variant keeps a transparent border of 2 pixels, as wide as the orange one of a selected
    // item, so an item does not shift when it is selected. The selected rule is more specific and
    // still wins, although this text is appended after it.
    const QString itemBox = m_style == kListStyle
                                ? QStringLiteral("QListWidget::item { padding-top: 7px; padding-bottom: 0px; "
                                                 "padding-right: 6px; padding-left: 6px; margin-left: 2px; "
                                                 "margin-right: 2px; border: 2px solid transparent; }")
                                : QStringLiteral("QListWidget::item { padding-top: 2px; padding-bottom: 6px; "
                                                 "padding-right: 6px; padding-left: 6px; margin-left: 2px; "
                                                 "margin-bottom: 20px; border: 2px solid transparent; }");
    m_list->setStyleSheet(
        QStringLiteral("QListWidget { border-style: none; background: qlineargradient(x1: 0, "
                       "y1: 0, x2: 0, y2: 1, stop: 0 #3c3c3c, stop: 1 #2b2b2b); }\n"
                       "QListWidget { border-top: 1px solid #1a1a1a; border-bottom: 1px solid "
                       "#1a1a1a; }\n"
                       "QListWidget { show-decoration-selected: 0; alternate-background-color: "
                       "yellow; }\n"
                       "QListWidget::item { background: transparent; color: white; }\n"
                       "QListWidget::item:selected { border: 2px solid #f89320; background: "
                       "transparent; }\n")
        + itemBox);
}

// Reads a property list whose root holds arrays of dictionaries, one dictionary per template. Text
// that is empty, not well formed or of another format gives an empty list and no error, so the
// caller just shows no templates.
QList<XAExportManager::TemplateEntry> XAExportManager::parseTemplateIndex(const QString &text)
{
    QList<TemplateEntry> entries;
    if (text.isEmpty())
        return entries;
    QDomDocument document;
    if (!document.setContent(text))
        return entries;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("plist"))
        return entries;
    // A missing version attribute is accepted; one that is present must be exactly "1.0", so "1.1"
    // yields no entries.
    if (root.hasAttribute(QStringLiteral("version"))
        && root.attribute(QStringLiteral("version")) != QLatin1String("1.0"))
        return entries;

    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict"))) {
            TemplateEntry entry;
            // Walks the dictionary by pairs. A key element "title" followed by a string element
            // "Weekly" sets the title to Weekly, and the walk goes on after the string. The tag of
            // the value is not checked, its text is taken as it is. Unknown keys are consumed with
            // their value, and a repeated key overwrites the earlier one.
            QDomNode node = dict.firstChild();
            while (!node.isNull()) {
                const QDomNode value = node.nextSibling();
                // A key pairs with the element right after it; anything else
                // in between breaks the pair.
                if (!node.isElement() || node.toElement().tagName() != QLatin1String("key")
                    || value.isNull() || !value.isElement()) {
                    // Moves on by a single node, so a key that follows a stray node still gets its
                    // chance to form a pair.
                    node = node.nextSibling();
                    continue;
                }
                const QString field = node.toElement().text();
                const QString content = value.toElement().text();
                if (field == QLatin1String("uid"))
                    entry.uid = content;
                else if (field == QLatin1String("title"))
                    entry.title = content;
                else if (field == QLatin1String("comment"))
                    entry.comment = content;
                else if (field == QLatin1String("image"))
                    entry.image = content;
                else if (field == QLatin1String("template"))
                    entry.templateFile = content;
                // Skips the value along with its key; otherwise the value would be examined as a
                // possible key.
                node = value.nextSibling();
            }
            // The file name is what exportList works with, so an entry without one could be
            // selected but not exported. Other missing fields just stay empty.
            if (!entry.templateFile.isEmpty())
                entries.append(entry);
        }
    }
    return entries;
}

// Builds the path without testing that the file exists; a missing file shows up later as empty
// text or as a preview without an image.
QString XAExportManager::templatePath(const QString &name) const
{
    if (m_templateFolder.isEmpty())
        return XADBHelper::getPathFromExportTemplateFolder(name);
    return QDir(m_templateFolder).filePath(name);
}

// Gives the text of the index as well as of the templates, so both come from the same folder.
QString XAExportManager::templateText(const QString &name) const
{
    if (m_templateFolder.isEmpty())
        return XADBHelper::getFileFromExportTemplateFolder(name);
    return XADBHelper::getFileFromPath(templatePath(name));
}

// Rebuilds the list from the index file, which is read anew on each call. A negative style means
// the current one. The argument shapes the items but does not change m_style or the view, so a
// caller that switches the look calls setStyle with the same value first, as mousePressEvent does.
void XAExportManager::loadTemplatesWithStyle(int style)
{
    if (style < 0)
        style = m_style;
    const QFont font = itemFont(style);
    // In the icon grid the title stands below the preview, which fills the
    // icon box: the item is one line taller than the icon.
    const QSize sizeHint = style == kListStyle ? QSize(28, 32) : QSize(147, 168 + kTitleLine);

    // Deletes the old items and with them the selection, so after a reload the first template is
    // current again.
    m_list->clear();
    const QList<TemplateEntry> entries =
        parseTemplateIndex(templateText(QString::fromLatin1(kIndexFile)));
    for (const TemplateEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.title);
        item->setFont(font);
        item->setForeground(Qt::white);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(sizeHint);
        // Links the visible title to the template's file name; exportList reads it back from the
        // same role.
        item->setData(Qt::UserRole, entry.templateFile);
        if (style == kListStyle) {
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            item->setTextAlignment(Qt::AlignHCenter);
            // Only the icon grid pays for composing previews; list items get no icon.
            item->setIcon(QIcon(XAUIHelper::composeImageWithReflection(templatePath(entry.image))));
        }
        // The list takes ownership of the item, and the next clear() deletes it.
        m_list->addItem(item);
    }
    // Selecting the first row lets Create Report work at once. With an empty list there is no
    // current item, and exportList answers with a message.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

// Blocks until the message is closed. The failing callers then return without closing the dialog,
// so the user can correct the choice and try again.
void XAExportManager::showMessage(const QString &text, const QString &informativeText)
{
    XAMessageBox box(this);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setConfirmButton(tr("Close"));
    (void)box.exec();
}

bool XAExportManager::ensureExportFolder()
{
    // The dialog promises the folder "will be automatically created".
    const QString folder = QDir::fromNativeSeparators(m_pathField->text());
    // mkpath creates missing parent folders too and also succeeds when the folder is already
    // there, so a repeated export to the same place passes.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return true;
    showMessage(tr("Report Folder cannot be created"),
                tr("The currently selected folder to save your reports cannot be created. Please "
                   "select another folder."));
    return false;
}

void XAExportManager::selectExportPath()
{
    const QString chosen = FileChooser::current()->existingDirectory(this, tr("Open Directory"),
                                                                     m_pathField->text());
    // An empty result leaves the previous path in place.
    if (!chosen.isEmpty())
        m_pathField->setText(QDir::toNativeSeparators(chosen));
}

void XAExportManager::revealExportPath()
{
    // Only shows the folder and never creates it. A path that exists but is a plain file is
    // treated like a missing folder.
    const QString folder = QDir::fromNativeSeparators(m_pathField->text());
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        (void)UrlOpener::instance()->openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    showMessage(tr("Report Folder does not exist"),
                tr("The currently selected folder to save your reports does not exist. It will be "
                   "automatically created when you create a report."));
}

// Checks go from cheap to lasting: a selected template, its text, then the folder. The folder
// comes last because creating it changes the disk, which should not happen for a template that
// cannot be used.
void XAExportManager::exportList()
{
    QListWidgetItem *current = m_list->currentItem();
    const QString name = current ? current->data(Qt::UserRole).toString() : QString();
    if (name.isEmpty()) {
        showMessage(tr("Report Template does not exist"),
                    tr("The currently selected Report Template does not exist. Please check your "
                       "installation."));
        return;
    }
    const QString html = templateText(name);
    // A template file that exists but is empty ends here as well, since just the text is looked
    // at.
    if (html.isEmpty()) {
        showMessage(tr("Report Template file not found"),
                    tr("The currently selected Report Template file cannot be found. Please check "
                       "your installation."));
        return;
    }
    if (!ensureExportFolder())
        return;
    // Emitted before accept(), because closing also leads to the deletion of the dialog. The path
    // goes out as displayed, with native separators, so a receiver may have to convert it.
    emit exportWithTemplateRequested(html, m_pathField->text());
    accept();
}

void XAExportManager::chooseUDT()
{
    const QString path = FileChooser::current()->openFileName(
        this, tr("Choose User Defined Template"), m_pathField->text(), QString());
    if (path.isEmpty())
        return;
    // A template is text of a sensible size: anything else is refused
    // before it is read.
    QString html;
    // A file above the limit leaves html empty. Too large, unreadable, empty and binary files thus
    // all end at the same isEmpty check and the same message.
    if (QFileInfo(path).size() <= kMaxUserTemplateBytes)
        html = XADBHelper::getFileFromPath(path);
    // Plain text holds no NUL character, so one of them is enough to treat the file as binary and
    // drop its text.
    if (html.contains(QChar(0)))
        html.clear();
    if (html.isEmpty()) {
        showMessage(tr("User defined file does not contain template"),
                    tr("The currently selected Report Template file cannot be used. Please check "
                       "the selected template file."));
        return;
    }
    // Same order as in exportList: the folder is created only after the template has been
    // accepted.
    if (!ensureExportFolder())
        return;
    emit exportWithTemplateRequested(html, m_pathField->text());
    accept();
}

// The two mode labels act as buttons. A QLabel with a plain pixmap ignores mouse presses, so they
// travel up to the dialog, with the position in the dialog's coordinates.
void XAExportManager::mousePressEvent(QMouseEvent *event)
{
    const auto hits = [this, event](QLabel *label) {
        // Maps the label's corner to the dialog so both sides use the same coordinates. A label of
        // 20 by 20 at (600, 12) covers x 600 to 619 and y 12 to 31, so a press at (610, 20) hits
        // it.
        return QRect(label->mapTo(this, QPoint(0, 0)), label->size()).contains(event->pos());
    };
    int style = -1;
    if (hits(m_listModeLabel))
        style = kListStyle;
    else if (hits(m_iconModeLabel))
        style = 0;
    // A press outside both labels keeps the normal dialog handling.
    if (style < 0) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The view is switched first and the items are rebuilt after it, so that fonts, icons and size
    // hints match the new mode. This happens even if the mode was already active, which also
    // resets the selection to the first template.
    setStyle(style);
    loadTemplatesWithStyle(style);
    event->accept();
}
