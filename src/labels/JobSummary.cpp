/*
 * Words the figures of a job in French and finds by modulo where its last sheet stops. Labels are
 * counted from 0 throughout and raised by one only as the text is built.
 */
#include "labels/JobSummary.h"

#include "labels/PageGeometry.h"

namespace {

// The plural starts at 2, as in French, so 0 gives "0 étiquette".
std::string Count(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

} // namespace

std::string JobSummaryText(int32_t labels, int32_t sheets, int32_t startLabel) {
    return Count(labels, "étiquette", "étiquettes") + ", " + Count(sheets, "planche", "planches") +
           ", départ à l'étiquette " + std::to_string(startLabel + 1);
}

std::optional<int32_t> NextFreeLabel(int32_t labels, int32_t startLabel, int32_t labelsPerSheet) {
    if (labels <= 0 || labelsPerSheet <= 0) {
        return std::nullopt;
    }
    // A start at 4 and 40 labels on sheets of 40 give 44 % 40 = 4, said as label 5; a remainder of
    // 0 is a full sheet.
    const int32_t next = (StartLabelInSheet(startLabel, labelsPerSheet) + labels) % labelsPerSheet;
    if (next == 0) {
        return std::nullopt;
    }
    return next;
}

std::string NextFreeLabelQuestion(int32_t next) {
    return "La prochaine impression peut commencer à l'étiquette " + std::to_string(next + 1) +
           " de cette planche : la garder ?";
}

std::string JobTitle(const std::string& fileName) {
    return fileName.empty() ? std::string("Étiquettes") : "Étiquettes – " + fileName;
}
