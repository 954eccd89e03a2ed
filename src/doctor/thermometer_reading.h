#pragma once
// The thermometer's reading, counted up by its measuring animation: each step
// stores 0.2 more and shows the stored value 0.2 ahead, so the first step of
// a fresh reading shows 35.9.
#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class Label;

class ThermometerReading : public Component {
  public:
    double thermometerValue = 35.5;
    Ref<Label> thermometerText;

    // One step of the reading (an animation event).
    void AddValueToThemometer();
    // The reading as shown: rounded to one decimal, in its shortest form.
    static std::string shown(double value);

    static void describe(TypeInfo<ThermometerReading>& t);
};

}  // namespace ff
