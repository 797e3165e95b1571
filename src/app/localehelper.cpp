#include "app/localehelper.h"

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}
