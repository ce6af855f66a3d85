// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/SheetSearch.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Lower-case ASCII, the accented e of "étiquettes" and the multiplication
// sign as the letters a keyboard gives, blanks run together and trimmed.
std::string Folded(std::string_view text) {
    std::string folded;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // In UTF-8 these letters and the multiplication sign take two bytes, the first being 0xC3.
        // Both are consumed and one ASCII letter stands for them; other sequences are copied byte
        // by byte, unchanged.
        if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (next == 0xA9 || next == 0x89 || next == 0xA8 || next == 0x88) { // é É è È
                c = 'e';
                ++i;
            } else if (next == 0x97) { // ×
                c = 'x';
                ++i;
            }
        } else if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0xA0) { // no-break space
            c = ' ';
            ++i;
        }
        if (c == ' ' || c == '\t') {
            // A blank is only remembered here and written when another character follows. Leading
            // blanks are dropped because folded is still empty, trailing ones because nothing
            // follows: "  70 ×  37 " becomes "70 x 37".
            blank = !folded.empty();
            continue;
        }
        if (blank) {
            folded += ' ';
            blank = false;
        }
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

// A number as typed: its value in hundredths and how many decimals it has.
struct Typed {
    int64_t hundredths = 0;
    int decimals = 0;
};

// The number at the start of text, with "," or "." before up to two
// decimals; where it ends goes to end.
std::optional<Typed> NumberAt(std::string_view text, std::size_t& end) {
    std::size_t i = 0;
    int64_t whole = 0;
    // At most six digits are taken, which keeps the arithmetic far from overflow. A seventh stays
    // in the text after end, so Parse sees an unknown ending and leaves only the search in
    // references.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 6; ++i) {
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == 0) {
        return std::nullopt;
    }
    Typed typed{whole * 100, 0};
    // A separator counts only with a digit after it; otherwise it is left for the caller as part
    // of the rest.
    if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') && text[i + 1] >= '0' &&
        text[i + 1] <= '9') {
        ++i;
        // The scale goes 10, 1, then 0, which ends the loop after two decimals: "63,5" gives 6300
        // + 5 * 10 = 6350, with one decimal.
        for (int64_t scale = 10; scale > 0 && i < text.size() && text[i] >= '0' && text[i] <= '9';
             scale /= 10, ++i) {
            typed.hundredths += (text[i] - '0') * scale;
            ++typed.decimals;
        }
    }
    end = i;
    return typed;
}

// hundredths rounded to a multiple of unit, halves to the even multiple.
int64_t Rounded(int64_t hundredths, int64_t unit) {
    const int64_t quotient = hundredths / unit;
    const int64_t rest = hundredths % unit;
    if (rest * 2 > unit || (rest * 2 == unit && quotient % 2 != 0)) {
        return quotient + 1;
    }
    return quotient;
}

// A size matches at the precision typed, no finer than the tenth: "37"
// finds 37.1, "99,1" finds 99.06.
bool SizeMatches(Length size, const Typed& typed) {
    // A whole number compares in millimetres, a decimal one in tenths. A half goes to the even
    // side: 63.5 mm is 63 rest 50, and 63 is odd, so it becomes 64; "64" finds that width and "63"
    // does not.
    const int64_t unit = typed.decimals == 0 ? 100 : 10;
    return Rounded(size.Hundredths, unit) == Rounded(typed.hundredths, unit);
}

bool Whole(const Typed& typed) {
    return typed.decimals == 0;
}

std::string_view Rest(std::string_view text, std::size_t from) {
    // remove_prefix past the end is undefined, hence the min.
    text.remove_prefix(std::min(from, text.size()));
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// What a text asks of the sheets, beyond the references that contain it.
struct Query {
    std::optional<int64_t> count; // labels on the sheet
    std::optional<Typed> size;    // of a side
    std::optional<Typed> width;   // "A x B"
    std::optional<Typed> height;
    bool referencesToo = true;
};

bool IsWordOfLabels(std::string_view word) {
    for (std::string_view known : {"etiquettes", "etiquette", "etiq.", "etiq", "et."}) {
        if (word == known) {
            return true;
        }
    }
    return false;
}

// Expects text already through Folded: the words and the "x" are compared in lower case without
// accents. Text that fits none of the forms gives the default query.
Query Parse(std::string_view text) {
    Query query;
    std::size_t end = 0;
    const std::optional<Typed> first = NumberAt(text, end);
    if (!first) {
        return query;
    }
    std::string_view rest = Rest(text, end);
    if (rest == "mm") {
        query.size = first;
        return query;
    }
    if (rest.empty()) {
        // A bare number is ambiguous, so it is tried as a size and, when whole, also as a count:
        // "21" asks for 21 labels or a side of 21 mm, besides the references containing it.
        query.size = first;
        if (Whole(*first)) {
            query.count = first->hundredths / 100;
        }
        return query;
    }
    if (Whole(*first) && IsWordOfLabels(rest)) {
        query.count = first->hundredths / 100;
        // Without this, the references would also be searched for the whole phrase.
        query.referencesToo = false;
        return query;
    }
    if (rest.front() == 'x' || rest.front() == '*') {
        rest = Rest(rest, 1);
        std::size_t secondEnd = 0;
        const std::optional<Typed> second = NumberAt(rest, secondEnd);
        const std::string_view after = second ? Rest(rest, secondEnd) : rest;
        if (second && (after.empty() || after == "mm")) {
            query.width = first;
            query.height = second;
        }
    }
    return query;
}

bool Finds(const CatalogueSheet& sheet, const Query& query, const std::string& text) {
    const SheetLabels& l = sheet.Labels;
    if (query.count && *query.count == int64_t{l.Columns} * l.Rows) {
        return true;
    }
    if (query.size && (SizeMatches(l.Width, *query.size) || SizeMatches(l.Height, *query.size))) {
        return true;
    }
    if (query.width && query.height) {
        if (SizeMatches(l.Width, *query.width) && SizeMatches(l.Height, *query.height)) {
            return true;
        }
        // The same "A x B" read as a grid: "3 x 7" finds 3 columns by 7 rows. The typed values are
        // in hundredths, hence the factor of 100 on the counts.
        if (Whole(*query.width) && Whole(*query.height) &&
            query.width->hundredths == int64_t{l.Columns} * 100 &&
            query.height->hundredths == int64_t{l.Rows} * 100) {
            return true;
        }
    }
    if (!query.referencesToo) {
        return false;
    }
    if (Folded(sheet.Name()).find(text) != std::string::npos) {
        return true;
    }
    // The equivalents are folded like the typed text, so a sheet is also found through another
    // maker's reference.
    return std::any_of(
        sheet.Equivalents.begin(), sheet.Equivalents.end(),
        [&](const std::string& name) { return Folded(name).find(text) != std::string::npos; });
}

// Whether text is one of the sheet's references, with its maker or alone.
bool IsReferenceOf(const CatalogueSheet& sheet, const std::string& text) {
    std::vector<std::string> names{sheet.Name()};
    names.insert(names.end(), sheet.Equivalents.begin(), sheet.Equivalents.end());
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        const std::string folded = Folded(name);
        // The part after the last blank is the reference without its maker: "l7160" is one, while
        // "7160" is only contained in it and is left to Finds.
        const std::size_t blank = folded.rfind(' ');
        return folded == text || (blank != std::string::npos && folded.substr(blank + 1) == text);
    });
}

} // namespace

std::vector<std::size_t> FindSheets(const SheetCatalogue& catalogue, std::string_view text) {
    const std::string folded = Folded(text);
    const Query query = Parse(folded);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // Text made only of blanks folds to nothing and finds every sheet, as an empty one does.
        if (folded.empty() || Finds(catalogue[i], query, folded)) {
            found.push_back(i);
        }
    }
    return found;
}

NamedSheet ChooseSheet(const SheetCatalogue& catalogue, std::string_view text) {
    NamedSheet named;
    const std::string folded = Folded(text);
    std::vector<std::size_t> exact;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (!folded.empty() && IsReferenceOf(catalogue[i], folded)) {
            exact.push_back(i);
        }
    }
    // A single exact reference wins over the wider search, so a longer reference that contains the
    // same text does not make it ambiguous. With no exact match, or several, the candidates come
    // from FindSheets.
    named.Candidates = exact.size() == 1 ? exact : FindSheets(catalogue, text);
    // FindSheets returns the whole catalogue for an empty text; without this, a catalogue of one
    // sheet would have it chosen when nothing was typed.
    if (folded.empty()) {
        named.Candidates.clear();
    }
    if (named.Candidates.size() == 1) {
        // Points into catalogue, which must outlive the result and stay unchanged.
        named.Sheet = &catalogue[named.Candidates.front()];
    }
    return named;
}
