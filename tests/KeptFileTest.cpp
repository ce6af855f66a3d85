// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/KeptFile.h"

#include <filesystem>
#include <fstream>
#include <vector>
#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/core/ReadFile.h"
#include "platform/core/SettingsText.h"
#include "platform/core/UserError.h"

namespace fs = std::filesystem;

namespace {

// Paths as the program gives them, UTF-8 on every system.
fs::path FromUtf8(const std::string& name) {
    // A path built from a plain char string is read in the system's own encoding, which on Windows
    // need not be UTF-8. A char8_t string is taken as UTF-8 everywhere.
    return fs::path(std::u8string(name.begin(), name.end()));
}

// A file as the program's earlier versions wrote it: the set-up, the folders
// and two printers' calibration.
const std::string kKeptFile = "[configuration]\n"
                              "colonnes=3\n"
                              "police1_nom=Liberation Serif\n"
                              "\n"
                              "[dossiers]\n"
                              "extractions=\"/home/secr\xC3\xA9taire/Base, \xC3\xA9\x63ole\"\n"
                              "\n"
                              "[reglage]\n"
                              "Bureau\\decalage_x_mm=1.5\n"
                              "Imprimer%20dans%20un%20fichier%20%28PDF%29\\echelle_y_pourcent=100.2\n";

// Gives each test a folder of its own holding the settings file's path. The file itself does not
// exist until a test writes it, so reading without writing first covers the very first start.
class KeptFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Process number and test name together keep apart tests that run at the same time in
        // several processes.
        folder = fs::path(testing::TempDir()) /
                 ("kept-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that ended before TearDown may have left files under the same name. A
        // leftover ".illisible" would change the name under which a damaged file is set aside.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // AFolderNamedWithAccentsIsMadeAndKeepsItsFile cuts this name off again by its 14
        // characters, so the two must change together.
        path = (folder / "Pastillon.conf").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    // Binary, so that Windows does not turn \n into \r\n: the tests compare exact bytes. The
    // stream is a temporary, closed at the end of the statement, and the file is complete for
    // whatever reads it next.
    void Write(const std::string& where, const std::string& bytes) const {
        std::ofstream(FromUtf8(where), std::ios::binary) << bytes;
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    static std::string Content(const std::string& where) {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(where, bytes)) << where;
        return bytes;
    }
    // One value for each of the two printers in kKeptFile. The second name is escaped in the file
    // and asked for here in plain letters, so this checks the unescaping too.
    static void ExpectCalibrationKept(const KeptValues& kept) {
        EXPECT_EQ(kept.Value("reglage/Bureau/decalage_x_mm"), "1.5");
        EXPECT_EQ(kept.Value("reglage/Imprimer dans un fichier (PDF)/echelle_y_pourcent"), "100.2");
    }
    fs::path folder;
    std::string path;
};

TEST_F(KeptFileTest, AFileOfAnEarlierVersionReadsWholeAndAnUpdateKeepsEveryOtherLine) {
    // The added comment line shows that an update keeps even lines that hold no entry.
    const std::string file = "# mes réglages\n" + kKeptFile;
    Write(path, file);
    const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
    // An empty note means the file was read whole and nothing was set aside.
    EXPECT_EQ(kept->StartNote(), "");
    ExpectCalibrationKept(*kept);
    EXPECT_EQ(kept->Value("configuration/police1_nom"), "Liberation Serif");
    EXPECT_EQ(kept->Value("dossiers/extractions"), "/home/secr\xC3\xA9taire/Base, \xC3\xA9\x63ole")
        << "a comma in a quoted value is part of it";
    kept->Keep({{"configuration/colonnes", "4"}});
    std::string expected = file;
    // 11 is the length of "colonnes=3\n". The rewritten line ends in \r\n while all the others
    // keep their \n.
    expected.replace(expected.find("colonnes=3\n"), 11, "colonnes=4\r\n");
    EXPECT_EQ(Content(path), expected);
}

// Each damage leaves the calibration of every printer readable, the file as
// it was kept beside, one sentence saying what did not read, and a file
// that reads whole again in its place.
TEST_F(KeptFileTest, ADamagedFileIsSetAsideAndWhatReadIsKept) {
    const struct {
        const char* what;
        // A std::string and not a char pointer, because one case starts with NUL bytes, at which a
        // C string would end. The message shows each of the six as a question mark.
        std::string bytes;
        std::string told;
    } cases[] = {
        {"an unbalanced quote",
         "[configuration]\npolice1_nom=\"Liberation Serif\n" + kKeptFile.substr(16),
         "la ligne 2 (« police1_nom=\"Liberation Serif ») ne se lit pas"},
        {"NUL bytes at the start", std::string(6, '\0') + "\n" + kKeptFile,
         "la ligne 1 (« ?????? ») ne se lit pas"},
        {"a line that is no entry", kKeptFile + "ceci n'est pas un réglage\n",
         "la ligne 11 (« ceci n'est pas un réglage ») ne se lit pas"},
        {"an escape that means nothing",
         kKeptFile + "profils=C:\\Users\\moi\n",
         "la ligne 11 (« profils=C:\\Users\\moi ») ne se lit pas"},
        {"a section written twice", kKeptFile + "[Configuration]\nlignes=3\n",
         "la ligne 11 (« [Configuration] ») et la ligne 12 (« lignes=3 ») ne se lisent pas"},
        {"an entry before any section", "colonnes=3\n" + kKeptFile,
         "la ligne 1 (« colonnes=3 ») ne se lit pas"},
        {"a key spelt otherwise than it is written", kKeptFile + "Bureau/x=1\n",
         "la ligne 11 (« Bureau/x=1 ») ne se lit pas"},
        {"a section left open", "[configuration\ncolonnes=3\n" + kKeptFile,
         "la ligne 1 (« [configuration ») et la ligne 2 (« colonnes=3 ») ne se lisent pas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files of the previous case must go. With the old ".illisible" still there, the next
        // damaged file would be set aside under a dated name and the checks below would look at
        // the wrong one.
        fs::remove(path);
        fs::remove(path + ".illisible");
        Write(path, c.bytes);
        const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
        ExpectCalibrationKept(*kept);
        const std::string note = kept->StartNote();
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
        EXPECT_NE(note.find("gardé tel quel dans « Pastillon.conf.illisible »"), std::string::npos)
            << note;
        // The copy is compared byte for byte with the damaged file, unreadable line included:
        // nothing is lost, even what could not be understood.
        EXPECT_EQ(Content(path + ".illisible"), c.bytes);
        // A second start finds the rewritten file whole and has nothing to tell, so the user does
        // not get the same message at each start.
        const std::unique_ptr<KeptFile> again = KeptFile::Read(path);
        EXPECT_EQ(again->StartNote(), "");
        ExpectCalibrationKept(*again);
        // The object that met the damage can still write afterwards, and a fresh reading finds the
        // value in the file.
        kept->Keep({{"configuration/lignes", "8"}});
        EXPECT_EQ(KeptFile::Read(path)->Value("configuration/lignes"), "8");
    }
}

#ifndef _WIN32
// A link to a file that is no settings file is set aside as the link: the
// file it points to is never written.
TEST_F(KeptFileTest, ALinkToAnotherFileIsSetAsideAndThatFileLeftAlone) {
    // The target is ordinary text whose first line is no entry, so it reads as a damaged settings
    // file. Writing through the link would replace the user's notes.
    const std::string other = (folder / "notes.txt").string();
    Write(other, "Liste des courses\n- pain\n");
    fs::create_symlink(other, path);
    const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
    const std::string note = kept->StartNote();
    EXPECT_NE(note.find("la ligne 1 (« Liste des courses »)"), std::string::npos) << note;
    // The link itself was moved, not a copy of what it points to, and the settings path no longer
    // leads to the other file.
    EXPECT_TRUE(fs::is_symlink(path + ".illisible"));
    EXPECT_FALSE(fs::is_symlink(path));
    kept->Keep({{"configuration/colonnes", "3"}});
    EXPECT_EQ(Content(other), "Liste des courses\n- pain\n");
    EXPECT_EQ(KeptFile::Read(path)->Value("configuration/colonnes"), "3");
}
#endif

// The name ".illisible" is already taken, so the new one gets a suffix after a dash. Replacing the
// older file would lose the first damage's only copy.
TEST_F(KeptFileTest, ASecondDamagedFileIsSetAsideUnderTheDate) {
    Write(path + ".illisible", "la première");
    Write(path, "pas un réglage\n");
    const std::string note = KeptFile::Read(path)->StartNote();
    EXPECT_NE(note.find("« Pastillon.conf.illisible-"), std::string::npos) << note;
    EXPECT_EQ(Content(path + ".illisible"), "la première");
}

// Something that is not a regular file is neither moved aside nor replaced: the defaults apply,
// and the note says that nothing will be kept.
TEST_F(KeptFileTest, WhatIsNoRegularFileStartsOnTheDefaultsAndIsNeverWritten) {
    const std::string elsewhere = (folder / "ailleurs").string();
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and receive both paths as
        // arguments. The second path is for the case where the settings path is a link and its
        // target needs a place of its own.
        void (*make)(const std::string& path, const std::string& elsewhere);
        const char* told;
    } cases[] = {
        {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); },
         "est un dossier, pas un fichier ordinaire"},
#ifndef _WIN32
        {"a pipe", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0600); },
         "est un tube, pas un fichier ordinaire"},
        {"a link to a pipe",
         [](const std::string& p, const std::string& e) {
             ::mkfifo(e.c_str(), 0600);
             fs::create_symlink(e, p);
         },
         "est un tube, pas un fichier ordinaire"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        // Removing a link leaves its target in place, so the target is removed apart. Otherwise
        // mkfifo would find the name already in use.
        fs::remove_all(elsewhere);
        c.make(path, elsewhere);
        // A plain opening of a pipe waits for a writer, and here none comes. The kind of thing
        // behind the path has to be found out without such a wait, through a link as well, or the
        // test would hang.
        const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
        EXPECT_EQ(kept->Value("configuration/colonnes"), std::nullopt);
        const std::string note = kept->StartNote();
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
        EXPECT_NE(note.find("ne gardera rien"), std::string::npos) << note;
        kept->Keep({{"configuration/colonnes", "3"}}); // told once: nothing more
        // What stood at the path was not set aside, unlike a regular file that is damaged.
        EXPECT_FALSE(fs::exists(path + ".illisible"));
        // Another writer of the same file says why it cannot.
        try {
            // A new object whose note has not been asked for, so its Keep() has to throw to make
            // the reason known. The object above had already given it and stays silent.
            KeptFile::Read(path)->Keep({{"configuration/colonnes", "3"}});
            ADD_FAILURE() << "nothing was said";
        } catch (const UserError& error) {
            EXPECT_NE(std::string(error.what()).find("pas un fichier ordinaire"),
                      std::string::npos)
                << error.what();
        }
    }
}

// A read failure and a write failure each have their own sentence.
TEST_F(KeptFileTest, AFileDamagedSinceTheStartIsNotWrittenOverAndAWriteFailureIsSaid) {
    Write(path, kKeptFile);
    const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
    // Changed behind the object's back. Keep() must look at the file again and refuse, for an
    // update based on what was read at the start would wipe out the new line.
    Write(path, kKeptFile + "abîmé depuis\n");
    try {
        kept->Keep({{"configuration/colonnes", "5"}});
        ADD_FAILURE() << "nothing was said";
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find("ne se lit plus en entier"), std::string::npos)
            << error.what();
    }
    // The refusal leaves the file exactly as it was, damage included.
    EXPECT_EQ(Content(path), kKeptFile + "abîmé depuis\n");

    // A regular file stands where a folder would have to be made, so the write fails whatever the
    // user's rights. Removing permissions would not stop an administrator.
    const std::string blocked = (folder / "bloque").string();
    Write(blocked, "un fichier où irait le dossier");
    try {
        KeptFile::Read(blocked + "/Pastillon.conf")->Keep({{"configuration/colonnes", "5"}});
        ADD_FAILURE() << "nothing was said";
    } catch (const UserError& error) {
        // rfind() with position 0 looks at the start only, so the result is 0 just when the
        // message begins with this text. The reason in brackets comes from the system and its
        // wording varies.
        EXPECT_EQ(std::string(error.what())
                      .rfind("Ce qui est gardé pour la prochaine fois n'a pas pu être "
                             "enregistré dans « " + blocked + "/Pastillon.conf » (",
                             0),
                  0u)
            << error.what();
    }
}

// A user's folder is often named with accents: the folders are made, the
// file read and set aside under the very name given.
TEST_F(KeptFileTest, AFolderNamedWithAccentsIsMadeAndKeepsItsFile) {
    // Takes off the 14 characters of "Pastillon.conf", leaving the folder with its separator, and
    // goes two levels deeper. The euro sign takes three bytes in UTF-8 and does not exist in
    // Latin-1.
    const std::string where = path.substr(0, path.size() - 14) +
                              "H\xC3\xA9l\xC3\xA8ne \xE2\x82\xAC/Pastillon/Pastillon.conf";
    // Neither the folders nor the file exist yet: reading gives an object without values, and
    // Keep() makes the folders on the way.
    KeptFile::Read(where)->Keep({{"configuration/colonnes", "4"}});
    EXPECT_EQ(KeptFile::Read(where)->Value("configuration/colonnes"), "4");
    Write(where, Content(where) + "abîmé\n");
    const std::string note = KeptFile::Read(where)->StartNote();
    EXPECT_NE(note.find("« " + where + " »"), std::string::npos) << note;
    EXPECT_NE(note.find("gardé tel quel dans « Pastillon.conf.illisible »"), std::string::npos)
        << note;
    // Goes through FromUtf8() because the folder's accents would be misread on Windows if the
    // string were made a path directly.
    EXPECT_TRUE(fs::exists(FromUtf8(where + ".illisible")));
    EXPECT_EQ(KeptFile::Read(where)->Value("configuration/colonnes"), "4");
}

TEST_F(KeptFileTest, KeysForgottenGoAndTheOthersStay) {
    Write(path, kKeptFile);
    // Nothing to keep and one key to forget; the last member is the wording for what is being
    // changed.
    KeptFile::Read(path)->Change({{}, {"reglage/Bureau/decalage_x_mm"}, "Le réglage"});
    const std::unique_ptr<KeptFile> kept = KeptFile::Read(path);
    EXPECT_EQ(kept->Value("reglage/Bureau/decalage_x_mm"), std::nullopt);
    // The other printer's entry is in the same section, so forgetting one key must not take the
    // section with it.
    EXPECT_EQ(kept->Value("reglage/Imprimer dans un fichier (PDF)/echelle_y_pourcent"), "100.2");
}

// Values and names as the files of earlier versions wrote them.
TEST(SettingsText, ValuesReadAndWriteAsEarlierFilesHaveThem) {
    // A comma or a blank at either end puts the value in quotes, a leading @ is doubled, and
    // backslashes and double quotes are escaped. After a hexadecimal escape the next hexadecimal
    // digit is escaped too: byte 1 followed by "5" is written \x1\x35, because \x15 would read
    // back as a single character.
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"Liberation Serif", "Liberation Serif"},
        {"/home/a, b", "\"/home/a, b\""},
        {" blancs ", "\" blancs \""},
        {"C:\\Users", "C:\\\\Users"},
        {"dit \"oui\"", "dit \\\"oui\\\""},
        {"@moi", "@@moi"},
        {"tab\there", "tab\\there"},
        {std::string("\x01" "5", 2), "\\x1\\x35"},
        {"\xC3\xA9" "cole", "\xC3\xA9" "cole"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrittenSettingsValue(c.value), c.written) << c.value;
        EXPECT_EQ(ReadSettingsValue(c.written), c.value) << c.written;
    }
    // Each of these gives no value instead of a guess: a quote left open, a bare comma, an unknown
    // or cut escape, a NUL, bytes that are not UTF-8, an @ form. The NUL case passes its length,
    // or the string would stop after "n".
    for (const std::string& unreadable : std::vector<std::string>{"\"ouvert", "a, b", "\\q", "fin\\", std::string("n\0ul", 4), "\xE9t\xE9", "@Size(1 2)"}) {
        EXPECT_EQ(ReadSettingsValue(unreadable), std::nullopt) << unreadable;
    }
    // The part before the first slash is the section, and later slashes become backslashes.
    // Percent signs are escaped again, so %2F becomes %252F and is not taken for a slash on the
    // way back. A character up to FF takes two digits, a higher one %U and four. A key without a
    // slash goes to General, so a group really called General is written %General.
    const struct {
        std::string key;
        std::string section;
        std::string name;
    } places[] = {
        {"configuration/colonnes", "configuration", "colonnes"},
        {"reglage/Bureau%2F1er/decalage_x_mm", "reglage", "Bureau%252F1er\\decalage_x_mm"},
        {"reglage/Caf\xC3\xA9 \xE2\x82\xAC/x", "reglage", "Caf%E9%20%U20AC\\x"},
        {"seul", "General", "seul"},
        {"General/x", "%General", "x"},
    };
    for (const auto& p : places) {
        const SettingsPlace place = PlaceOfKey(p.key);
        EXPECT_EQ(place.section, p.section) << p.key;
        EXPECT_EQ(place.key, p.name) << p.key;
        // The way back must give the same key, or a value written under one name would be looked
        // for under another.
        EXPECT_EQ(KeyOfPlace(place.section, place.key), p.key);
    }
}

} // namespace
