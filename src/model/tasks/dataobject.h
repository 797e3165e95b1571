#pragma once

#include <QObject>
#include <QString>

// One attachment entry as the attachment browser's delegate reads it: the
// display name, the link, the icon, the attachment's UID and kind, plus a
// hint whether the link can be previewed. The task model builds one per
// attachment; QML may also create it ("com.tallyforge.DataObject" 1.0).
class DataObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString url READ url WRITE setURL NOTIFY urlChanged)
    Q_PROPERTY(QString urlAllowsPreview READ urlAllowsPreview WRITE setURLAllowsPreview
                   NOTIFY urlAllowsPreviewChanged)
    Q_PROPERTY(QString iconpath READ iconpath WRITE setIconpath NOTIFY iconpathChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUID NOTIFY uidChanged)
    Q_PROPERTY(QString att_type READ att_type WRITE setAtt_type NOTIFY att_typeChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DataObject(QObject *parent = nullptr);
    DataObject(const QString &name, const QString &url, const QString &iconpath,
               const QString &uid, const QString &att_type, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString url() const { return m_url; }
    // "1" a web link (http or https), "2" a link or file name ending in an
    // image extension, "0" anything else; read from url every time.
    QString urlAllowsPreview() const;
    QString iconpath() const { return m_iconpath; }
    QString uid() const { return m_uid; }
    QString att_type() const { return m_att_type; }
    QString color() const { return m_color; }

    void setName(const QString &name);
    void setURL(const QString &url);
    // The hint is computed, so this only tells bindings to read it again.
    void setURLAllowsPreview(const QString &value);
    void setIconpath(const QString &iconpath);
    void setUID(const QString &uid);
    void setAtt_type(const QString &att_type);
    void setColor(const QString &color);

    static QString previewHintForURL(const QString &url);

signals:
    void nameChanged();
    void urlChanged();
    void urlAllowsPreviewChanged();
    void iconpathChanged();
    void uidChanged();
    void att_typeChanged();
    void colorChanged();

private:
    QString m_name;
    QString m_url;
    QString m_iconpath;
    QString m_uid;
    QString m_att_type;
    QString m_color;
};
