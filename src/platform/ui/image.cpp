/*
 * Ties each of the picture's fields to the name it is registered under.
 */
#include "platform/ui/image.h"

namespace ff {

void Image::describe(TypeInfo<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("preserveAspect", &Image::preserveAspect);
}

}  // namespace ff
