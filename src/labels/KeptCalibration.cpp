#include "labels/KeptCalibration.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "labels/CalibrationRules.h"
#include "platform/core/Text.h"

namespace {

// A printer's name may hold any character, the slash and the backslash
// included, which the settings take for group separators: those and "%" are
// percent-encoded, and the settings file escapes the rest itself. An empty
// name, which would stand for every printer's group, is a lone "%", which no
// encoded name can be. The three are ASCII, so no byte of a UTF-8 name's
// other characters is taken for one.
std::string Group(const std::string& printer) {
    std::string name;
    for (const char c : printer) {
        switch (c) {
        case '%':
            name += "%25";
            break;
        case '/':
            name += "%2F";
            break;
        case '\\':
            name += "%5C";
            break;
        default:
            name += c;
        }
    }
    return "reglage/" + (name.empty() ? std::string("%") : name) + "/";
}

struct Key {
    const char* name;
    int32_t PrinterCalibration::*field;
    int32_t min;
    int32_t max;
};
constexpr Key kKeys[] = {
    {"decalage_x_mm", &PrinterCalibration::OffsetX, kOffsetMin, kOffsetMax},
    {"decalage_y_mm", &PrinterCalibration::OffsetY, kOffsetMin, kOffsetMax},
    {"echelle_x_pourcent", &PrinterCalibration::ScaleX, kScaleMin, kScaleMax},
    {"echelle_y_pourcent", &PrinterCalibration::ScaleY, kScaleMin, kScaleMax},
};

} // namespace

std::optional<double> KeptNumber(const std::string& text) {
    const Text trimmed = TrimControlsAndBlanks(text);
    std::string_view number = trimmed;
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') {
        number.remove_prefix(1);
    }
    double value = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

PrinterCalibration ReadKeptCalibration(const KeptValues& kept, const std::string& printer) {
    const std::string group = Group(printer);
    PrinterCalibration calibration;
    for (const Key& key : kKeys) {
        const std::optional<std::string> text = kept.Value(group + key.name);
        if (const std::optional<double> value = text ? KeptNumber(*text) : std::nullopt) {
            calibration.*key.field = TenthsWithin(*value, calibration.*key.field, key.min, key.max);
        }
    }
    return calibration;
}

KeptChange KeptCalibrationChange(const std::string& printer,
                                 const PrinterCalibration& calibration) {
    KeptChange change;
    change.What = "Le réglage de l'imprimante « " + printer + " »";
    const std::string group = Group(printer);
    for (const Key& key : kKeys) {
        if (IsUncalibrated(calibration)) {
            change.Forgotten.push_back(group + key.name);
        } else {
            change.Kept[group + key.name] = TenthsText(calibration.*key.field);
        }
    }
    return change;
}

void WriteKeptCalibration(KeptValues& kept, const std::string& printer,
                          const PrinterCalibration& calibration) {
    if (ReadKeptCalibration(kept, printer) == calibration) {
        return;
    }
    kept.Change(KeptCalibrationChange(printer, calibration));
}
