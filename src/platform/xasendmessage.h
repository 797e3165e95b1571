#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// A plain mail handed to the desktop's mail handler as a "mailto:" URL:
// recipients, subject and a plain-text body. Made as a local object, filled,
// sent and dropped; the opened URL does not depend on it afterwards.
class XASendMessage : public QObject
{
    Q_OBJECT
public:
    explicit XASendMessage(QObject *parent = nullptr);

    // Kept once, compared ignoring case.
    void addRecipient(const QString &address);
    void setRecipients(const QStringList &addresses);
    QStringList recipients() const;

    void addSubject(const QString &subject);
    QString subject() const;
    void addTextBody(const QString &body);
    // Kept only: the URL carries the plain body.
    void addHTMLBody(const QString &body);
    QString textBody() const;
    QString hTMLBody() const;

    // Kept once, compared case-sensitively.
    void addAttachment(const QString &path);
    void addAttachments(const QStringList &paths);
    QStringList attachments() const;

    // The "mailto:" URL's bytes: recipients as they are, subject and body
    // percent-encoded from their UTF-8 bytes.
    QByteArray mailtoURL() const;
    // Opens the URL through the desktop's opener; true when it took it.
    bool sendMessage();

private:
    QStringList m_recipients;
    QString m_subject;
    QString m_textBody;
    QString m_htmlBody;
    QStringList m_attachments;
};
