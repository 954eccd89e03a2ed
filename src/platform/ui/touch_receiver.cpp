/*
 * Registers the receiver's press and release events as fields, by name.
 */
#include "platform/ui/touch_receiver.h"

namespace ff {

void TouchReceiver::describe(TypeInfo<TouchReceiver>& t) {
    t.field("onPress", &TouchReceiver::onPress).field("onRelease", &TouchReceiver::onRelease);
}

}  // namespace ff
