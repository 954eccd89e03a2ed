/*
 * Raises a thermometer's value by a fixed step per call and writes a rounded reading to its label,
 * if it has one.
 */
#include "doctor/thermometer_reading.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ui/label.h"

namespace ff {

void ThermometerReading::describe(TypeInfo<ThermometerReading>& t) {
    t.field("thermometerValue", &ThermometerReading::thermometerValue)
        .field("thermometerText", &ThermometerReading::thermometerText)
        .method("AddValueToThemometer", &ThermometerReading::AddValueToThemometer);
}

std::string ThermometerReading::shown(double value) {
    // Repeated steps of 0.2 gather binary rounding errors: 0.6000000000000001 becomes 6 after
    // scaling and rounding, and shows as 0.6.
    return fmt::format("{}", std::round(value * 10.0) / 10.0);
}

void ThermometerReading::AddValueToThemometer() {
    thermometerValue += 0.2;
    if (thermometerText) thermometerText->text = shown(thermometerValue + 0.2);
}

}  // namespace ff
