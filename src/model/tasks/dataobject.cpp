/*
 * Keeps the values of one attachment behind Qt properties and derives a preview hint from the
 * link. Setters of stored values go through assignDataobject, so bindings are not woken by a value
 * that stays the same. The hint has no member: it is worked out from m_url at each read, and
 * setURLAllowsPreview serves to announce it.
 */
#include "model/tasks/dataobject.h"

#include <QStringList>

namespace {

// Stores the value and reports whether it changed, so a setter emits only
// for a real change.
bool assignDataobject(QString &member, const QString &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

DataObject::DataObject(QObject *parent)
    : QObject(parent)
{
}

// The colour is not among the parameters and stays empty until setColor is called.
DataObject::DataObject(const QString &name, const QString &url, const QString &iconpath,
                       const QString &uid, const QString &att_type, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_url(url)
    , m_iconpath(iconpath)
    , m_uid(uid)
    , m_att_type(att_type)
{
}

// For example, "photo.png" gives "2", while "photo.PNG" and "notes.txt" give "0". Texts under four
// characters are settled before any parsing.
QString DataObject::previewHintForURL(const QString &url)
{
    if (url.length() < 4)
        return QStringLiteral("0");
    // The scheme is tested first, so a web page whose address ends in
    // ".png" is previewed as a page. Comparisons keep letter case.
    const QString scheme = url.split(QStringLiteral("://")).constFirst();
    // A text without "://" comes back from the split as a single element, so there is a first part
    // to compare even for a plain file name.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("1");
    const QString extension = url.mid(url.lastIndexOf(QLatin1Char('.')) + 1);
    static const QStringList imageExtensions = {QStringLiteral("jpg"), QStringLiteral("png"),
                                                QStringLiteral("gif"), QStringLiteral("jpeg")};
    return imageExtensions.contains(extension) ? QStringLiteral("2") : QStringLiteral("0");
}

QString DataObject::urlAllowsPreview() const
{
    return previewHintForURL(m_url);
}

void DataObject::setName(const QString &name)
{
    if (assignDataobject(m_name, name))
        emit nameChanged();
}

void DataObject::setURL(const QString &url)
{
    if (assignDataobject(m_url, url))
        emit urlChanged();
}

void DataObject::setURLAllowsPreview(const QString &value)
{
    Q_UNUSED(value)
    emit urlAllowsPreviewChanged();
}

void DataObject::setIconpath(const QString &iconpath)
{
    if (assignDataobject(m_iconpath, iconpath))
        emit iconpathChanged();
}

void DataObject::setUID(const QString &uid)
{
    if (assignDataobject(m_uid, uid))
        emit uidChanged();
}

void DataObject::setAtt_type(const QString &att_type)
{
    if (assignDataobject(m_att_type, att_type))
        emit att_typeChanged();
}

void DataObject::setColor(const QString &color)
{
    if (assignDataobject(m_color, color))
        emit colorChanged();
}
