// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/DuplicateReport.h"

#include "extraction/AddressKey.h"
#include "platform/core/Cp1252.h"

namespace {

// Puts into French sentences what a load did with persons of the same name: the lines dropped as
// duplicates and the namesakes kept. DescribeDuplicate settles, for one dropped line, how much of
// the two addresses is worth showing, and DuplicatesMessage later prints that result without
// comparing again. Names and addresses stay in Windows-1252 until a message is built, where they
// become UTF-8 like the text around them. Both messages name at most this many entries, then count
// the others.
constexpr std::size_t kNamedAtMost = 10;

Text InWords(const PostalAddress& address, bool whole) {
    Text words = TrimControlsAndBlanks(address.Street);
    if (whole) {
        // The outer trim takes off the joining blank when the postcode or the town is empty.
        const Text place = TrimControlsAndBlanks(TrimControlsAndBlanks(address.Postcode) + " " +
                                                 TrimControlsAndBlanks(address.Town));
        if (!place.empty()) {
            words += (words.empty() ? "" : ", ") + place;
        }
    }
    return words;
}

} // namespace

DroppedDuplicate DescribeDuplicate(const Text& name, const PostalAddress& dropped,
                                   const PostalAddress& kept) {
    // Empty addresses mean that there is no difference to show; the message then gives the name
    // alone.
    DroppedDuplicate described{name, {}, {}};
    if (LooseAddress(dropped.Street, dropped.Postcode, dropped.Town) ==
        LooseAddress(kept.Street, kept.Postcode, kept.Town)) {
        return described;
    }
    // Compared with the street left out: "3 rue Haute" and "5 rue Basse" in the same town are told
    // by their streets only.
    const bool samePlace =
        LooseAddress("", dropped.Postcode, dropped.Town) == LooseAddress("", kept.Postcode, kept.Town);
    described.DroppedAddress = InWords(dropped, !samePlace);
    described.KeptAddress = InWords(kept, !samePlace);
    // An address that is only a postcode and a town still reads.
    if (described.DroppedAddress.empty() || described.KeptAddress.empty()) {
        // Both are written again, even if one had a street, so that the two read alike.
        described.DroppedAddress = InWords(dropped, true);
        described.KeptAddress = InWords(kept, true);
    }
    return described;
}

std::string DuplicatesMessage(int32_t count, const std::vector<DroppedDuplicate>& dropped,
                              bool guardians) {
    if (count <= 0) {
        return {};
    }
    std::string message =
        std::to_string(count) +
        (count > 1 ? " lignes en double ont été écartées" : " ligne en double a été écartée") +
        (guardians ? " : même nom, même prénom et même adresse qu'une personne déjà lue."
                   : " : même nom, même prénom et même classe qu'une personne déjà lue.");
    for (std::size_t i = 0; i < dropped.size() && i < kNamedAtMost; ++i) {
        const DroppedDuplicate& d = dropped[i];
        message += "\n– " + Cp1252ToUtf8(d.Name);
        // With only one address empty, the pair is still printed and the empty one reads "(sans
        // adresse)".
        if (!d.DroppedAddress.empty() || !d.KeptAddress.empty()) {
            message +=
                " : " +
                Cp1252ToUtf8(d.DroppedAddress.empty() ? "(sans adresse)" : d.DroppedAddress) +
                " écartée, " +
                Cp1252ToUtf8(d.KeptAddress.empty() ? "(sans adresse)" : d.KeptAddress) + " gardée";
        }
    }
    if (dropped.size() > kNamedAtMost) {
        // Counted from the list, not from count: 12 entries give ten names and "et 2 autres.", 11
        // give "et 1 autre."
        const std::size_t more = dropped.size() - kNamedAtMost;
        message += "\net " + std::to_string(more) + (more > 1 ? " autres." : " autre.");
    }
    return message;
}

// count is of persons while names holds each shared name once, so two namesakes give a count of 2
// and a single line.
std::string NamesakesMessage(int32_t count, const std::vector<Text>& names, bool guardians) {
    if (count <= 0) {
        return {};
    }
    std::string message = std::to_string(count) + " homonymes gardés : même nom et même prénom, " +
                          (guardians ? "mais pas la même adresse" : "mais pas la même classe") +
                          " ; chacun a son étiquette.";
    for (std::size_t i = 0; i < names.size() && i < kNamedAtMost; ++i) {
        message += "\n– " + Cp1252ToUtf8(names[i]);
    }
    if (names.size() > kNamedAtMost) {
        const std::size_t more = names.size() - kNamedAtMost;
        message += "\net " + std::to_string(more) + (more > 1 ? " autres." : " autre.");
    }
    return message;
}
