/*
 * Builds a fixed-width dialog with an icon, a title, a wrapped text and up to three buttons, and
 * runs it modally. Callers fill in texts and buttons through the setters and then call exec(),
 * which first offers the same content to XADialogScript and opens the dialog when no scripted
 * answer comes back. The widgets themselves hold the state: exec() reads texts and button
 * visibility back from them, so the setters have to run before it. The height follows the
 * informative text.
 */
#include "app/xamessagebox.h"

#include "core/xadialogscript.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWidthXamessagebox = 456;
// Width at which the informative text is measured for the dialog height. It is separate from the
// layout, so a change to the icon size or spacings below calls for a look at this value too.
constexpr int kLabelWidth = 330;

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAttribute(Qt::WA_MacShowFocusRect, false);
    return button;
}
}

// The placeholder texts stay visible until the setters replace them. Only the confirm button is
// offered from the start; the other two appear once they are given a label.
XAMessageBox::XAMessageBox(QWidget *parent)
    : QDialog(parent)
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(72, 72);
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/DialogAndEditorIcons/png/DialogIcon72px.png")));

    m_titleLabel = new QLabel(QStringLiteral("Title"), this);
    QFont titleFont(QStringLiteral("Open Sans SemiBold"), 12);
    // The heaviest weight the font class accepts; its scale ends at 99.
    titleFont.setWeight(QFont::Black);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setMargin(0);
    m_titleLabel->setIndent(0);

    m_informativeLabel = new QLabel(QStringLiteral("Informative Text"), this);
    m_informativeLabel->setFont(QFont(QStringLiteral("Open Sans SemiBold"), 11));
    // Wrapping makes the label's height depend on its width, which is what updateHeight()
    // measures.
    m_informativeLabel->setWordWrap(true);
    m_informativeLabel->setMargin(0);
    m_informativeLabel->setIndent(0);
    m_informativeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_informativeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_confirmButton = makeButton(QStringLiteral("B1"), this);
    m_infoButton = makeButton(QStringLiteral("B2"), this);
    m_cancelButton = makeButton(QStringLiteral("B3"), this);
    // Push buttons in a dialog are auto-default unless told otherwise. Switching it off here
    // leaves the confirm button as the one that Enter triggers.
    m_infoButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_infoButton->hide();
    m_cancelButton->hide();

    auto *iconColumn = new QVBoxLayout;
    iconColumn->addSpacing(16);
    iconColumn->addWidget(m_iconLabel);
    iconColumn->addStretch();

    auto *textColumn = new QVBoxLayout;
    textColumn->addSpacing(20);
    textColumn->addWidget(m_titleLabel);
    textColumn->addWidget(m_informativeLabel, 1);

    auto *topRow = new QHBoxLayout;
    topRow->addSpacing(22);
    topRow->addLayout(iconColumn);
    topRow->addSpacing(10);
    topRow->addLayout(textColumn, 1);
    topRow->addSpacing(20);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addSpacing(22);
    buttonRow->addWidget(m_infoButton);
    // The stretch keeps the info button at the left edge and pushes cancel and confirm to the
    // right.
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_confirmButton);
    buttonRow->addSpacing(20);

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(topRow);
    whole->addLayout(buttonRow);
    whole->addSpacing(12);
    // Clears the margins the style would add, so that the explicit spacings above set the insets.
    for (QLayout *layout : {static_cast<QLayout *>(iconColumn), static_cast<QLayout *>(textColumn),
                            static_cast<QLayout *>(topRow), static_cast<QLayout *>(buttonRow),
                            static_cast<QLayout *>(whole)})
        layout->setContentsMargins(0, 0, 0, 0);

    connect(m_confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_infoButton, &QPushButton::clicked, this, &XAMessageBox::infoButtonClicked);

    setWindowModality(Qt::WindowModal);
    setModal(true);
    setSizeGripEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(kWidthXamessagebox);
    updateHeight();
}

void XAMessageBox::setText(const QString &text)
{
    m_titleLabel->setText(text);
}

QString XAMessageBox::text() const
{
    return m_titleLabel->text();
}

// The height has to be recomputed after the text changes, or a longer text would be cut off by the
// fixed height.
void XAMessageBox::setInformativeText(const QString &text)
{
    m_informativeLabel->setText(text);
    m_informativeLabel->adjustSize();
    updateHeight();
}

QString XAMessageBox::informativeText() const
{
    return m_informativeLabel->text();
}

void XAMessageBox::setConfirmButton(const QString &label)
{
    m_confirmButton->setText(label);
    m_confirmButton->show();
}

void XAMessageBox::setInfoButton(const QString &label)
{
    m_infoButton->setText(label);
    m_infoButton->show();
}

void XAMessageBox::setCancelButton(const QString &label)
{
    m_cancelButton->setText(label);
    m_cancelButton->show();
}

// Returns a scripted result without showing anything, or else blocks in the normal dialog loop
// until a button or a close ends it.
int XAMessageBox::exec()
{
    XADialogScript::Question question;
    question.kind = XADialogScript::Kind::MessageBox;
    question.windowTitle = windowTitle();
    question.text = text();
    question.informativeText = informativeText();
    // isHidden() is used because isVisible() would be false for every button before the dialog is
    // shown. A hidden button is passed on as an empty label.
    question.okButton = m_confirmButton->isHidden() ? QString() : m_confirmButton->text();
    question.helpButton = m_infoButton->isHidden() ? QString() : m_infoButton->text();
    question.cancelButton = m_cancelButton->isHidden() ? QString() : m_cancelButton->text();
    if (const auto scripted = XADialogScript::answer(question)) {
        // Stores the result as well, so that result() agrees with the returned value as it does
        // after a real run.
        setResult(scripted->result);
        return scripted->result;
    }
    return QDialog::exec();
}

QSize XAMessageBox::sizeHint() const
{
    return QSize(kWidthXamessagebox, height());
}

void XAMessageBox::infoButtonClicked()
{
    // Uses 2 because accept() and reject() already take 1 and 0.
    done(2);
}

void XAMessageBox::updateHeight()
{
    // Adds 100 for everything around the text, with a floor of 148: a text 30 high gives 148, one
    // 80 high gives 180.
    const int labelHeight = m_informativeLabel->heightForWidth(kLabelWidth);
    setFixedHeight(std::max(148, labelHeight + 100));
}
