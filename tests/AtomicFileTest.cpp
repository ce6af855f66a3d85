#include "AtomicFile.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "IoError.h"

namespace fs = std::filesystem;

namespace {

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("atomic-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = (folder / "profil.pst").string();
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::string Content() const {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(target, bytes));
        return bytes;
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    fs::path folder;
    std::string target;
};

TEST_F(AtomicFile, ReplacesTheContentAndKeepsPermissions) {
    WriteFileAtomically(target, "one");
    EXPECT_EQ(Content(), "one");
    ::chmod(target.c_str(), 0640);
    WriteFileAtomically(target, "two\r\n");
    EXPECT_EQ(Content(), "two\r\n");
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    WriteFileAtomically(target, "old content");
    int calls = 0;
    const WriteCall failing = [&](int fd, const void* data, size_t size) -> ssize_t {
        if (++calls == 1) {
            return ::write(fd, data, size / 2);
        }
        errno = ENOSPC;
        return -1;
    };
    try {
        WriteFileAtomically(target, "a much longer new content", failing);
        FAIL();
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(target), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("disque plein"), std::string::npos);
        EXPECT_EQ(e.Error(), ENOSPC);
    }
    EXPECT_EQ(Content(), "old content");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, ReadOnlyFileAndUnwritableFolderAreRefused) {
    WriteFileAtomically(target, "kept");
    ::chmod(target.c_str(), 0444);
    EXPECT_THROW(WriteFileAtomically(target, "new"), IoError);
    EXPECT_EQ(Content(), "kept");

    // Root writes into any folder; a folder of the proc file system refuses
    // everybody.
    std::string unwritable = (folder / "ro" / "profil.pst").string();
    if (::geteuid() == 0) {
        unwritable = "/proc/self/pastillon-profil.pst";
    } else {
        fs::create_directory(folder / "ro");
        fs::permissions(folder / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    }
    try {
        WriteFileAtomically(unwritable, "x");
        FAIL();
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("Impossible d'enregistrer le fichier « " + unwritable),
                  std::string::npos);
    }
    if (::geteuid() != 0) {
        fs::permissions(folder / "ro", fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(AtomicFile, ReadWholeFileTellsAMissingFile) {
    std::string bytes = "unchanged";
    EXPECT_FALSE(ReadWholeFile(target, bytes));
    EXPECT_THROW(ReadWholeFile(folder.string(), bytes), IoError); // a folder
}

} // namespace
