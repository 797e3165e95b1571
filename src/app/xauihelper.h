#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

// Picture operations for the report template list.
class XAUIHelper : public QObject
{
    Q_OBJECT
public:
    explicit XAUIHelper(QObject *parent = nullptr);

    // The image at `path` with a faded mirror image below it, as on a glossy
    // floor; an empty pixmap when the image cannot be read.
    [[nodiscard]] static QPixmap composeImageWithReflection(const QString &path);
};
