/*
 * A QObject subclass that adds only a constructor to its base.
 */
#pragma once

#include <QObject>

class XATextEditorHandler : public QObject
{
    Q_OBJECT
public:
    explicit XATextEditorHandler(QObject *parent = nullptr);
};
