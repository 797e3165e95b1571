#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;

// The widget message box for the few questions asked outside the main QML
// scene. Its result is the dialog result: 1 confirm, 0 cancel, 2 info.
class XAMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit XAMessageBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setInformativeText(const QString &text);
    QString informativeText() const;
    void setConfirmButton(const QString &label);
    void setInfoButton(const QString &label);
    void setCancelButton(const QString &label);

    int exec() override;
    QSize sizeHint() const override;

public slots:
    void infoButtonClicked();

private:
    void updateHeight();

    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_informativeLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_infoButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
