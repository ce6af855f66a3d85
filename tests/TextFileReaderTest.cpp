#include "TextFileReader.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "IoError.h"

namespace {

std::vector<std::string> ReadAll(LineSource& source) {
    std::vector<std::string> lines;
    while (!source.AtEnd()) {
        lines.push_back(source.ReadLine());
    }
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(LineFormat, SplitsAsExpected) {
    TextBufferReader reader(GetParam().bytes);
    EXPECT_EQ(ReadAll(reader), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFormat,
    testing::Values(
        LineCase{"LineFeed", "a\nb\n", {"a", "b"}},
        LineCase{"CarriageReturnLineFeed", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LoneCarriageReturnDropped", "a\rb\r\r\nc", {"ab", "c"}},
        LineCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}},
        LineCase{"EmptyLinesKept", "a\n\n\nb", {"a", "", "", "b"}},
        LineCase{"MarkAtLineStartEndsFile",
                 "a\n\x1A"
                 "b\nc\n",
                 {"a"}},
        LineCase{"MarkInsideLineEndsItsText",
                 "ab\x1A"
                 "cd\r\ne\n",
                 {"ab", "e"}},
        LineCase{"MarkInLastLine",
                 "ab\x1A"
                 "cd",
                 {"ab"}},
        LineCase{"Empty", "", {}},
        LineCase{"LongLine", std::string(200000, 'x') + "\ny", {std::string(200000, 'x'), "y"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(TextFileReader, ReadLineAtEndGivesEmptyText) {
    TextBufferReader reader("\x1A");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(TextFileReader, MissingFileIsFileNotFound) {
    try {
        TextFileReader reader("/nonexistent/dir/file.csv");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.Error(), ENOENT);
    }
}

TEST(TextFileReader, ReadsAFileAndADirectoryFailsWithItsNumber) {
    const std::string path = testing::TempDir() + "reader.csv";
    std::ofstream(path, std::ios::binary) << "x;y\r\nz";
    TextFileReader reader(path);
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"x;y", "z"}));
    reader.Close();
    std::remove(path.c_str());

    TextFileReader directory("/");
    try {
        directory.ReadLine();
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "I/O error 21");
        EXPECT_EQ(e.Error(), EISDIR);
    }
}

} // namespace
