#include "labels/KeptCalibration.h"

#include <gtest/gtest.h>

namespace {

// Kept values that count their writes.
class CountedKept final : public KeptValues {
public:
    std::optional<std::string> Value(const std::string& key) const override {
        return memory.Value(key);
    }
    void Change(const KeptChange& change) override {
        ++writes;
        memory.Change(change);
    }
    KeptInMemory memory;
    int writes = 0;
};

// Names that the settings file could take for groups or escapes each keep
// their own entries, and a printer without entries reads as uncalibrated.
TEST(KeptCalibration, EachPrinterNameHasEntriesOfItsOwn) {
    const struct {
        const char* printer;
        const char* key; // of the first value
    } cases[] = {
        {"Bureau", "reglage/Bureau/decalage_x_mm"},
        {"Bureau/1er", "reglage/Bureau%2F1er/decalage_x_mm"},
        {"Bureau\\1er", "reglage/Bureau%5C1er/decalage_x_mm"},
        {"Bureau%2F1er", "reglage/Bureau%252F1er/decalage_x_mm"},
        {"Salle \xC3\xA0 c\xC3\xB4t\xC3\xA9",
         "reglage/Salle \xC3\xA0 c\xC3\xB4t\xC3\xA9/decalage_x_mm"},
        {"", "reglage/%/decalage_x_mm"},
    };
    KeptInMemory kept;
    int32_t offset = 0;
    for (const auto& c : cases) {
        WriteKeptCalibration(kept, c.printer, {++offset, -3, 1000, 1001});
        EXPECT_EQ(kept.Value(c.key), "0." + std::to_string(offset)) << c.printer;
    }
    EXPECT_EQ(kept.Entries().size(), 4 * std::size(cases));
    offset = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(ReadKeptCalibration(kept, c.printer),
                  (PrinterCalibration{++offset, -3, 1000, 1001}))
            << c.printer;
    }
    EXPECT_EQ(ReadKeptCalibration(kept, "Jamais vue"), PrinterCalibration{});
}

TEST(KeptCalibration, TheValuesAreWrittenInUnitsWithOneDecimal) {
    const KeptChange change = KeptCalibrationChange("Bureau", {-125, 3, 985, 1000});
    EXPECT_EQ(change.Kept, (KeptEntries{{"reglage/Bureau/decalage_x_mm", "-12.5"},
                                        {"reglage/Bureau/decalage_y_mm", "0.3"},
                                        {"reglage/Bureau/echelle_x_pourcent", "98.5"},
                                        {"reglage/Bureau/echelle_y_pourcent", "100.0"}}));
    EXPECT_TRUE(change.Forgotten.empty());
    EXPECT_EQ(change.What, "Le réglage de l'imprimante « Bureau »");
}

// An uncalibrated printer leaves no entry behind; keeping what is kept
// already writes nothing.
TEST(KeptCalibration, UncalibratedForgetsTheEntriesAndTheSameWritesNothing) {
    CountedKept kept;
    WriteKeptCalibration(kept, "Bureau", {});
    EXPECT_EQ(kept.writes, 0);
    WriteKeptCalibration(kept, "Bureau", {15, 0, 1000, 1000});
    WriteKeptCalibration(kept, "Bureau", {15, 0, 1000, 1000});
    EXPECT_EQ(kept.writes, 1);
    kept.memory.Keep({{"configuration/colonnes", "3"}});
    WriteKeptCalibration(kept, "Bureau", {});
    EXPECT_EQ(kept.writes, 2);
    EXPECT_EQ(kept.memory.Entries(), (KeptEntries{{"configuration/colonnes", "3"}}));
}

// A hand-edited value: the nearest bound outside its range, the default
// when it is no number however it is written, rounded half to even to
// tenths; a number past any bound is that bound, not a wrapped one.
TEST(KeptCalibration, AHandEditedValueReadsWithinItsRange) {
    const struct {
        const char* offset;
        const char* scale;
        PrinterCalibration read;
    } cases[] = {
        {"25", "90.04", {100, 0, 980, 1000}},
        {"x", "", {}},
        {"nan", "nan", {}},
        {"-nan", "inf", {}},
        {"1e300", "1e300", {kOffsetMax, 0, kScaleMax, 1000}},
        {"-1e300", "-1e300", {kOffsetMin, 0, kScaleMin, 1000}},
        {"1e400", "-1e400", {}},
        {"1.25", "99.95", {12, 0, 1000, 1000}},
        {"1.35", "100.05", {14, 0, 1000, 1000}},
        {" 1.5\t", "+99", {15, 0, 990, 1000}},
        {"1,5", "+-99", {}},
        {"1.5mm", "0x64", {}},
    };
    for (const auto& c : cases) {
        KeptInMemory kept;
        kept.Keep({{"reglage/Atelier/decalage_x_mm", c.offset},
                   {"reglage/Atelier/echelle_x_pourcent", c.scale}});
        EXPECT_EQ(ReadKeptCalibration(kept, "Atelier"), c.read) << c.offset << " " << c.scale;
    }
}

} // namespace
