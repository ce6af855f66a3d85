// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ReadFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/IoError.h"

namespace fs = std::filesystem;

namespace {

class ReadFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests of one process share the name, hence the removal before the folder is made.
        folder = fs::path(testing::TempDir()) / ("read-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string In(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(ReadFile, ReadsAWholeFileAndTellsAMissingOne) {
    // The length 5 is needed because the text holds a NUL: without it the string would end after
    // "\r\n". The temporary stream closes at the end of the statement, so the bytes are on disk
    // before the read.
    std::ofstream(In("profil.pst"), std::ios::binary) << std::string("a\r\n\0b", 5);
    std::string bytes = "before";
    ASSERT_TRUE(ReadWholeFile(In("profil.pst"), bytes));
    EXPECT_EQ(bytes, std::string("a\r\n\0b", 5));
    EXPECT_FALSE(ReadWholeFile(In("absent.pst"), bytes));
    EXPECT_FALSE(ReadWholeFile(In("absent/profil.pst"), bytes));
}

// None of these may be opened: a pipe without a writer would wait, a device
// such as /dev/zero would never end.
TEST_F(ReadFile, RefusesAtOnceWhatIsNotARegularFile) {
    ASSERT_EQ(::mkfifo(In("tube.pst").c_str(), 0600), 0);
    // The link's target is relative, so it resolves in the link's own folder, to the pipe just
    // made.
    fs::create_symlink("tube.pst", In("lien.pst"));
    const struct {
        std::string path;
        std::string message;
        int error;
    } cases[] = {
        {folder.string(), "« " + folder.string() + " » : c'est un dossier.", EISDIR},
        {"/dev/zero",
         "« /dev/zero » n'est pas un fichier ordinaire mais un périphérique ou un tube : il n'a "
         "pas été lu.",
         0},
        {"/dev/null", "« /dev/null » n'est pas un fichier ordinaire", 0},
        {In("tube.pst"), "« " + In("tube.pst") + " » n'est pas un fichier ordinaire", 0},
        {In("lien.pst"), "« " + In("lien.pst") + " » n'est pas un fichier ordinaire", 0},
    };
    for (const auto& c : cases) {
        std::string bytes;
        try {
            ReadWholeFile(c.path, bytes);
            // Reached only when the call returns, whether true or false, instead of throwing.
            ADD_FAILURE() << c.path;
        } catch (const IoError& e) {
            // rfind from position 0 can match only at the start, so a case may give just the
            // beginning of its message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.path << ": " << e.what();
            EXPECT_EQ(e.Error(), c.error) << c.path;
        }
        EXPECT_EQ(bytes, "") << c.path;
    }
    EXPECT_TRUE(fs::is_fifo(In("tube.pst")));
}

// A profile is read whole only within its bound: a larger file is refused
// before it is read, one that grows past the bound (a file of the system
// that says it is empty) while it is read.
TEST_F(ReadFile, AFileLargerThanTheBoundIsRefusedNamingItsSize) {
    std::ofstream(In("grand.pst"), std::ios::binary) << std::string(2048, 'x');
    const struct {
        std::string path;
        std::size_t bound;
        std::string message;
    } cases[] = {
        {In("grand.pst"), 1024,
         "« " + In("grand.pst") +
             " » fait 2 ko : c'est trop pour être lu, la limite est de 1 ko. Le fichier n'a pas "
             "été lu."},
        {"/proc/self/maps", 16,
         "« /proc/self/maps » a dépassé 16 octets pendant sa lecture (il grandit encore ?) : il "
         "n'a pas été lu."},
    };
    for (const auto& c : cases) {
        std::string bytes;
        try {
            ReadWholeFile(c.path, bytes, c.bound);
            ADD_FAILURE() << c.path;
        } catch (const IoError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(bytes, "") << c.path;
    }
    std::string bytes;
    // The bound is inclusive: 2048 bytes pass with a bound of 2048.
    EXPECT_TRUE(ReadWholeFile(In("grand.pst"), bytes, 2048));
    EXPECT_EQ(bytes.size(), 2048u);
}

} // namespace
