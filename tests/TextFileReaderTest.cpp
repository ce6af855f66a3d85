#include "platform/core/TextFileReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/core/IoError.h"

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

TEST(TextFileReader, MissingFileIsToldInFrenchWithItsName) {
    try {
        TextFileReader reader("/nonexistent/dir/file.csv");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "« /nonexistent/dir/file.csv » : fichier introuvable.");
        EXPECT_EQ(e.Error(), ENOENT);
    }
}

TEST(TextFileReader, ReadsAFile) {
    const std::string path = testing::TempDir() + "reader.csv";
    std::ofstream(path, std::ios::binary) << "x;y\r\nz";
    TextFileReader reader(path);
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"x;y", "z"}));
    reader.Close();
    std::remove(path.c_str());
}

TEST(TextFileReader, RefusesWhatIsNotARegularFileBeforeReading) {
    const std::string fifo = testing::TempDir() + "reader.fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* message;
        int error;
    } cases[] = {
        {"/", "« / » : c'est un dossier.", EISDIR},
        {"/dev/zero", "n'est pas un fichier ordinaire", 0},
        {"/dev/null", "n'est pas un fichier ordinaire", 0},
        {fifo, "n'est pas un fichier ordinaire", 0}, // no writer: opening would wait
    };
    for (const auto& c : cases) {
        try {
            TextFileReader reader(c.path);
            ADD_FAILURE() << c.path;
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.path << ": " << e.what();
            EXPECT_EQ(e.Error(), c.error) << c.path;
        }
    }
    std::remove(fifo.c_str());
}

// Zeros without end, like a file far larger than the memory.
class EndlessZeros final : public LineSplitter {
public:
    void Close() override {}

protected:
    std::size_t ReadBytes(char* buffer, std::size_t size) override {
        std::memset(buffer, 0, size);
        return size;
    }
};

// 0 when a read with 256 MB of memory more than the process already uses
// fails with the memory's error; run in a child process.
int ReadWithLimitedMemory() {
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) {
        return 3;
    }
    std::fclose(statm);
    const rlim_t allowed = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (256u << 20);
    const rlimit limit{allowed, allowed};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        return 4;
    }
    EndlessZeros source;
    try {
        source.ReadLine();
    } catch (const IoError& e) {
        return e.Error() == ENOMEM && std::string(e.what()).find("trop grand") != std::string::npos
                   ? 0
                   : 1;
    }
    return 2;
}

TEST(TextFileReader, AFileTooLargeForTheMemoryIsAReadFailure) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program instead of failing";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator ends the program instead of failing";
#endif
#endif
    EXPECT_EXIT(std::_Exit(ReadWithLimitedMemory()), testing::ExitedWithCode(0), "");
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    SourceEncoding encoding;
};

class Encodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, ServeWindows1252Lines) {
    TextBufferReader reader(GetParam().bytes);
    EXPECT_EQ(ReadAll(reader), GetParam().lines);
    EXPECT_EQ(reader.Encoding().FromUtf8, GetParam().encoding.FromUtf8);
    EXPECT_EQ(reader.Encoding().CharactersReplaced, GetParam().encoding.CharactersReplaced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    testing::Values(EncodingCase{"Windows1252",
                                 "Pr\xE9nom\r\n\xEF\xBB\xBF\r\n",
                                 {"Pr\xE9nom", "\xEF\xBB\xBF"},
                                 {}},
                    EncodingCase{"Ascii", "Nom;x\n?", {"Nom;x", "?"}, {}},
                    EncodingCase{"Utf8",
                                 "Pr\xC3\xA9nom\r\nl\xE2\x80\x99\xC3\x89glise",
                                 {"Pr\xE9nom", "l\x92\xC9glise"},
                                 {true, 0}},
                    EncodingCase{"Utf8ByteOrderMark",
                                 "\xEF\xBB\xBFNom\r\n\x1A"
                                 "x",
                                 {"Nom"},
                                 {true, 0}},
                    EncodingCase{"Utf8Replaced", "\xE6\x97\xA5\n\xC4\x80", {"?", "?"}, {true, 2}}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

} // namespace
