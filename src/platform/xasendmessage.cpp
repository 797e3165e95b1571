/*
 * Collects the parts of a mail, encodes them as a "mailto:" URL and opens it through the
 * process-wide UrlOpener. The setters can be called in any order, since mailtoURL reads the
 * members only when asked. The HTML body is stored but does not enter the URL.
 */
#include "platform/xasendmessage.h"

#include "core/urlopener.h"
#include "platform/logging.h"

#include <QUrl>

XASendMessage::XASendMessage(QObject *parent)
    : QObject(parent)
{
}

void XASendMessage::addRecipient(const QString &address)
{
    if (!m_recipients.contains(address, Qt::CaseInsensitive))
        m_recipients.append(address);
}

void XASendMessage::setRecipients(const QStringList &addresses)
{
    // Adds to the recipients already present and does not replace them; duplicates are dropped by
    // addRecipient.
    for (const QString &address : addresses)
        addRecipient(address);
}

QStringList XASendMessage::recipients() const
{
    return m_recipients;
}

void XASendMessage::addSubject(const QString &subject)
{
    m_subject = subject;
}

QString XASendMessage::subject() const
{
    return m_subject;
}

void XASendMessage::addTextBody(const QString &body)
{
    m_textBody = body;
}

void XASendMessage::addHTMLBody(const QString &body)
{
    m_htmlBody = body;
}

QString XASendMessage::textBody() const
{
    return m_textBody;
}

QString XASendMessage::hTMLBody() const
{
    return m_htmlBody;
}

void XASendMessage::addAttachment(const QString &path)
{
    if (!m_attachments.contains(path, Qt::CaseSensitive))
        m_attachments.append(path);
}

void XASendMessage::addAttachments(const QStringList &paths)
{
    for (const QString &path : paths)
        addAttachment(path);
}

QStringList XASendMessage::attachments() const
{
    return m_attachments;
}

QByteArray XASendMessage::mailtoURL() const
{
    // Everything but letters, digits and "-._~" is written as %XX.
    QByteArray url("mailto:");
    for (int i = 0; i < m_recipients.size(); ++i) {
        if (i > 0)
            url += ',';
        url += m_recipients.at(i).toUtf8();
    }
    // The subject is written even when empty, so that the parts after it can all begin with "&".
    // Recipients a and b with the subject "Hi there" and no body give
    // "mailto:a,b?subject=Hi%20there".
    url += "?subject=" + QUrl::toPercentEncoding(m_subject);
    if (!m_textBody.isEmpty())
        url += "&body=" + QUrl::toPercentEncoding(m_textBody);
    for (const QString &path : m_attachments)
        url += "&attachment=\"\"" + QUrl::toPercentEncoding(path) + "\"\"";
    return url;
}

bool XASendMessage::sendMessage()
{
    // Tolerant parsing is needed because the attachment parts contain raw quotes, which strict
    // parsing rejects.
    const QUrl url = QUrl::fromEncoded(mailtoURL(), QUrl::TolerantMode);
    const bool opened = UrlOpener::instance()->openUrl(url);
    if (!opened)
        qCWarning(lcPlatform) << "No mail handler took the message" << m_subject;
    return opened;
}
