// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Profile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"

namespace fs = std::filesystem;

// Checks that label profiles, INI text in Latin-1 or UTF-8, are loaded, saved and reported on as
// the user expects, using real files in a folder of the process's own. Most tests put bytes down
// with `Write` or `SaveProfile`, then compare either the whole file through `Content` or the
// settings that `LoadProfile` returns. Those settings keep margins and counts as read, and
// `ClampedLayout` turns them into a layout within bounds. The fixture's `fonts` are both what is
// saved and what a load falls back on for some values. Saving over an existing file updates it, so
// tests that save twice depend on what the first save left. `PrintTo` only makes fonts readable in
// failure messages.
void PrintTo(const FontDescription& f, std::ostream* os) {
    *os << f.face << " " << f.size << " " << f.bold << f.italic << f.underline << f.strikeOut << " "
        << f.color << " " << f.charset;
}

namespace {

// The exact bytes that saving the initial layout with default fonts gives in a new file, used as
// the base of most expected contents. Accented keys are single bytes, \xE9 being é in Latin-1. The
// charset has no key, so it never comes back from a file.
std::string DefaultProfileBytes() {
    std::string bytes = "[Marges]\r\ngauche=10\r\ndroite=10\r\nhaut=10\r\nbas=10\r\n"
                        "[Etiquettes]\r\nHorizontales=4\r\nVerticales=10\r\n";
    for (int i = 1; i <= 3; ++i) {
        bytes += "[Police" + std::to_string(i) +
                 "]\r\nNom=Arial\r\nTaille=15\r\nGras=0\r\nItalique=0\r\n"
                 "Soulign\xE9=0\r\nBarr\xE9=0\r\nCouleur=0\r\n";
    }
    return bytes;
}

class Profile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        folder = fs::path(testing::TempDir()) / ("profile-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "profil.pst").string();
        // Each test begins without a profile: a save merges into a file that is already there, so
        // leftovers would change the result.
        fs::remove(path);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Content() const {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }
    // Binary mode keeps the line ends and odd bytes as given. Earlier content is replaced, and the
    // stream closes at the end of the statement, so the next line sees the whole file.
    void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

    fs::path folder;
    std::string path;
    // Three default fonts (Arial, 15, black) unless a test changes them.
    LineFonts fonts{};
};

TEST_F(Profile, DefaultSetUpSavesTheDefaultFileByteForByte) {
    SaveProfile(path, InitialLabelLayout(), fonts);
    EXPECT_EQ(Content(), DefaultProfileBytes());
}

TEST_F(Profile, HouseholdOptionsAreKeysOfTheirOwnAfterTheSheetSetUp) {
    // Turning one option on writes its neighbour too, as 0. With all of them off and a new file,
    // as in the test above, the section is not written at all.
    SaveProfile(path, InitialLabelLayout(), fonts, {.ByHousehold = true});
    EXPECT_EQ(Content(), DefaultProfileBytes() +
                             "[Responsables]\r\nUneEtiquetteParFoyer=1\r\nCivilit\xE9=0\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{true, false}));

    // Both off over a file that holds them: written off, not left on.
    SaveProfile(path, InitialLabelLayout(), fonts, {});
    EXPECT_EQ(Content(), DefaultProfileBytes() +
                             "[Responsables]\r\nUneEtiquetteParFoyer=0\r\nCivilit\xE9=0\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{}));

    // Section and key names match whatever their case, accented letters included: \xC9 is É, and
    // finds the key otherwise written with \xE9.
    Write(DefaultProfileBytes() + "[RESPONSABLES]\r\ncivilit\xC9=1\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{false, true}));
    EXPECT_TRUE(LoadProfile(path, fonts).HoldsOptions);
    Write(DefaultProfileBytes()); // saved before the options existed, or a sheet alone
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{}));
    // `Options` is the same for a file that switches everything off and for one that says nothing;
    // `HoldsOptions` tells the two apart.
    EXPECT_FALSE(LoadProfile(path, fonts).HoldsOptions);
    Write("[Responsables]\r\nUneEtiquetteParFoyer=1\r\n"); // the options alone still read
    EXPECT_TRUE(LoadProfile(path, fonts).Read);
    EXPECT_TRUE(LoadProfile(path, fonts).Options.ByHousehold);
}

TEST_F(Profile, TheCoupleOrderIsWrittenOnlyWhenOnOrAlreadyThere) {
    // `WomenFirst` alone is enough to bring the whole section in, with the two older keys at 0.
    SaveProfile(path, InitialLabelLayout(), fonts, {.WomenFirst = true});
    EXPECT_EQ(Content(), DefaultProfileBytes() + "[Responsables]\r\nUneEtiquetteParFoyer=0\r\n"
                                                 "Civilit\xE9=0\r\nMadameEnPremier=1\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{false, false, true}));

    // Turned off over a file that holds it: written off.
    SaveProfile(path, InitialLabelLayout(), fonts, {.ByHousehold = true});
    // The same save updates one key from 0 to 1 and another from 1 to 0. The key that is now off
    // stays in the file; removing it is not what is expected.
    EXPECT_EQ(Content(), DefaultProfileBytes() + "[Responsables]\r\nUneEtiquetteParFoyer=1\r\n"
                                                 "Civilit\xE9=0\r\nMadameEnPremier=0\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Options, (HouseholdOptions{true, false, false}));
}

TEST_F(Profile, LetterOptionsAreASectionOfTheirOwnWrittenOnlyWhenUsed) {
    // The three flags follow the order of the keys: true, false, true is written as 1, 0, 1. The
    // household options are off, so no [Responsables] section comes with them.
    SaveProfile(path, InitialLabelLayout(), fonts, {}, {}, {true, false, true});
    EXPECT_EQ(Content(), DefaultProfileBytes() + "[Courrier]\r\nNormePostale=1\r\n"
                                                 "NomDeFamille=0\r\nAdressesDesFamilles=1\r\n");
    EXPECT_EQ(LoadProfile(path, fonts).Letters, (LetterOptions{true, false, true}));
    SaveProfile(path, InitialLabelLayout(), fonts, {}, {}, {false, true, false});
    EXPECT_EQ(LoadProfile(path, fonts).Letters, (LetterOptions{false, true, false}));
    // The file still holds the section from the save before, with its second key on. A save that
    // skipped the section because the options are off would leave that key at 1, and the load
    // below would show it.
    SaveProfile(path, InitialLabelLayout(), fonts);
    EXPECT_EQ(LoadProfile(path, fonts).Letters, LetterOptions{});
    Write(DefaultProfileBytes()); // saved before the options existed
    EXPECT_EQ(LoadProfile(path, fonts).Letters, LetterOptions{});
    Write("[Courrier]\r\nNormePostale=1\r\n"); // the options alone still read
    EXPECT_TRUE(LoadProfile(path, fonts).Read);
    EXPECT_TRUE(LoadProfile(path, fonts).Letters.PostalNorm);
}

TEST_F(Profile, SaveLoadSaveRoundTrip) {
    LabelLayoutRecord layout = MakeLabelLayout(5, 6, 7, 8, 3, 8);
    // Between them the three fonts use each style both on and off, and colours of which two are
    // neither black nor white, so a swapped or dropped key shows up in the comparison.
    fonts[0] = {"Liberation Serif", 12, true, false, true, false, 0x0000FF, kDefaultCharset};
    fonts[1] = {"DejaVu Sans", 9, false, true, false, true, 16777215, kDefaultCharset};
    fonts[2] = {"Arial", 20, true, true, true, true, 0x123456, kDefaultCharset};
    SaveProfile(path, layout, fonts);
    const std::string first = Content();
    // Loaded over default fonts, so the faces, sizes, styles and colours compared below can only
    // come from the file.
    const ProfileSettings loaded = LoadProfile(path, LineFonts{});
    EXPECT_EQ(loaded.Fonts, fonts);
    const LabelLayoutRecord again = ClampedLayout(loaded);
    // Without the old file the second save has nothing to merge into, and must give the same bytes
    // from the loaded values alone.
    fs::remove(path);
    SaveProfile(path, again, loaded.Fonts);
    EXPECT_EQ(Content(), first);
}

TEST_F(Profile, ASheetWithGapsKeepsTheNearestWholeMarginsAndItsOwnSection) {
    // Avery L7160: margins 7.2, 7.22, 15.15 and 15.15 mm, 2.54 mm gaps across.
    const LabelLayoutRecord layout =
        LayoutOfLabels({3, 7, {6350}, {3810}, {720}, {1515}, {6604}, {3810}});
    SaveProfile(path, layout, fonts, {}, "Avery L7160");
    std::string expected = DefaultProfileBytes();
    // [Marges] holds whole millimetres only, so 7.2 and 7.22 become 7, and 15.15 becomes 15. The
    // exact lengths go to [Planche].
    expected.replace(expected.find("gauche=10\r\ndroite=10\r\nhaut=10\r\nbas=10"),
                     std::string("gauche=10\r\ndroite=10\r\nhaut=10\r\nbas=10").size(),
                     "gauche=7\r\ndroite=7\r\nhaut=15\r\nbas=15");
    expected.replace(expected.find("Horizontales=4\r\nVerticales=10"),
                     std::string("Horizontales=4\r\nVerticales=10").size(),
                     "Horizontales=3\r\nVerticales=7");
    // Lengths are written with a decimal point and without trailing zeros, after the other
    // sections.
    expected += "[Planche]\r\nGauche=7.2\r\nDroite=7.22\r\nHaut=15.15\r\nBas=15.15\r\n"
                "EspaceHorizontal=2.54\r\nEspaceVertical=0\r\nReference=Avery L7160\r\n";
    EXPECT_EQ(Content(), expected);

    const ProfileSettings loaded = LoadProfile(path, fonts);
    ASSERT_TRUE(loaded.Sheet);
    EXPECT_EQ(loaded.Sheet->Reference, "Avery L7160");
    // The exact lengths come back, not the rounded margins, and agreement between the two sections
    // gives no note.
    EXPECT_EQ(ClampedLayout(loaded), layout);
    EXPECT_TRUE(loaded.Notes.empty());

    // Back to a sheet of today: the section, once there, follows it.
    SaveProfile(path, InitialLabelLayout(), fonts);
    const ProfileSettings today = LoadProfile(path, fonts);
    // Had the first save's [Planche] stayed unchanged, its gaps or its reference would show in
    // these two checks.
    EXPECT_EQ(ClampedLayout(today), InitialLabelLayout());
    EXPECT_EQ(today.Sheet->Reference, "");
}

TEST_F(Profile, TheSheetSectionIsTakenOnlyWhereItAgreesWithTheWholeMargins) {
    const std::string sheet = "[Planche]\r\nGauche=7.2\r\nDroite=7.22\r\nHaut=15.15\r\n"
                              "Bas=15.15\r\nEspaceHorizontal=2.54\r\nReference=Avery L7160\r\n";
    const std::string grid = "[Etiquettes]\r\nHorizontales=3\r\nVerticales=7\r\n";
    // Saved since by a program that knew only the whole margins.
    Write("[Marges]\r\ngauche=12\r\ndroite=7\r\nhaut=15\r\nbas=15\r\n" + grid + sheet);
    const ProfileSettings changed = LoadProfile(path, fonts);
    // One margin out of four is enough to drop the whole section: 7.2 rounds to 7 but [Marges]
    // says 12, while the other three still agree. The gaps and the reference go with it.
    EXPECT_FALSE(changed.Sheet);
    EXPECT_EQ(ClampedLayout(changed), MakeLabelLayout(12, 7, 15, 15, 3, 7));
    EXPECT_EQ(changed.Notes,
              std::vector<std::string>{
                  "les marges de [Planche] (7,2, 7,22, 15,15, 15,15 mm) ne sont plus celles de "
                  "[Marges], qui ont été changées depuis : les marges de [Marges], sans espace "
                  "entre les étiquettes, sont prises"});

    // A length that does not read, or lies out of bounds, is said.
    Write("[Marges]\r\ngauche=7\r\ndroite=7\r\nhaut=15\r\nbas=15\r\n" + grid +
          "[Planche]\r\nGauche=7,2 mm\r\nHaut=15.15\r\nEspaceHorizontal=70\r\n");
    // Each bad length is replaced on its own and the section is kept. `Gauche` does not read, so
    // it takes the whole margin 7; `Haut` reads 15.15, which agrees with 15; the gap of 70 is
    // brought down to 50. `Droite`, `Bas` and `EspaceVertical` are absent, which gives no note.
    const ProfileSettings odd = LoadProfile(path, fonts);
    ASSERT_TRUE(odd.Sheet);
    EXPECT_EQ(odd.Sheet->Margins[0], Length::Mm(7));
    EXPECT_EQ(odd.Sheet->Margins[2], Length{1515});
    EXPECT_EQ(odd.Sheet->GapX, Length::Mm(50));
    EXPECT_EQ(odd.Notes,
              (std::vector<std::string>{
                  "« Gauche » de [Planche] vaut « 7,2 mm », qui n'est pas une longueur en mm (par "
                  "exemple 7.2) : la marge de [Marges], 7 mm, est prise à la place",
                  "« EspaceHorizontal » de [Planche] vaut « 70 », hors des bornes 0 à 50 : 50 est "
                  "pris à la place"}));
}

TEST_F(Profile, SaveUpdatesAnExistingFileInPlace) {
    // Mixes what a save must leave alone (a comment, a foreign section, a blank line, an unknown
    // key) with profile keys in another case and sections that are only partly filled.
    const std::string before = "; Planche Avery\r\n"
                               "[Imprimante]\r\n"
                               "nom=Bureau\r\n"
                               "\r\n"
                               "[MARGES]\r\n"
                               "GAUCHE=3\r\n"
                               "remarque=garder\r\n"
                               "[Police2]\r\n"
                               "Nom=Courier\r\n"
                               "Couleur=255\r\n";
    Write(before);
    SaveProfile(path, InitialLabelLayout(), fonts);
    // Known keys change value where they stand and keep their spelling. Missing keys go to the end
    // of their own section, before the next header, and missing sections go to the end of the file
    // in the usual order.
    std::string expected = "; Planche Avery\r\n"
                           "[Imprimante]\r\n"
                           "nom=Bureau\r\n"
                           "\r\n"
                           "[MARGES]\r\n"
                           "GAUCHE=10\r\n"
                           "remarque=garder\r\n"
                           "droite=10\r\nhaut=10\r\nbas=10\r\n"
                           "[Police2]\r\n"
                           "Nom=Arial\r\n"
                           "Couleur=0\r\n"
                           "Taille=15\r\nGras=0\r\nItalique=0\r\nSoulign\xE9=0\r\nBarr\xE9=0\r\n"
                           "[Etiquettes]\r\nHorizontales=4\r\nVerticales=10\r\n"
                           "[Police1]\r\nNom=Arial\r\nTaille=15\r\nGras=0\r\nItalique=0\r\n"
                           "Soulign\xE9=0\r\nBarr\xE9=0\r\nCouleur=0\r\n"
                           "[Police3]\r\nNom=Arial\r\nTaille=15\r\nGras=0\r\nItalique=0\r\n"
                           "Soulign\xE9=0\r\nBarr\xE9=0\r\nCouleur=0\r\n";
    EXPECT_EQ(Content(), expected);
}

TEST_F(Profile, MissingFileAndMissingEntriesGiveTheDefaults) {
    // These differ from the defaults on purpose, to show which of the caller's values survive a
    // load: for a missing file the charset does, the face and the bold style do not.
    fonts[0].face = "Courier";
    fonts[0].bold = true;
    fonts[0].charset = 0;
    // What cannot be read as a file loads at once as a missing one: a pipe
    // without a writer and a device that never ends among them.
    const std::string pipe = (folder / "tube.pst").string();
    // Nothing writes to this pipe, so an ordinary open for reading would block and the test would
    // hang rather than fail.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& unreadable :
         {(folder / "absent.pst").string(), pipe, std::string("/dev/zero"), folder.string()}) {
        const ProfileSettings missing = LoadProfile(unreadable, fonts);
        EXPECT_EQ(ClampedLayout(missing).LabelHeight, InitialLabelLayout().LabelHeight)
            << unreadable;
        EXPECT_EQ(missing.Columns, 4) << unreadable;
        EXPECT_EQ(missing.Fonts[0].face, "Arial") << unreadable;
        EXPECT_FALSE(missing.Fonts[0].bold) << unreadable;
        EXPECT_EQ(missing.Fonts[0].size, 15) << unreadable;
        EXPECT_EQ(missing.Fonts[0].charset, 0) << unreadable; // left as it was
        EXPECT_FALSE(missing.Read) << unreadable;
    }
    // Nor is a file that holds none of the entries a profile; one entry is.
    for (const auto& [content, read] :
         {std::pair{"", false}, std::pair{"Nom responsable;Pr\xE9nom responsable\r\n", false},
          std::pair{"[Autre]\r\nNom=Arial\r\n[Police4]\r\nGras=1\r\n", false},
          std::pair{"[police2]\r\nBARR\xC9=1\r\n", true},
          std::pair{"[Marges]\r\nbas=\r\n", true}}) {
        Write(content);
        // The entry must be a known key in a known section: `Nom` under [Autre] and `Gras` under
        // [Police4] do not count. An entry with an empty value, as in `bas=`, does.
        EXPECT_EQ(LoadProfile(path, fonts).Read, read) << content;
    }

    // Puts one odd value in nearly every kind of entry: numbers out of bounds, words in place of
    // numbers, an empty name, a hexadecimal colour and a name that is too long.
    Write("[marges]\r\nGAUCHE=150\r\nDroite=-5\r\n[ETIQUETTES]\r\nhorizontales=0\r\n"
          "VERTICALES=25\r\n[police1]\r\nnom=\r\ntaille=grand\r\ngras=2\r\n"
          "Italique=oui\r\nCOULEUR=$FF\r\n[Police2]\r\nNom=" +
          std::string(40, 'x') + "\r\nTaille=-3\r\nBarr\xE9=1\r\n");
    const ProfileSettings s = LoadProfile(path, fonts);
    EXPECT_EQ(s.MarginLeft, 150); // clamped by the spin controls, not here
    EXPECT_EQ(s.MarginRight, -5);
    EXPECT_EQ(s.MarginTop, 10);
    // The bounds are applied here: 150 becomes 100 and -5 becomes 0 for the margins, 0 columns
    // become 1 and 25 rows become 20.
    const LabelLayoutRecord layout = ClampedLayout(s);
    EXPECT_EQ(layout.MarginLeft, Length::Mm(100));
    EXPECT_EQ(layout.MarginRight, Length::Mm(0));
    EXPECT_EQ(layout.Columns, 1);
    EXPECT_EQ(layout.Rows, 20);
    // An empty name differs from a missing one: it keeps the caller's face, where the missing file
    // above gave Arial.
    EXPECT_EQ(s.Fonts[0].face, "Courier"); // an empty name keeps the typeface
    EXPECT_EQ(s.Fonts[0].size, 15);
    // A flag is on for a number other than 0, here 2, while a word such as `oui` leaves it at its
    // default.
    EXPECT_TRUE(s.Fonts[0].bold);
    EXPECT_FALSE(s.Fonts[0].italic);
    // `$FF` is read as hexadecimal, 255.
    EXPECT_EQ(s.Fonts[0].color, 255);
    EXPECT_EQ(s.Fonts[1].face, std::string(31, 'x'));
    EXPECT_EQ(s.Fonts[1].size, -3); // taken as read
    EXPECT_TRUE(s.Fonts[1].strikeOut);
    EXPECT_EQ(s.Fonts[2], FontDescription{});
}

// The values the file's entries give are those above; each entry that gives
// something else than it says is named once, with what is taken instead.
TEST_F(Profile, EntriesThatDoNotReadAsTheySayAreNamed) {
    // The first case shows that unusual but readable values, `2` for a flag and `$FF` for a
    // colour, give no note. The others show how a value is quoted: Latin-1 letters come out as
    // UTF-8, a NUL byte as `?`, and a long value is cut after 40 characters with an ellipsis. A
    // bad number is never taken in part: 5.5 gives the default 10, not 5.
    const struct {
        std::string entries;
        std::vector<std::string> notes;
    } cases[] = {
        {"[Marges]\r\ngauche=12\r\n[Police1]\r\nGras=2\r\nCouleur=$FF\r\n", {}},
        {"[Marges]\r\nhaut=5.5\r\n",
         {"« haut » de [Marges] vaut « 5.5 », qui n'est pas un nombre entier : 10 est pris à la "
          "place"}},
        {"[Marges]\r\ndroite=99999999999\r\n",
         {"« droite » de [Marges] vaut « 99999999999 », trop grand pour être lu : 10 est pris à la "
          "place"}},
        {"[Etiquettes]\r\nHorizontales=1" + std::string(1, '\0') + " 2\r\n",
         {"« Horizontales » de [Etiquettes] vaut « 1? 2 », qui n'est pas un nombre entier : 4 est "
          "pris à la place"}},
        {"[Marges]\r\ngauche=150\r\n[Etiquettes]\r\nVerticales=0\r\n",
         {"« gauche » de [Marges] vaut « 150 », hors des bornes 0 à 100 : 100 est pris à la place",
          "« Verticales » de [Etiquettes] vaut « 0 », hors des bornes 1 à 20 : 1 est pris à la "
          "place"}},
        {"[Police2]\r\nSoulign\xE9=oui\r\ncouleur=-1\r\n",
         {"« Souligné » de [Police2] vaut « oui », qui n'est pas un nombre entier : 0 est pris à "
          "la place",
          "« Couleur » de [Police2] vaut « -1 », qui n'est pas une couleur : la ligne 2 est "
          "imprimée en noir"}},
        {"[Responsables]\r\nUneEtiquetteParFoyer=oui\r\nCivilit\xE9=1.0\r\n",
         {"« UneEtiquetteParFoyer » de [Responsables] vaut « oui », qui n'est pas un nombre "
          "entier : 0 est pris à la place",
          "« Civilité » de [Responsables] vaut « 1.0 », qui n'est pas un nombre entier : 0 est "
          "pris à la place"}},
        {"[Responsables]\r\nUneEtiquetteParFoyer=0.5\r\nCivilite=x\r\n",
         {"« UneEtiquetteParFoyer » de [Responsables] vaut « 0.5 », qui n'est pas un nombre "
          "entier : 0 est pris à la place",
          "« Civilite » de [Responsables] vaut « x », qui n'est pas un nombre entier : 0 est "
          "pris à la place"}},
        {"[Police3]\r\nNom=" + std::string(45, 'x') + "\r\n",
         {"« Nom » de [Police3] vaut « " + std::string(40, 'x') +
          "… », plus long que 31 caractères : seuls les 31 premiers sont pris"}},
    };
    for (const auto& c : cases) {
        Write(c.entries);
        // The whole list is compared, so the order of the notes and the absence of extra ones
        // count too.
        EXPECT_EQ(LoadProfile(path, fonts).Notes, c.notes) << c.entries;
    }
    // The civility key typed without its accent is read as the option.
    Write("[Responsables]\r\nCivilite=1\r\n");
    EXPECT_TRUE(LoadProfile(path, fonts).Options.WithCivility);
    EXPECT_TRUE(LoadProfile(path, fonts).Notes.empty());
    // A file that is no profile has no notes: it is not read at all.
    Write("[Autre]\r\ngauche=x\r\n");
    EXPECT_TRUE(LoadProfile(path, fonts).Notes.empty());
}

TEST_F(Profile, NotesAndMissingFontsMakeOneMessage) {
    // No note gives no message, one note is worked into a sentence, and several make a list whose
    // items end with a semicolon, the last with a full stop. The notes themselves therefore carry
    // no final punctuation.
    EXPECT_EQ(ProfileNotesMessage("p.pst", {}), std::nullopt);
    EXPECT_EQ(ProfileNotesMessage("p.pst", {"« haut » de [Marges] vaut « x », a"}),
              "Dans le profil « p.pst », « haut » de [Marges] vaut « x », a.");
    EXPECT_EQ(ProfileNotesMessage("p.pst", {"a", "b"}), "Dans le profil « p.pst » :\n– a ;\n– b.");

    LineFonts faces{};
    faces[0].face = "Comic Sans MS";
    faces[1].face = "Comic Sans MS";
    faces[2].face = "Sans Police";
    // Stands in for the system's fonts. No value means the face is installed, a name is the face
    // used in its place, and an empty string means that nothing can replace it.
    const auto lookup = [](const Text& face) -> std::optional<std::string> {
        if (face == "Arial") {
            return std::nullopt;
        }
        return face == "Sans Police" ? std::string() : std::string("DejaVu Sans");
    };
    EXPECT_EQ(
        MissingFontNotes(faces, lookup),
        (std::vector<std::string>{
            "la police « Comic Sans MS » n'est pas installée : « DejaVu Sans » est utilisée à "
            "la place",
            "la police « Sans Police » n'est pas installée : aucune police ne peut la "
            "remplacer"}));
    EXPECT_TRUE(MissingFontNotes(LineFonts{}, lookup).empty());
}

TEST_F(Profile, ASaveThatCannotWriteChangesNothing) {
    Write("[Marges]\r\ngauche=1\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_THROW(SaveProfile(path, InitialLabelLayout(), fonts), IoError);
    // A save that emptied the file before finding out that it could not write would have lost this
    // content.
    EXPECT_EQ(Content(), "[Marges]\r\ngauche=1\r\n");
    fs::permissions(path, fs::perms::owner_all);

    // A pipe is refused before it is opened, which would wait for a writer.
    const std::string pipe = (folder / "tube.pst").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Caught by hand because the message is checked as well; without an exception, `ADD_FAILURE`
    // is reached.
    try {
        SaveProfile(pipe, InitialLabelLayout(), fonts);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), ("Impossible d'enregistrer le fichier « " + pipe +
                                " » : c'est un tube nommé, pas un fichier.")
                                   .c_str());
    }
    // The refusal must also leave the pipe in place, not put an ordinary file there.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(Profile, ASaveThroughALinkKeepsTheLink) {
    Write("[Autre]\r\ncle=1\r\n");
    const fs::path link = folder / "lien.pst";
    fs::create_symlink(path, link);
    SaveProfile(link.string(), InitialLabelLayout(), fonts);
    // A save that replaced the path it was given, by a rename for instance, would turn the link
    // into a plain file and leave the real profile out of date.
    EXPECT_TRUE(fs::is_symlink(link));
    // Read through the target's own path, so the new sections did reach it, after the foreign one
    // that was there.
    EXPECT_EQ(Content(), "[Autre]\r\ncle=1\r\n" + DefaultProfileBytes());
}

TEST_F(Profile, KeysInCapitalsWithAccentsAreReadAndUpdatedInPlace) {
    // All three keys are capitals, and two end in \xC9, which must be matched to the \xE9 of the
    // usual spelling.
    Write("[POLICE1]\r\nSOULIGN\xC9=1\r\nBARR\xC9=1\r\nCOULEUR=-1\r\n");
    const ProfileSettings s = LoadProfile(path, fonts);
    EXPECT_TRUE(s.Fonts[0].underline);
    EXPECT_TRUE(s.Fonts[0].strikeOut);
    EXPECT_EQ(s.Fonts[0].color, -1); // kept as read; drawn black
    SaveProfile(path, ClampedLayout(s), s.Fonts);
    const std::string saved = Content();
    // The three keys keep their place, spelling and values, -1 included. The four that were
    // missing follow them within the section, before the new [Marges].
    EXPECT_NE(saved.find("[POLICE1]\r\nSOULIGN\xC9=1\r\nBARR\xC9=1\r\nCOULEUR=-1\r\nNom=Arial\r\n"
                         "Taille=15\r\nGras=0\r\nItalique=0\r\n[Marges]"),
              std::string::npos)
        << saved;
    // One underline key a section: the one of Police1 was not added again.
    std::size_t keys = 0;
    // The search is in small letters, so it passes over the SOULIGN of Police1 and counts only the
    // keys that the save added. Two are expected, for Police2 and Police3; a third would be a
    // duplicate in Police1.
    for (std::size_t at = saved.find("oulign"); at != std::string::npos;
         at = saved.find("oulign", at + 1)) {
        ++keys;
    }
    EXPECT_EQ(keys, 2u);
    EXPECT_EQ(saved.find("SOULIGN\xC9"), saved.rfind("SOULIGN\xC9"));
}

TEST_F(Profile, AFaceComesBackAsItWasSaved) {
    // Each face is one that a careless reader or writer would alter: blanks at either end could be
    // trimmed, and surrounding quotes taken off as INI syntax.
    const Text faces[] = {
        "Liberation Sans", std::string(30, 'x') + " Condensed", // cut after the blank
        " Arial",          "\"Arial\"",
        "'Courier'",
    };
    for (const Text& face : faces) {
        fonts[1].face = face;
        fs::remove(path);
        SaveProfile(path, InitialLabelLayout(), fonts);
        const std::string first = Content();
        const ProfileSettings loaded = LoadProfile(path, LineFonts{});
        // Names hold at most 31 characters. The second face is 30 letters and a blank at that
        // point, so the blank at its end has to survive; the others are shorter and come back
        // whole.
        EXPECT_EQ(loaded.Fonts[1].face, face.substr(0, 31)) << face;
        SaveProfile(path, InitialLabelLayout(), loaded.Fonts);
        // The second save starts from the shortened name, so equal bytes mean that the first save
        // had already written it shortened.
        EXPECT_EQ(Content(), first) << face;
    }
}

// A profile that an editor saved in UTF-8: the byte-order mark is passed
// over and kept, "Souligné" and "Barré" in UTF-8 are found, and a save
// updates them in place, in their own spelling, adding no second key or mark.
TEST_F(Profile, AProfileSavedInUtf8IsReadAndUpdatedInPlace) {
    // \xC3\xA9 is é in UTF-8, two bytes where the usual key has one.
    const std::string utf8 = "\xEF\xBB\xBF[Marges]\r\ngauche=0\r\n[Police2]\r\n"
                             "Soulign\xC3\xA9=1\r\nBarr\xC3\xA9=1\r\n";
    Write(utf8);
    const ProfileSettings s = LoadProfile(path, fonts);
    // The default would be 10, so 0 shows that the first section is recognised although the mark
    // stands right before its bracket.
    EXPECT_EQ(s.MarginLeft, 0);
    EXPECT_TRUE(s.Fonts[1].underline);
    EXPECT_TRUE(s.Fonts[1].strikeOut);
    EXPECT_FALSE(s.Fonts[0].underline);
    SaveProfile(path, ClampedLayout(s), s.Fonts);
    const std::string saved = Content();
    // The mark is still first, and `droite` was added to the existing section.
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF[Marges]\r\ngauche=0\r\ndroite=10\r\n", 0), 0u) << saved;
    EXPECT_EQ(saved.find("\xEF\xBB\xBF", 1), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Police2]\r\nSoulign\xC3\xA9=1\r\nBarr\xC3\xA9=1\r\nNom="),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("[Marges]"), saved.rfind("[Marges]"));
    // Only Police2 is underlined, so this one-byte key with the value 1 could only be a second
    // underline key added to that section.
    EXPECT_EQ(saved.find("Soulign\xE9=1"), std::string::npos) << saved;
}

TEST_F(Profile, AFileWithoutAnyProfileSectionIsNoProfile) {
    // A header alone is enough, in any case and after a byte-order mark, and it need not be the
    // first section. `[Police]` without its number does not count. The bytes with a NUL are given
    // with their length, 5, since a plain literal would end at the NUL and leave an empty string.
    const struct {
        std::string bytes;
        bool profile;
    } cases[] = {
        {"", false},
        {"Nom responsable;Pr\xE9nom responsable\r\nA;a\r\n", false},
        {"%PDF-1.4\n[Police]\n", false},
        {std::string("\x00\x01[\xFF]", 5), false},
        {"[marges]\r\n", true},
        {"\xEF\xBB\xBF[Etiquettes]\r\n", true},
        {"[Autre]\r\nx=1\r\n[POLICE3]\r\n", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoldsAProfileSection(IniDocument(c.bytes)), c.profile) << c.bytes;
    }
}

} // namespace
