// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The checked writes and the byte reads on Windows: what the POSIX tests
// prove with pipes, links and modes, proved here with what Windows has
// (binary bytes, UTF-16 names, the read-only attribute, a replace that must
// replace).

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <io.h>
#include <string>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/core/TextFileReader.h"

namespace fs = std::filesystem;

namespace {

// path::string() would give the name in the system's code page on Windows; u8string() gives UTF-8
// whatever the system's settings.
std::string Utf8(const fs::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// The reverse of Utf8. A path built straight from the narrow string would have its bytes read in
// the system's code page.
fs::path FromUtf8(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

// Every byte a text-mode file would change: CR LF, a lone CR, Ctrl-Z, NUL,
// and Windows-1252 letters.
const std::string kTricky("a;b\r\nc\rd\x1a" "e\0f\xe9\xe8\r\n", 16);

class CheckedWrites : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("checked-" + std::string(
                                   testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder's name holds only the test's name, so a folder left by an earlier run is the
        // same one and must go first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            // Windows refuses to delete a file with the read-only attribute, which one test sets.
            // Adding the owner's rights clears it before the folder is removed.
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(folder);
    }
    std::string In(const std::string& name) const { return Utf8(folder / FromUtf8(name)); }
    // The names are not sorted, which is enough while the tests expect a single entry.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            names.push_back(Utf8(e.path().filename()));
        }
        return names;
    }
    static std::string Content(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
        return bytes;
    }
    static std::string ErrorOf(const std::function<void()>& body) {
        try {
            body();
        } catch (const IoError& e) {
            return e.what();
        }
        return {};
    }
    fs::path folder;
};

TEST_F(CheckedWrites, KeepEveryByteUnderAnyName) {
    for (const std::string name : {"profil.pst", "élèves de Mme Bécourt €.pdf", "日本.pst"}) {
        WriteFileAtomically(In(name), kTricky);
        // The size is asked of the file system because a text-mode write and a text-mode read
        // could cancel each other out. The content is 16 bytes; with a CR added before each of its
        // two LF it would be 18.
        EXPECT_EQ(fs::file_size(folder / FromUtf8(name)), kTricky.size()) << name;
        EXPECT_EQ(Content(In(name)), kTricky) << name;
    }
}

TEST_F(CheckedWrites, ReplaceAnExistingFileAndLeaveNoTemporary) {
    const std::string target = In("profil.pst");
    // The stream is a temporary object, closed at the end of this statement, so no open handle
    // stands in the way of the replacement. The old text is longer than the new one, so a leftover
    // tail would show.
    std::ofstream(folder / "profil.pst", std::ios::binary) << "ancien contenu, plus long";
    WriteFileAtomically(target, "nouveau");
    EXPECT_EQ(Content(target), "nouveau");
    EXPECT_EQ(Entries(), std::vector<std::string>{"profil.pst"});
}

TEST_F(CheckedWrites, AFailedCallLeavesTheOldFileAndNoTemporary) {
    const std::string target = In("profil.pst");
    // Returns a call that sets errno to the given error and gives -1. Its auto... parameters let
    // the same lambda stand for write, fsync and rename, whose arguments differ.
    const auto failing = [](int error) {
        return [error](auto...) {
            errno = error;
            return -1;
        };
    };
    FileCalls write;
    write.write = failing(ENOSPC);
    FileCalls flush;
    flush.fsync = failing(ENOSPC);
    // A close that fails has released the descriptor all the same.
    FileCalls close;
    // errno is set after the real _close, which may change it. A descriptor left open would also
    // keep Windows from deleting the temporary file.
    close.close = [](int descriptor) {
        ::_close(descriptor);
        errno = EIO;
        return -1;
    };
    FileCalls rename;
    rename.rename = failing(EACCES);
    const struct {
        const char* call;
        FileCalls calls;
        const char* reason;
    } cases[] = {{"write", write, "disque plein"},
                 {"flush", flush, "disque plein"},
                 {"close", close, "erreur d'entrée-sortie"},
                 {"rename", rename, "accès refusé"}};
    for (const auto& c : cases) {
        // The old file is written afresh for each case, so one that damaged it would not spoil the
        // next.
        std::ofstream(folder / "profil.pst", std::ios::binary) << "ancien";
        const std::string message = ErrorOf([&] { WriteFileAtomically(target, "nouveau", c.calls); });
        // Only the quoted path and the reason are looked for, not the whole sentence.
        EXPECT_NE(message.find("« " + target + " »"), std::string::npos) << c.call << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.call << ": " << message;
        EXPECT_EQ(Content(target), "ancien") << c.call;
        EXPECT_EQ(Entries(), std::vector<std::string>{"profil.pst"}) << c.call;
    }
}

TEST_F(CheckedWrites, RefuseWhatCannotBeReplacedBeforeWriting) {
    std::ofstream(folder / "lecture-seule.pst", std::ios::binary) << "gardé";
    // Taking away the write permissions sets the read-only attribute, the only part of these modes
    // that Windows keeps for a file.
    fs::permissions(folder / "lecture-seule.pst", fs::perms::owner_write | fs::perms::group_write |
                                                       fs::perms::others_write,
                    fs::perm_options::remove);
    fs::create_directory(folder / "dossier.pst");
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {{In("lecture-seule.pst"), "accès refusé"},
                 {In("dossier.pst"), "c'est un dossier"},
                 {In("absent/profil.pst"), "dossier introuvable"}};
    for (const auto& c : cases) {
        // Only the constructor runs, with no Write or Commit, so each refusal must come before any
        // content is accepted.
        const std::string message = ErrorOf([&] { PendingFile pending(c.target); });
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.target << ": " << message;
    }
    EXPECT_EQ(Content(In("lecture-seule.pst")), "gardé");
}

TEST_F(CheckedWrites, IsSameFileKnowsOneFileByTwoNames) {
    WriteFileAtomically(In("a.pst"), "x");
    WriteFileAtomically(In("b.pst"), "x");
    // Joining paths does not simplify them, so the "." stays and the two strings differ though the
    // file is one.
    EXPECT_TRUE(IsSameFile(In("a.pst"), Utf8(folder / "." / "a.pst")));
    // Both files hold "x": the same content must not be enough.
    EXPECT_FALSE(IsSameFile(In("a.pst"), In("b.pst")));
    EXPECT_FALSE(IsSameFile(In("a.pst"), In("absent.pst")));
}

TEST_F(CheckedWrites, TheLineReaderSeesTheBytesAsTheyAre) {
    const std::string path = In("élèves.csv");
    WriteFileAtomically(path, kTricky);
    TextFileReader file(path);
    TextBufferReader memory(kTricky);
    // The two readers advance in step, one over the file and one over the same bytes in memory.
    // They must agree on each line and on each Ctrl-Z skipped, so a byte changed or dropped on the
    // way from the disk stops the match.
    while (!memory.AtEnd()) {
        ASSERT_FALSE(file.AtEnd());
        EXPECT_EQ(file.ReadLine(), memory.ReadLine());
        EXPECT_EQ(file.SkipEndOfFileMark(), memory.SkipEndOfFileMark());
    }
    // The file must end where the memory does, with nothing left over.
    EXPECT_TRUE(file.AtEnd());
}

} // namespace
