#pragma once

#include <QMetaObject>
#include <QMetaProperty>

// True when every property a gadget declares has the same value in `a` and
// `b`: the comparison of value sets such as the theme's colours and fonts.
template<typename Gadget>
bool gadgetPropertiesEqual(const Gadget &a, const Gadget &b)
{
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.readOnGadget(&a) != property.readOnGadget(&b))
            return false;
    }
    return true;
}
