// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own, and target is only a path in it: no file stands there
// until the test writes one.
class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folder.
        folder = fs::path(testing::TempDir()) /
                 ("atomic-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by an aborted run is cleared first;
        // the tests compare whole listings and need an empty start.
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = (folder / "profil.pst").string();
    }
    void TearDown() override {
        // The rights come back before the removal, since nothing can be deleted from a folder
        // without write permission. Only the top folder is covered: a test that locks a subfolder
        // unlocks it itself.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    static std::string Content(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
        return bytes;
    }
    // The names are sorted because directory_iterator gives them in no fixed order. Subfolders are
    // listed but not entered, so a file left inside one shows only when that folder is passed as
    // where.
    std::vector<std::string> Entries(const fs::path& where) const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(where)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The message of the IoError that body throws, or "" when it throws none;
    // its error number goes to number.
    template <typename Body> static std::string ErrorOf(Body body, int* number = nullptr) {
        // Only IoError is caught; another exception leaves the function and fails the test. When
        // nothing is thrown, number keeps the value the caller gave it.
        try {
            body();
        } catch (const IoError& e) {
            if (number) {
                *number = e.Error();
            }
            return e.what();
        }
        return "";
    }
    fs::path folder;
    std::string target;
};

TEST_F(AtomicFile, ReplacesTheContentAndKeepsPermissions) {
    WriteFileAtomically(target, "one");
    EXPECT_EQ(Content(target), "one");
    ::chmod(target.c_str(), 0640);
    // The CR LF must come back byte for byte, so a conversion of line ends would show here.
    WriteFileAtomically(target, "two\r\n");
    EXPECT_EQ(Content(target), "two\r\n");
    struct stat st {};
    ::stat(target.c_str(), &st);
    // The mask drops the file type bits that st_mode also holds. 0640 is set by hand after the
    // first write, so the second write must have carried it over to the new file.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The listing holds the target alone, which also proves that no temporary file stayed behind.
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"profil.pst"});

    // Root writing over a user's file gives it back to that user.
    if (::geteuid() == 0) {
        // Only root may give a file to another user, hence the condition around this block. The
        // ids differ from root's own 0, so a new file left in root's hands would be seen.
        ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
        WriteFileAtomically(target, "three");
        ::stat(target.c_str(), &st);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
}

ssize_t Failing(int error) {
    errno = error;
    return -1;
}

// Each case swaps one system call for a failing one and leaves the other members of FileCalls at
// their defaults. Whatever the step, the caller must get the right error number and the full
// message, and the folder must look as it did before.
TEST_F(AtomicFile, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    // Declared ahead of the table because a lambda in it counts its calls here by reference.
    int calls = 0;
    const struct {
        const char* step;
        FileCalls calls;
        int error;
        const char* reason;
    } cases[] = {
        {"write",
         {.write = [](int, const void*, size_t) { return Failing(ENOSPC); }},
         ENOSPC,
         "disque plein"},
        {"write after a short one",
         {.write =
              [&](int fd, const void* data, size_t size) {
                  // The first call really writes half of what it is given: of the 25 bytes of the
                  // new content, if passed at once, 12. The second call fails, so the error comes
                  // when the temporary file is already partly filled.
                  return ++calls == 1 ? ::write(fd, data, size / 2) : Failing(ENOSPC);
              }},
         ENOSPC,
         "disque plein"},
        {"write that takes nothing",
         {.write = [](int, const void*, size_t) { return ssize_t{0}; }},
         EIO,
         "erreur d'entrée-sortie 5"},
        {"sync",
         {.fsync = [](int) { return static_cast<int>(Failing(EIO)); }},
         EIO,
         "erreur d'entrée-sortie 5"},
        {"sync of a full disk",
         {.fsync = [](int) { return static_cast<int>(Failing(ENOSPC)); }},
         ENOSPC,
         "disque plein"},
        {"close",
         {.close =
              [](int fd) {
                  ::close(fd);
                  // The descriptor is really closed before the failure is reported, so none leaks
                  // from the test. Failing comes last because the real close may change errno.
                  return static_cast<int>(Failing(EDQUOT));
              }},
         EDQUOT,
         "quota de disque dépassé"},
        {"rename",
         {.rename = [](const char*, const char*) { return static_cast<int>(Failing(EACCES)); }},
         EACCES,
         "accès refusé"},
        {"write of a locked file",
         {.write = [](int, const void*, size_t) { return Failing(EAGAIN); }},
         EAGAIN,
         "fichier momentanément indisponible, verrouillé par un autre programme : réessayez plus "
         "tard"},
    };
    // Written once for all the cases: each must leave this content in place, so the next one
    // starts from it.
    WriteFileAtomically(target, "old content");
    for (const auto& c : cases) {
        // The count starts again for each case, or the short write would not be taken for the
        // first call.
        calls = 0;
        // No case expects 0, so a write that wrongly succeeds fails on the number as well as on
        // the empty message.
        int error = 0;
        EXPECT_EQ(
            ErrorOf([&] { WriteFileAtomically(target, "a much longer new content", c.calls); },
                    &error),
            "Impossible d'enregistrer le fichier « " + target + " » : " + c.reason + ".")
            << c.step;
        EXPECT_EQ(error, c.error) << c.step;
        EXPECT_EQ(Content(target), "old content") << c.step;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"profil.pst"}) << c.step;
    }

    // An interrupted write is taken up again.
    calls = 0;
    // The first call reports EINTR without writing a byte and the second does the work. The error
    // must not reach the caller, and the content must be whole.
    WriteFileAtomically(target, "new", {.write = [&](int fd, const void* data, size_t size) {
                            return ++calls == 1 ? Failing(EINTR) : ::write(fd, data, size);
                        }});
    EXPECT_EQ(Content(target), "new");
}

TEST_F(AtomicFile, WhatIsNoRegularFileIsNeverReplaced) {
    const fs::path sub = folder / "dossier";
    fs::create_directory(sub);
    const fs::path pipe = folder / "tube";
    // Opening a pipe for writing normally waits for a reader, and there is none here: code that
    // opened the path before looking at its type could hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // A device node of our own where we may make one; elsewhere the system's,
    // which only root could replace.
    fs::path device = "/dev/null";
    if (::geteuid() == 0) {
        device = folder / "nul";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    const struct {
        fs::path path;
        const char* reason;
        fs::file_type type;
    } cases[] = {
        {sub, "c'est un dossier", fs::file_type::directory},
        {pipe, "c'est un tube nommé, pas un fichier", fs::file_type::fifo},
        {device, "c'est un périphérique, pas un fichier", fs::file_type::character},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(c.path.string(), "pdf"); }),
                  "Impossible d'enregistrer le fichier « " + c.path.string() + " » : " + c.reason +
                      ".");
        // symlink_status does not follow links, so the entry itself is examined: it must still be
        // the folder, pipe or device it was.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.type) << c.path;
    }
    // Nor may the refused write have dropped a file into the folder it was aimed at.
    EXPECT_TRUE(fs::is_empty(sub));
    // Root has the folder, the pipe and its own device node, which makes 3. Others have 2, as
    // their device lies outside the test folder. One more would be a forgotten temporary file.
    EXPECT_EQ(Entries(folder).size(), ::geteuid() == 0 ? 3u : 2u);
}

TEST_F(AtomicFile, ALinkStaysAndTheFileItPointsToIsReplaced) {
    fs::create_directory(folder / "vrai");
    const std::string file = (folder / "vrai" / "etiquettes.pdf").string();
    WriteFileAtomically(file, "old");
    ::chmod(file.c_str(), 0640);
    // A relative link is read from the folder that holds the link, not from the current directory.
    // With the absolute link below, the chain covers both kinds.
    fs::create_symlink("vrai/etiquettes.pdf", folder / "lien.pdf");
    fs::create_symlink(folder / "lien.pdf", folder / "lien-du-lien.pdf"); // absolute

    // PendingFile is used directly so that the resolved path can be checked before anything is
    // written.
    PendingFile pending((folder / "lien-du-lien.pdf").string());
    EXPECT_EQ(pending.ResolvedTarget(), (folder / "vrai/etiquettes.pdf").string());
    pending.Write("new");
    pending.Commit();
    EXPECT_EQ(Content(file), "new");
    // A rename onto the path as given would have put a plain file in the place of the link. Both
    // links survive because the replacement happens at the resolved path.
    EXPECT_TRUE(fs::is_symlink(folder / "lien.pdf"));
    EXPECT_TRUE(fs::is_symlink(folder / "lien-du-lien.pdf"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    // The folder of the real file is the one to check for leftovers here, since that is where the
    // replacement took place.
    EXPECT_EQ(Entries(folder / "vrai"), std::vector<std::string>{"etiquettes.pdf"});

    // A link to nothing yet gets its file; links in a ring are refused.
    fs::create_symlink("nouveau.pdf", folder / "vers-rien.pdf");
    WriteFileAtomically((folder / "vers-rien.pdf").string(), "created");
    EXPECT_TRUE(fs::is_symlink(folder / "vers-rien.pdf"));
    EXPECT_EQ(Content((folder / "nouveau.pdf").string()), "created");
    // Each of the two links points to the other, so following them has no end. The message must
    // name the path the caller gave, not a link met on the way.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically((folder / "a").string(), "x"); }),
              "Impossible d'enregistrer le fichier « " + (folder / "a").string() +
                  " » : trop de liens symboliques.");
}

TEST_F(AtomicFile, ReadOnlyFileAndUnwritableFolderAreRefused) {
    WriteFileAtomically(target, "kept");
    ::chmod(target.c_str(), 0444);
    // A rename asks for write permission on the folder, not on the file it replaces, so the
    // refusal has to come from looking at the file itself. Root is held to the same result.
    EXPECT_THROW(WriteFileAtomically(target, "new"), IoError);
    EXPECT_EQ(Content(target), "kept");

    // Root writes into any folder; a folder of the proc file system refuses
    // everybody.
    std::string unwritable = (folder / "ro" / "profil.pst").string();
    if (::geteuid() == 0) {
        unwritable = "/proc/self/pastillon-profil.pst";
    } else {
        fs::create_directory(folder / "ro");
        // Without the write permission the folder can still be listed and entered, but no file can
        // be made in it.
        fs::permissions(folder / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    }
    // rfind with position 0 matches only at the start, so 0 means that the message begins with
    // this text. The reason that follows is left open, as the two folders may fail differently.
    EXPECT_EQ(ErrorOf([&] {
                  WriteFileAtomically(unwritable, "x");
              }).rfind("Impossible d'enregistrer le fichier « " + unwritable + " » : ", 0),
              0u);
    if (::geteuid() != 0) {
        fs::permissions(folder / "ro", fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(AtomicFile, ANameOfTheLongestLengthIsWrittenAndALongerOneToldInWords) {
    // 255 bytes, the most a name may have; the temporary file's name, which
    // adds a dot and a suffix, must still be one the system takes. Its cut
    // after 247 bytes falls inside the "é".
    const std::string longest = std::string(246, 'n') + "\xC3\xA9" + "tte.pdf";
    // 246 letters, 2 bytes of "é" and 7 of "tte.pdf" make 255. A cut after 247 bytes would keep
    // \xC3 without its \xA9, which is not valid UTF-8.
    ASSERT_EQ(longest.size(), 255u);
    const std::string path = (folder / longest).string();
    WriteFileAtomically(path, "old");
    // The first write creates the file and the second replaces it; both have to get by with a
    // temporary name that fits.
    WriteFileAtomically(path, "new");
    EXPECT_EQ(Content(path), "new");
    EXPECT_EQ(Entries(folder).size(), 1u);

    // One letter more makes 256 bytes, past the limit.
    const std::string tooLong = (folder / (longest + "x")).string();
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(tooLong, "x"); }),
              "Impossible d'enregistrer le fichier « " + tooLong +
                  " » : nom de fichier trop long.");
}

TEST_F(AtomicFile, SameFileThroughOtherNamesLinksAndHardLinks) {
    WriteFileAtomically(target, "x");
    // The folder must exist, because the system walks through "sous" before it goes back up by
    // "..".
    fs::create_directory(folder / "sous");
    fs::create_symlink(target, folder / "lien");
    fs::create_hard_link(target, folder / "autre-nom");
    // The same content in a separate file: equal bytes must not make two files the same.
    WriteFileAtomically((folder / "autre.pst").string(), "x");
    for (const fs::path& same : {fs::path(target), folder / "sous" / ".." / "profil.pst",
                                 folder / "lien", folder / "autre-nom"}) {
        EXPECT_TRUE(IsSameFile(target, same.string())) << same;
    }
    EXPECT_FALSE(IsSameFile(target, (folder / "autre.pst").string()));
    EXPECT_FALSE(IsSameFile(target, (folder / "absent").string()));
    // Even equal paths give false when no file stands there, so a true result means that the file
    // exists.
    EXPECT_FALSE(IsSameFile((folder / "absent").string(), (folder / "absent").string()));
}

// The temporary file is made by the first write only, so that an interrupted
// job leaves nothing; and an interruption during the write removes it.
TEST_F(AtomicFile, TheTemporaryFileLivesOnlyWhileTheContentIsWritten) {
    {
        PendingFile pending(target);
        EXPECT_TRUE(Entries(folder).empty());
        // The one entry seen after this write is the temporary file; the target appears only with
        // Commit, which is not called. Leaving the block must therefore remove the entry through
        // the destructor.
        pending.Write("new");
        EXPECT_EQ(Entries(folder).size(), 1u);
    }
    EXPECT_TRUE(Entries(folder).empty());

    WriteFileAtomically(target, "old");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The block runs in a child process, so the signal does not end the test itself. Death by
        // a signal runs no destructor: the removal must come from what RemoveTemporaryOnInterrupt
        // sets up. The child must still die of that very signal; if it survives, _Exit(0) makes
        // the check fail.
        EXPECT_EXIT(
            {
                RemoveTemporaryOnInterrupt();
                PendingFile pending(target);
                pending.Write("new");
                ::raise(signal);
                std::_Exit(0);
            },
            testing::KilledBySignal(signal), "")
            << signal;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"profil.pst"}) << signal;
        EXPECT_EQ(Content(target), "old");
    }
}

TEST_F(AtomicFile, AFolderThatCannotBeWrittenIsNamed) {
    const std::string throughAFile = target + "/x.pst";
    WriteFileAtomically(target, "x");
    // The constructor alone must throw, before any content is handed over. The path goes through
    // target, which is a plain file by now.
    EXPECT_EQ(ErrorOf([&] { PendingFile pending(throughAFile); }),
              "Impossible d'enregistrer le fichier « " + throughAFile +
                  " » : un élément du chemin est un fichier, pas un dossier.");

    // Permissions do not stop root, so the rest would not fail as expected; the check above has
    // already run for root too.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    const fs::path locked = folder / "fige";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string path = (locked / "profil.pst").string();
    // The message must name the folder that refuses as well as the file, since that is where the
    // user has to change the rights.
    EXPECT_EQ(ErrorOf([&] { PendingFile pending(path); }),
              "Impossible d'enregistrer le fichier « " + path + " » : accès refusé au dossier « " +
                  locked.string() + " ».");
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace
