// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/TextFileReader.h"

#include <array>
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
#include "platform/core/ReadFile.h"

namespace {

// Reads until AtEnd, which also turns true at an end-of-file mark, so bytes behind a mark are left
// out. AtEnd has to be asked before each read, because an empty line and the end both give an
// empty text.
std::vector<std::string> ReadAll(LineSource& source) {
    std::vector<std::string> lines;
    while (!source.AtEnd()) {
        lines.push_back(source.ReadLine());
    }
    return lines;
}

struct LineCase {
    // Becomes part of the test's name through the lambda at the end of the suite, so it may hold
    // letters, digits and underscores but no spaces.
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(LineFormat, SplitsAsExpected) {
    TextBufferReader reader(GetParam().bytes);
    EXPECT_EQ(ReadAll(reader), GetParam().lines);
}

// A run of line-end bytes is split into known groups. In "a\r\r\nb\r\r\n\r\r\nc" each "\r\r\n" is
// one end, which gives a, b, an empty line and c, while "b\r\rc" has two lone ends and so an empty
// line between them. An end after the last line adds no further line. Literals are cut after \x1A
// because a following c, d or b would be read as another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineFormat,
    testing::Values(
        LineCase{"LineFeed", "a\nb\n", {"a", "b"}},
        LineCase{"CarriageReturnLineFeed", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LoneCarriageReturn", "a\rb\r\rc\r", {"a", "b", "", "c"}},
        // What a CSV writer gives through a text-mode file on Windows, and
        // the reversed pair: each one line end, a blank line still blank.
        LineCase{
            "CarriageReturnCarriageReturnLineFeed", "a\r\r\nb\r\r\n\r\r\nc", {"a", "b", "", "c"}},
        LineCase{"LineFeedCarriageReturn", "a\n\rb\n\r\n\rc\n\r", {"a", "b", "", "c"}},
        LineCase{"LineEndsMixed", "a\r\nb\nc\rd\n\re\r\r\nf", {"a", "b", "c", "d", "e", "f"}},
        LineCase{"MarkInsideLineEndedByCarriageReturn",
                 "ab\x1A"
                 "cd\re",
                 {"ab"}},
        LineCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}},
        LineCase{"EmptyLinesKept", "a\n\n\nb", {"a", "", "", "b"}},
        LineCase{"MarkAtLineStartEndsFile",
                 "a\n\x1A"
                 "b\nc\n",
                 {"a"}},
        LineCase{"MarkInsideLineEndsTheText",
                 "ab\x1A"
                 "cd\r\ne\n",
                 {"ab"}},
        LineCase{"MarkInLastLine",
                 "ab\x1A"
                 "cd",
                 {"ab"}},
        LineCase{"Empty", "", {}},
        LineCase{"LongLine", std::string(200000, 'x') + "\ny", {std::string(200000, 'x'), "y"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The mark is the first byte, so the reader is at its end before any read. Reading on gives empty
// text each time and does not throw.
TEST(TextFileReader, ReadLineAtEndGivesEmptyText) {
    TextBufferReader reader("\x1A");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(TextFileReader, MissingFileIsToldInFrenchWithItsName) {
    try {
        TextFileReader reader("/nonexistent/dir/file.csv");
        // Reached if the constructor does not throw: the missing file must be reported there,
        // before any line is asked for.
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "« /nonexistent/dir/file.csv » : fichier introuvable.");
        EXPECT_EQ(e.Error(), ENOENT);
    }
}

TEST(TextFileReader, ReadsAFile) {
    const std::string path = testing::TempDir() + "reader.csv";
    // Binary mode keeps "\r\n" as written. The unnamed stream is destroyed at the end of this
    // statement, which flushes and closes the file before the reader opens it.
    std::ofstream(path, std::ios::binary) << "x;y\r\nz";
    TextFileReader reader(path);
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"x;y", "z"}));
    reader.Close();
    std::remove(path.c_str());
}

// Each path must be refused by the constructor, as no line is read here. The pipe shows why the
// kind of file has to be known before opening: a plain open for reading would block until a writer
// came.
TEST(TextFileReader, RefusesWhatIsNotARegularFileBeforeReading) {
    const std::string fifo = testing::TempDir() + "reader.fifo";
    // A pipe left by an interrupted run would make mkfifo fail with EEXIST.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        // Looked for inside what(), so a part of the message is enough.
        const char* message;
        // The directory carries EISDIR. The others carry 0, as they are refused for their kind and
        // not for a failed system call.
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
            // Unlike FAIL, this goes on with the next case and still reaches the removal of the
            // pipe.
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
    // Fills the whole buffer and does not return 0, so the splitter meets no end of input. Zeros
    // hold no line end either, so a single line grows until memory runs out.
    std::size_t ReadBytes(char* buffer, std::size_t size) override {
        std::memset(buffer, 0, size);
        return size;
    }
};

// 0 when a read with 256 MB of memory more than the process already uses
// fails with the memory's error; run in a child process.
int ReadWithLimitedMemory() {
    // The first number in statm is the size of the process's address space in pages. The function
    // returns 3 if it cannot be read, 4 if the limit cannot be set, 2 if the read succeeds and 1
    // if it fails with another error.
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) {
        return 3;
    }
    std::fclose(statm);
    // RLIMIT_AS counts all mapped address space, so the allowance is added to what is already in
    // use; 256 MB alone could lie below that. With 25 000 pages of 4096 bytes the limit is 102 400
    // 000 + 268 435 456 = 370 835 456 bytes.
    const rlim_t allowed = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (256u << 20);
    // Sets the hard limit too, which an ordinary process cannot raise again. This is why the
    // function must not run in the test process itself.
    const rlimit limit{allowed, allowed};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        return 4;
    }
    EndlessZeros source;
    try {
        source.ReadLine();
    } catch (const IoError& e) {
        // Both the code and the wording must fit. An std::bad_alloc that got through would not be
        // caught here, so the reader has to turn it into an IoError.
        return e.Error() == ENOMEM && std::string(e.what()).find("trop grand") != std::string::npos
                   ? 0
                   : 1;
    }
    return 2;
}

TEST(TextFileReader, AFileTooLargeForTheMemoryIsAReadFailure) {
#if defined(__SANITIZE_ADDRESS__)
    // GCC announces the sanitizer by a macro and Clang through __has_feature. The second test is
    // nested because a preprocessor without __has_feature could not parse it as part of one
    // condition.
    GTEST_SKIP() << "the sanitizer's allocator ends the program instead of failing";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator ends the program instead of failing";
#endif
#endif
    // EXPECT_EXIT runs the statement in a child process, so the memory limit ends with it.
    // std::_Exit passes the result on as the exit status without running static destructors under
    // that limit.
    EXPECT_EXIT(std::_Exit(ReadWithLimitedMemory()), testing::ExitedWithCode(0), "");
}

// Holds raw bytes and the lines expected from them, which are in Windows-1252 whatever the source
// was, together with the encoding reported for the whole text.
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
    // Asked after the last line has been read, so that the count covers the whole text.
    EXPECT_EQ(reader.Encoding().FromUtf8, GetParam().encoding.FromUtf8);
    EXPECT_EQ(reader.Encoding().CharactersReplaced, GetParam().encoding.CharactersReplaced);
}

// UTF-8 letters become single bytes: \xE2\x80\x99 turns into \x92 and \xC3\x89 into \xC9. A
// character that Windows-1252 lacks becomes one question mark however many bytes it had, so the
// two in "Utf8Replaced" give a count of 2. In "MixedLines" the byte order mark after the last line
// end yields no line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    testing::Values(
        EncodingCase{
            "Windows1252", "Pr\xE9nom\r\nl\x92\xC9glise\r\n", {"Pr\xE9nom", "l\x92\xC9glise"}, {}},
        EncodingCase{"MixedLines",
                     "Pr\xE9nom\r\nl\xE2\x80\x99\xC3\x89glise\rNo\xEBl\n\xEF\xBB\xBF",
                     {"Pr\xE9nom", "l\x92\xC9glise", "No\xEBl"},
                     {true, 0}},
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
        EncodingCase{"Utf8Replaced", "\xE6\x97\xA5\n\xC4\x80", {"?", "?"}, {true, 2}},
        // A mark put before Windows-1252 by an editor is dropped;
        // the lines read as their bytes say.
        EncodingCase{"ByteOrderMarkBeforeWindows1252",
                     "\xEF\xBB\xBFNom;Pr\xE9nom\r\nL\xE9o\r\n",
                     {"Nom;Pr\xE9nom", "L\xE9o"},
                     {}},
        EncodingCase{"ByteOrderMarkBeforeAscii", "\xEF\xBB\xBFNom\nx", {"Nom", "x"}, {true, 0}},
        // "É" and a no-break space form a UTF-8 letter that no
        // Windows-1252 text holds: among Windows-1252 lines, the
        // line is one of them.
        EncodingCase{"Windows1252LineThatFormsUtf8",
                     "Pr\xE9nom\nL\xE9o\n\xC9\xA0LOISE\n",
                     {"Pr\xE9nom", "L\xE9o", "\xC9\xA0LOISE"},
                     {}},
        EncodingCase{"Utf8LineAmongWindows1252",
                     "Pr\xE9nom\nL\xE9o\ncaf\xC3\xA9\n",
                     {"Pr\xE9nom", "L\xE9o", "caf\xE9"},
                     {false, 0}},
        // Among UTF-8 lines, the same bytes are UTF-8 all the same.
        EncodingCase{"Utf8LineWithALetterWindows1252Lacks",
                     "Pr\xC3\xA9nom\n\xC9\xA0LOISE\nL\xE9o\nNo\xC3\xABl\n",
                     {"Pr\xE9nom", "?LOISE", "L\xE9o", "No\xEBl"},
                     {true, 1}}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(TextFileReader, TellsWhichLinesAreWindows1252AndWhereTheReplacementsStand) {
    TextBufferReader reader("caf\xE9\n\xE6\x97\xA5 \xC3\xA9 \xE6\x97\xA5\r\nx\n");
    EXPECT_EQ(reader.ReadLine(), "caf\xE9");
    EXPECT_TRUE(reader.LastLineFromCp1252());
    EXPECT_TRUE(reader.ReplacedInLastLine().empty());
    EXPECT_EQ(reader.ReadLine(), "? \xE9 ?");
    EXPECT_FALSE(reader.LastLineFromCp1252());
    // Positions count in the line as served, not in the source. In "? \xE9 ?" the question marks
    // stand at 0 and 4, although the second character began at byte 7 of its source line.
    EXPECT_EQ(reader.ReplacedInLastLine(), (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(reader.ReadLine(), "x");
    EXPECT_FALSE(reader.LastLineFromCp1252());
    // This total covers the whole text, while ReplacedInLastLine describes one line and was empty
    // for the first.
    EXPECT_EQ(reader.Encoding().CharactersReplaced, 2);
}

// A flag marks a line that needed a decision against its surroundings. L\xE9o is FromCp1252 in a
// UTF-8 text but unmarked in a Windows-1252 one, where caf\xC3\xA9 is FromUtf8 instead.
// \xC9\xA0LOISE keeps its bytes there and is AlsoUtf8, since it could be read either way. The
// plain ASCII line x sets no flag.
TEST(TextFileReader, TellsWhichLinesAreReadAgainstTheTextAroundThem) {
    const struct {
        std::string bytes;
        std::vector<std::array<bool, 3>> lines; // FromCp1252, FromUtf8, AlsoUtf8
    } cases[] = {
        {"Pr\xC3\xA9nom\nL\xE9o\nx\n",
         {{false, false, false}, {true, false, false}, {false, false, false}}},
        {"Pr\xE9nom\ncaf\xC3\xA9\nL\xE9o\n",
         {{false, false, false}, {false, true, false}, {false, false, false}}},
        {"Pr\xE9nom\n\xC9\xA0LOISE\nx\n",
         {{false, false, false}, {false, false, true}, {false, false, false}}},
        {"Pr\xE9nom\n\xC9\xA0LOISE\ncaf\xC3\xA9\nL\xE9o\n",
         {{false, false, false},
          {false, false, true},
          {false, true, false},
          {false, false, false}}},
    };
    for (const auto& c : cases) {
        TextBufferReader reader(c.bytes);
        for (const std::array<bool, 3>& line : c.lines) {
            // The flags describe the line read last, so the read has to come before they are asked
            // for.
            const std::string read = reader.ReadLine();
            EXPECT_EQ((std::array<bool, 3>{reader.LastLineFromCp1252(), reader.LastLineFromUtf8(),
                                           reader.LastLineAlsoUtf8()}),
                      line)
                << c.bytes << " / " << read;
        }
    }
}

// A mark inside a line ends the text there as one at a line start does; the
// source stays on it, and moving past it serves what follows.
TEST(TextFileReader, SkipsTheEndOfFileMarkItStoppedAt) {
    TextBufferReader reader("a\x1A"
                            "b\n\x1A"
                            "c\n");
    // The source does not stand on a mark yet, so nothing is skipped and the first line stays
    // whole.
    EXPECT_FALSE(reader.SkipEndOfFileMark());
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_TRUE(reader.LastLineCutByMark());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.SkipEndOfFileMark());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "b");
    // A line feed ended "b", and the second mark stands at the start of the next line. The reader
    // is therefore at its end although no line was cut.
    EXPECT_FALSE(reader.LastLineCutByMark());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.SkipEndOfFileMark());
    EXPECT_EQ(reader.ReadLine(), "c");
    EXPECT_FALSE(reader.LastLineCutByMark());
    EXPECT_TRUE(reader.AtEnd());
    // This is the true end of the bytes, not a mark. The false result lets a caller loop over
    // skipping and reading until nothing is left.
    EXPECT_FALSE(reader.SkipEndOfFileMark());
}

// A file is refused before it is read when it is larger than the bound, and
// while it is read when it grows past it (a file of the system that says it
// is empty stands for one that grows).
TEST(TextFileReader, AFileLargerThanTheBoundIsRefusedNamingItsSize) {
    const std::string path = testing::TempDir() + "grand.csv";
    std::ofstream(path, std::ios::binary) << std::string(3000, 'x');
    const struct {
        std::string path;
        std::size_t bound;
        // Compared in full. The limit appears both exactly and rounded: 2999 / 1024 is about 2.93,
        // shown as 2,9 ko.
        std::string message;
    } cases[] = {
        {path, 2999,
         "« " + path +
             " » fait 3 000 octets : c'est trop pour être lu, la limite est de 2 999 octets "
             "(2,9 ko). Le "
             "fichier n'a pas été lu."},
        {"/proc/self/maps", 16,
         "« /proc/self/maps » a dépassé 16 octets pendant sa lecture (il grandit encore ?) : il "
         "n'a pas été lu."},
    };
    for (const auto& c : cases) {
        try {
            TextFileReader reader(c.path, c.bound);
            // The second case needs this read: its file passes the size check in the constructor
            // and goes over the bound while being read.
            reader.ReadLine();
            ADD_FAILURE() << c.path;
        } catch (const IoError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The bound is inclusive: 3000 bytes pass with a bound of 3000 and were refused above with
    // 2999.
    TextFileReader whole(path, 3000);
    EXPECT_EQ(whole.ReadLine().size(), 3000u);
    // The bound holds for text in memory too. The constructor stands outside EXPECT_THROW, so the
    // error has to come from the read.
    TextBufferReader endless("abc", 2);
    EXPECT_THROW(endless.ReadLine(), IoError);
    std::remove(path.c_str());
}

// Units change at each factor of 1024, with at most one decimal after a comma and none when it
// would be zero. 1536 / 1024 gives 1,5 ko, and one byte above 64 Mo still reads 64 Mo. 15ull << 29
// is 7.5 times 2^30; it exceeds 32 bits, hence the ull.
TEST(TextFileReader, SizesInTheUsersWords) {
    const struct {
        uint64_t bytes;
        const char* words;
    } cases[] = {{0, "0 octet"},
                 {1, "1 octet"},
                 {1023, "1023 octets"},
                 {1024, "1 ko"},
                 {1536, "1,5 ko"},
                 {64u << 20, "64 Mo"},
                 {(64u << 20) + 1, "64 Mo"},
                 {15ull << 29, "7,5 Go"},
                 {16ull << 30, "16 Go"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SizeInWords(c.bytes), c.words) << c.bytes;
    }
    // The exact form keeps bytes as its unit and groups digits by thousands, so (64 << 20) + 1 is
    // written out as 67 108 865.
    EXPECT_EQ(ExactSizeInWords(1), "1 octet");
    EXPECT_EQ(ExactSizeInWords(999), "999 octets");
    EXPECT_EQ(ExactSizeInWords(1000), "1 000 octets");
    EXPECT_EQ(ExactSizeInWords((64u << 20) + 1), "67 108 865 octets");
}

} // namespace
