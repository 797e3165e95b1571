#pragma once

#include "core/xadialogscript.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class QEventLoop;
class QQmlEngine;

// Services every QML host uses: import paths, resource URLs of QML files,
// the shared-files folder and closing the task view's pickers; and the modal
// questions asked inside the main QML scene. A caller creates one helper per
// question, asks, and reads the entered values from the same helper.
class XAQMLHelper : public QObject
{
    Q_OBJECT
public:
    explicit XAQMLHelper(QObject *parent = nullptr);

    void setAppImportPath(QQmlEngine *engine) const;
    QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor = true) const;
    QString getSharedFilesFolder() const;
    void hideAllPicker() const;
    bool settingsViewIsVisible() const;

    // The task view's My Day commands.
    void toggleMyDayView() const;
    void showMyDayView() const;
    void hideMyDayView() const;
    bool myDayViewIsVisible() const;

    // Dialog result: 0 cancel (also Escape, or nothing shown), 1 confirm, 2 info.
    int execDialogForApplication(const QString &windowTitle, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &helpButton,
                                 const QString &cancelButton, const QString &okButton);
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel);
    int execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText);
    int execInputForApplication(const QString &windowTitle, const QString &text, const QString &informativeText,
                                const QString &detailedText, const QString &helpButton,
                                const QString &cancelButton, const QString &okButton, const QString &value);
    int execRatingInputForApplication(const QString &windowTitle, const QString &text,
                                      const QString &informativeTextForLocalReview,
                                      const QString &informativeTextForAppStoreReview, const QString &replyText,
                                      const QString &detailedText, const QString &helpButton,
                                      const QString &cancelButton, const QString &okButton,
                                      const QString &reviewText, int initialRating);

    QString inputGetLastValue() const;
    QString ratingInputGetLastRatingValue() const;
    QString ratingInputGetLastReviewValue() const;
    QString ratingInputGetLastReplyValue() const;
    bool ratingInputGetLastRateOnAppStoreValue() const;

public slots:
    void dialogInfoButtonClicked();
    void dialogCancelButtonClicked();
    void dialogConfirmButtonClicked();
    void inputInfoButtonClicked();
    void inputCancelButtonClicked();
    void inputConfirmButtonClicked();
    void ratingInputInfoButtonClicked();
    void ratingInputCancelButtonClicked();
    void ratingInputConfirmButtonClicked();

private:
    using Kind = XADialogScript::Kind;

    int runDialog(const XADialogScript::Question &question, const char *prepFunction, const QVariantList &prepArgs,
                  const char *showFunction, const QVariantList &showArgs);
    void answer(Kind kind, int code);
    QVariant lastValue(const char *function) const;

    QEventLoop *m_loop = nullptr;
    int m_result = 0;
    // Set when the last question was answered by the test script.
    bool m_scripted = false;
    XADialogScript::Answer m_scriptedAnswer;
};
