/*
 * Decides whether two font sets are equal through the shared gadgetPropertiesEqual helper.
 */
#include "app/xathemefonts.h"

#include "app/gadgetproperties.h"

bool XAThemeFonts::operator==(const XAThemeFonts &other) const
{
    return gadgetPropertiesEqual(*this, other);
}
