#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;

// The "Report Manager": the user picks one of the shipped HTML report
// templates (or a template file of their own) and a folder, and the dialog
// hands the template's text and the folder to the task list, whose report
// writer fills it with the shown list. The dialog deletes itself when it
// closes.
class XAExportManager : public QDialog
{
    Q_OBJECT
public:
    // One entry of the template index "Templates.plist".
    struct TemplateEntry
    {
        QString uid;
        QString title;
        QString comment;
        QString image;
        QString templateFile;
    };

    // A user-defined template larger than this is refused.
    static constexpr qint64 kMaxUserTemplateBytes = 10 * 1024 * 1024;

    explicit XAExportManager(QWidget *parent = nullptr);

    // The entries of an index, in document order; none for an index that is
    // empty, not well-formed, not a property list or of another version.
    // Entries that name no template file are left out.
    static QList<TemplateEntry> parseTemplateIndex(const QString &text);

    // 0 icon grid, 1 list; -1 before the first call.
    void setStyle(int style);
    int style() const;
    // Refills the list for the style (-1: the current one); the first
    // template becomes current.
    void loadTemplatesWithStyle(int style);

    // Where the index, templates and previews are read; the empty text (the
    // default) is the export folder of the interface language.
    void setTemplateFolder(const QString &folder);
    QString exportPath() const;

    QListWidget *templateList() const;

public slots:
    void selectExportPath();
    void revealExportPath();
    void chooseUDT();
    void exportList();

signals:
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString templateText(const QString &name) const;
    QString templatePath(const QString &name) const;
    void showMessage(const QString &text, const QString &informativeText);
    // Creates the report folder; false (after telling the user) when it
    // cannot be made.
    bool ensureExportFolder();
    void applyStyleSheet();

    QListWidget *m_list = nullptr;
    QLineEdit *m_pathField = nullptr;
    QLabel *m_listModeLabel = nullptr;
    QLabel *m_iconModeLabel = nullptr;
    QPushButton *m_createButton = nullptr;
    QString m_templateFolder;
    int m_style = -1;
};
