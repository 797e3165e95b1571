#pragma once

#include <QObject>
#include <QString>

// The theme object shared with QML as the singleton "XATheme".
class XATheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle CONSTANT)
public:
    explicit XATheme(QObject *parent = nullptr);

    int uiFeatureRenderStyle() const;
    Q_INVOKABLE QString imageHidpiTag(double scaleFactor) const;
};
