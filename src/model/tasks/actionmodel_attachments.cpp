#include "model/tasks/actionmodel.h"

#include "app/xahelper.h"

#include <QBuffer>
#include <QImage>

bool ActionModel::isThumbnailSetForTaskUID(QString uid)
{
    // Thumbnails in the trash count too.
    return getValueFromSQL(QStringLiteral("select att_type from aiattachments"
                                          " where att_type='Thumbnail' and itemuid=?"),
                           {uid})
        .isValid();
}

bool ActionModel::setThumbnailFromImageForUID(QByteArray image, QString uid)
{
    QImage picture;
    if (!picture.loadFromData(image))
        return false;
    const QImage scaled = picture.scaled(512, 512, Qt::KeepAspectRatioByExpanding,
                                         Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.save(&buffer, "PNG"))
        return false;
    const QString attachmentUID = XAHelper::createNewUID(QString());
    return writeWithLog(QStringLiteral("INSERT"), QStringLiteral("aiattachments"),
                        QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type,"
                                       " attachment) values (?, ?, 'Thumbnail', 'Thumbnail', ?)"),
                        {attachmentUID, uid, QString::fromLatin1(png.toBase64())}, attachmentUID);
}
