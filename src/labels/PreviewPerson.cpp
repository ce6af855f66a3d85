#include "labels/PreviewPerson.h"

#include "extraction/ExtractionTables.h"

int32_t ChoosePreviewPerson(const Selection& selection) {
    if (!selection.ClassesMode) {
        for (std::size_t i = 0; i < selection.PersonTicks.size(); ++i) {
            if (selection.PersonTicks[i]) {
                return static_cast<int32_t>(i);
            }
        }
        return 0;
    }
    for (const Selection::ClassEntry& entry : selection.Classes) {
        if (!entry.Ticked) {
            continue;
        }
        for (int32_t row = 0; row < selection.RowCount && row < kMaxRecords; ++row) {
            if (RowIsInClass(row, entry.Name)) {
                return row;
            }
        }
        return 0;
    }
    return 0;
}
