// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/IniDocument.h"

#include <gtest/gtest.h>

namespace {

// The text mixes the line ends \r\n, \n and a lone \r, and its last line has none. The lone \r
// matters: if it did not end the line, "no equals sign" would run into the GAUCHE entry, and the
// first match would be 13 instead of 12.
TEST(IniDocument, ReadsNamesInAnyCaseAndIgnoresWhatIsNoEntry) {
    const IniDocument ini("orphan=1\r\n"
                          "[ Marges ] trailing text\r\n"
                          "; gauche=99\r\n"
                          "  ;droite=98\n"
                          "no equals sign\r"
                          "\tGAUCHE \t=  12 \r\n"
                          "gauche=13\r\n"
                          "Nom=\"Times New Roman\"\n"
                          "Alt='x'\n"
                          "Odd=\"x'\n"
                          "[marges]\r\n"
                          "haut=7\r\n"
                          "[Vide]\r\n"
                          "bas=3");
    // Blanks around the name, the equals sign and the value are dropped, as are those inside the
    // section's brackets.
    EXPECT_EQ(ini.Read("MARGES", "Gauche"), "12"); // first key, first section
    // A semicolon makes the line a comment even after leading blanks.
    EXPECT_EQ(ini.Read("Marges", "droite"), std::nullopt);
    EXPECT_EQ(ini.Read("Marges", "haut"), std::nullopt); // second section not searched
    // A pair of quotes around a value is taken off, double or single; when the two ends differ, as
    // in Odd, both stay part of the value.
    EXPECT_EQ(ini.Read("Marges", "nom"), "Times New Roman");
    EXPECT_EQ(ini.Read("Marges", "alt"), "x");
    EXPECT_EQ(ini.Read("Marges", "odd"), "\"x'");
    EXPECT_EQ(ini.Read("vide", "BAS"), "3");
    // An entry above the first header belongs to no section, and an empty section name does not
    // reach it either.
    EXPECT_EQ(ini.Read("", "orphan"), std::nullopt);
    EXPECT_EQ(ini.ReadInteger("Marges", "gauche", 0), 12);
    // The given default comes back when the value is no number, just as when the section is
    // missing.
    EXPECT_EQ(ini.ReadInteger("Marges", "nom", 5), 5);
    EXPECT_EQ(ini.ReadInteger("Absente", "gauche", -4), -4);
}

// Blanks around the number are allowed, blanks inside it are not. Decimal numbers must fit 32
// signed bits, whereas hexadecimal ones may fill all 32 bits and are then read as signed:
// $FFFFFFFF gives -1, and one digit more gives no value.
TEST(IniDocument, NumberReadings) {
    const struct {
        const char* text;
        // Empty means the text is no number, which keeps it apart from a real 0.
        std::optional<int32_t> value;
    } cases[] = {{" 12", 12},
                 {"+5", 5},
                 {"-5", -5},
                 {"$1F", 31},
                 {"0x10", 16},
                 {"0X1f", 31},
                 {"0x", std::nullopt},
                 {"$", std::nullopt},
                 {"12a", std::nullopt},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"-2147483648", INT32_MIN},
                 {"-2147483649", std::nullopt},
                 {"$FFFFFFFF", -1},
                 {"$100000000", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {"1 2", std::nullopt},
                 {"- 5", std::nullopt},
                 {"12.5", std::nullopt},
                 {"\t7 \t", 7},
                 {"x10", std::nullopt}, // a lone "x" marks no hexadecimal here
                 {"-0x10", -16}};
    for (const auto& c : cases) {
        // The quotes in the message make blanks and the empty text visible.
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Only the written line changes. "  Gauche = 5\n" becomes "Gauche=10\r\n": the file's spelling of
// the name stays, but the blanks go and the line gets \r\n, while its neighbours keep the line
// ends they had.
TEST(IniDocument, UpdateInPlaceKeepsEveryOtherByte) {
    const std::string before = "; my profile\n"
                               "[Autre]\r\n"
                               "cle=valeur\r\n"
                               "\r\n"
                               "[MARGES]\n"
                               "  Gauche = 5\n"
                               "garde=1\n"
                               "; fin des marges\n"
                               "\n"
                               "[Fin]\r\n"
                               "x=1";
    IniDocument ini(before);
    ini.WriteInteger("marges", "gauche", 10); // keeps "Gauche" and "[MARGES]"
    ini.WriteInteger("Marges", "haut", 7);    // after the last entry, before the comment
    ini.WriteString("Fin", "y", "2");         // the last line gets its line end first
    ini.WriteString("Nouvelle", "z", "3");    // a new section at the end
    EXPECT_EQ(ini.Bytes(), "; my profile\n"
                           "[Autre]\r\n"
                           "cle=valeur\r\n"
                           "\r\n"
                           "[MARGES]\n"
                           "Gauche=10\r\n"
                           "garde=1\n"
                           "haut=7\r\n"
                           "; fin des marges\n"
                           "\n"
                           "[Fin]\r\n"
                           "x=1\r\n"
                           "y=2\r\n"
                           "[Nouvelle]\r\n"
                           "z=3\r\n");
}

// The missing line end must be added first, or the header would be glued to "k=v". An empty
// document has no line to end, so its first byte is the bracket.
TEST(IniDocument, NewSectionAfterFileWithoutFinalLineEnd) {
    IniDocument ini("[A]\r\nk=v");
    ini.WriteString("B", "k", "w");
    EXPECT_EQ(ini.Bytes(), "[A]\r\nk=v\r\n[B]\r\nk=w\r\n");
    IniDocument empty;
    empty.WriteInteger("S", "n", -3);
    EXPECT_EQ(empty.Bytes(), "[S]\r\nn=-3\r\n");
}

// With no entry to follow, the key goes before the comment, unlike in a section that has entries,
// where it goes after the last one.
TEST(IniDocument, KeyOfAnEmptySectionGoesRightAfterItsHeader) {
    IniDocument ini("[A]\r\n; note\r\n[B]\r\n");
    ini.WriteString("A", "k", "v");
    EXPECT_EQ(ini.Bytes(), "[A]\r\nk=v\r\n; note\r\n[B]\r\n");
}

// Names are in Windows-1252, where the two cases are not a fixed distance apart: C9 and E9 differ
// by 20 hexadecimal, 8C and 9C by 10, 9F and FF by 60. D7 and F7 also differ by 20 but are no
// pair, so plain arithmetic would match them wrongly.
TEST(IniDocument, NamesMatchWhateverTheCaseOfAccentedLetters) {
    // É is C9 and é E9; the others in pairs of capital and small letter.
    IniDocument ini("[POLICE\xC0]\r\nSOULIGN\xC9=1\r\n\x8C\x8A\x8E\x9F\xDE=2\r\n"
                    "\xDF\xB5=3\r\nx\xD7=4\r\n");
    EXPECT_EQ(ini.Read("police\xE0", "Soulign\xE9"), "1");
    EXPECT_EQ(ini.Read("Police\xE0", "\x9C\x9A\x9E\xFF\xFE"), "2");
    EXPECT_EQ(ini.Read("POLICE\xC0", "\xDF\xB5"), "3");       // ß and µ have no capital
    EXPECT_EQ(ini.Read("POLICE\xC0", "X\xF7"), std::nullopt); // × is no capital of ÷
    EXPECT_EQ(ini.Read("POLICEA", "SOULIGNE"), std::nullopt); // accents still count

    // The entry is found under the other case and rewritten in place, with the capitals the file
    // already had.
    ini.WriteInteger("Police\xE0", "Soulign\xE9", 0);
    EXPECT_EQ(ini.Bytes(), "[POLICE\xC0]\r\nSOULIGN\xC9=0\r\n\x8C\x8A\x8E\x9F\xDE=2\r\n"
                           "\xDF\xB5=3\r\nx\xD7=4\r\n");
}

// Quotes are added only where reading would otherwise change the value: a blank at either end, or
// a matching pair of quotes around it, which reading would strip. A single quote mark is no pair
// and is written bare.
TEST(IniDocument, WrittenValuesReadBackAsTheyWere) {
    const struct {
        const char* value;
        const char* line; // as it stands in the file
    } cases[] = {
        {"Times New Roman", "Nom=Times New Roman"},
        {"", "Nom="},
        {"a\"", "Nom=a\""},
        {"\"", "Nom=\""},
        {" Arial", "Nom=\" Arial\""},
        {"Arial\t", "Nom=\"Arial\t\""},
        {"  ", "Nom=\"  \""},
        {"\"Arial\"", "Nom=\"\"Arial\"\""},
        {"'x'", "Nom=\"'x'\""},
    };
    for (const auto& c : cases) {
        IniDocument ini;
        ini.WriteString("Police1", "Nom", c.value);
        EXPECT_EQ(ini.Bytes(), std::string("[Police1]\r\n") + c.line + "\r\n") << c.value;
        // Read through a second document built from the bytes, so the value has to survive the
        // file's text and not just the memory of the first object.
        EXPECT_EQ(IniDocument(ini.Bytes()).Read("Police1", "Nom"), c.value) << c.value;
    }

    // What follows a line end is no value of the entry, nor an entry.
    IniDocument ini;
    // Written out whole, this value would create a [Marges] section of its own. Cut at the first
    // line end, only "Arial" is left.
    ini.WriteString("Police1", "Nom", "Arial\r\n[Marges]\r\ngauche=0");
    ini.WriteString("Police1", "Taille", "12\n");
    EXPECT_EQ(ini.Bytes(), "[Police1]\r\nNom=Arial\r\nTaille=12\r\n");
}

} // namespace

// Callers go on giving names in Windows-1252, while the file starts with a byte-order mark and
// spells é as C3 A9. The mark must be passed over for [Police1] to be seen as a header, yet it
// stays in the bytes.
TEST(IniDocument, AUtf8FileIsMetHalfway) {
    const std::string bytes = "\xEF\xBB\xBF[Police1]\r\nSoulign\xC3\xA9=1\r\n[Pr\xC3\xA9"
                              "f]\r\nx=2";
    IniDocument document(bytes);
    EXPECT_EQ(document.Bytes(), bytes);
    EXPECT_EQ(document.Read("Police1", "Soulign\xE9"), "1");
    EXPECT_EQ(document.Read("POLICE1", "SOULIGN\xC9"), "1");
    EXPECT_EQ(document.Read("Pr\xE9"
                            "f",
                            "x"),
              "2");
    // Must find the UTF-8 spelling and keep it. A miss would add a second entry in the other
    // encoding. The last line is not touched, so it stays without a line end.
    document.WriteInteger("Police1", "Soulign\xE9", 0);
    EXPECT_EQ(document.Bytes(), "\xEF\xBB\xBF[Police1]\r\nSoulign\xC3\xA9=0\r\n[Pr\xC3\xA9"
                                "f]\r\nx=2");
    // A byte-order mark further on is no mark: that line is no section.
    EXPECT_FALSE(IniDocument("x=1\r\n\xEF\xBB\xBF[Marges]\r\n").HasSection("Marges"));
}
