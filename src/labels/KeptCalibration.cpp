#include "labels/KeptCalibration.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "labels/CalibrationRules.h"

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

// Tenths written with one decimal, as 1.5, -0.3 or 100.0.
std::string TenthsText(int32_t tenths) {
    const int64_t whole = std::abs(static_cast<int64_t>(tenths));
    return (tenths < 0 ? "-" : "") + std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<double> KeptNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') {
            return std::nullopt;
        }
    }
    double value = 0;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(text.data() + begin, last, value);
    if (error != std::errc() || stop != last || begin == end) {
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
