// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/KeptFile.h"

#include <cerrno>
#include <ctime>

#include "platform/core/IniDocument.h"
#include "platform/core/IoError.h"
#include "platform/core/ReadFile.h"
#include "platform/core/SettingsText.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/TemporaryName.h"

namespace {

// A settings file is a few kilobytes; one far larger is no settings file.
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// Derives from UserError and not from IoError, so a handler for IoError lets it through; StartNote
// catches it as a UserError. Its message is already the whole sentence for the user.
class SettingsNotWritten : public UserError {
public:
    explicit SettingsNotWritten(const std::string& message) : UserError(message) {}
};

// What stands at path instead of a regular file, in words; empty for a
// regular file.
std::string NotARegularFile(const FileStatus& info) {
    switch (info.kind) {
    case FileKind::Regular:
        return "";
    case FileKind::Folder:
        return "un dossier";
    case FileKind::Pipe:
        return "un tube";
    case FileKind::Socket:
        return "une prise de communication";
    case FileKind::Other:
        break;
    }
    return "un périphérique";
}

// Names three items at most and counts the rest: a, b, c give "a, b et c"; five items give "a, b,
// c et 2 autres lignes". With more than three, the " et " goes before the count, since no shown
// item is then the last of the list. No items give an empty text.
std::string ListInWords(const std::vector<std::string>& items) {
    constexpr std::size_t kShown = 3;
    std::string words;
    for (std::size_t i = 0; i < items.size() && i < kShown; ++i) {
        words += (i == 0 ? "" : i + 1 == items.size() ? " et " : ", ") + items[i];
    }
    if (items.size() > kShown) {
        const std::size_t more = items.size() - kShown;
        words += " et " + std::to_string(more) + (more > 1 ? " autres lignes" : " autre ligne");
    }
    return words;
}

// An error without a number has its reason only in its message; one with a number is put in words
// from the number, so its message may be empty, as in SaveSettings.
std::string ReasonOf(const IoError& error) {
    return error.Error() != 0 ? ErrorInWords(error.Error()) : std::string(error.what());
}

// Where a damaged file is set aside: "….illisible", or with the date and
// time when an earlier one is there already.
std::string AsidePath(const std::string& path) {
    // The suffix goes on the whole path, so the file stays in its folder when StartNote renames
    // it.
    const std::string plain = path + ".illisible";
    if (NothingAt(plain)) {
        return plain;
    }
    std::tm local{};
    LocalTime(std::time(nullptr), local);
    // The stamp takes 18 characters and its closing null, well within the 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y-%m-%d-%H%M%S", &local);
    return plain + stamp;
}

// Writes document to path, its folder made first; throws the sentence of a
// failed write.
void SaveSettings(const IniDocument& document, const std::string& path, const std::string& what) {
    try {
        if (const int made = MakeFolders(FolderOf(path)); made != 0) {
            // Thrown only to reach the handler below, so that a folder that cannot be made and a
            // file that cannot be written end in the same sentence. The message stays empty
            // because ReasonOf goes by the number, which is not 0 here.
            throw IoError("", made);
        }
        document.Save(path);
    } catch (const IoError& error) {
        throw SettingsNotWritten(what + " n'a pas pu être enregistré dans « " + path + " » (" +
                                 ReasonOf(error) + ").");
    }
}

} // namespace

// Each early return hands back a usable object: its state says what happened, and its entries are
// empty, so Value finds nothing. The state starts as Absent and changes only where something else
// is found.
std::unique_ptr<KeptFile> KeptFile::Read(const std::string& path) {
    std::unique_ptr<KeptFile> file(new KeptFile(path));
    FileStatus info;
    if (!StatusOfPath(path, info)) {
        // Nothing at the path, or a file where one of its folders should be, counts as Absent and
        // not as a failure: Change may then write a new file. Any other error is ReadFailed, which
        // makes Change refuse.
        if (errno != ENOENT && errno != ENOTDIR) {
            file->state_ = State::ReadFailed;
            file->reason_ = ErrorInWords(errno);
        }
        return file;
    }
    // Tested before the file is opened, since opening a pipe to read it can wait for a writer.
    if (const std::string what = NotARegularFile(info); !what.empty()) {
        file->state_ = State::NotAFile;
        file->reason_ = what;
        return file;
    }
    std::string bytes;
    try {
        if (!ReadWholeFile(path, bytes, kMaxSettingsBytes)) {
            // Leaves the state Absent, with no reason to tell.
            return file;
        }
    } catch (const IoError& error) {
        file->state_ = State::ReadFailed;
        file->reason_ = ReasonOf(error);
        return file;
    }
    SettingsRead parsed = ReadSettingsText(bytes);
    // Moved only after ReadSettingsText has parsed the text. Change builds its update on these
    // bytes.
    file->bytes_ = std::move(bytes);
    file->entries_ = std::move(parsed.entries);
    // One unreadable item is enough for Damaged, yet the entries that did read are kept: Value
    // serves them, and StartNote writes them to a new file.
    file->state_ = parsed.unreadable.empty() ? State::Whole : State::Damaged;
    file->reason_ = ListInWords(parsed.unreadable);
    if (parsed.unreadable.size() == 1) {
        // The verb follows the number of items; StartNote and Change put this clause into their
        // sentences as it stands.
        file->reason_ += " ne se lit pas";
    } else {
        file->reason_ += " ne se lisent pas";
    }
    return file;
}

std::optional<std::string> KeptFile::Value(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? std::nullopt : std::optional(found->second);
}

// Works on a fresh reading of the file, writes only what differs from it, and brings entries_ up
// to date last. If the write throws, entries_ still holds what it held before the call.
void KeptFile::Change(const KeptChange& change) {
    const KeptEntries& entries = change.Kept;
    const std::string& what = change.What;
    if (keepsNothing_) {
        return; // said once, at the start
    }
    // Read again, for what another run may have kept meanwhile, and so that
    // a file damaged since is not written over.
    const std::unique_ptr<KeptFile> now = Read(path_);
    // Left open at its end: each refusal below completes the sentence with its own verb and
    // reason.
    const std::string notWritten = what + " n'a pas été enregistré : « " + path_ + " » ";
    switch (now->state_) {
    case State::NotAFile:
        throw SettingsNotWritten(notWritten + "est " + now->reason_ +
                                 ", pas un fichier ordinaire.");
    case State::ReadFailed:
        throw SettingsNotWritten(notWritten + "n'a pas pu être relu (" + now->reason_ +
                                 ") ; il n'est pas modifié.");
    case State::Damaged:
        throw SettingsNotWritten(notWritten + "ne se lit plus en entier (" + now->reason_ +
                                 ") ; il n'est pas modifié.");
    // An Absent file has empty bytes, so the update below starts from an empty document and
    // creates the file.
    case State::Absent:
    case State::Whole:
        break;
    }
    KeptEntries changed;
    for (const auto& [key, value] : entries) {
        // Value gives nullopt for a key the file lacks, which differs from any text, so new keys
        // count as changed. With a=1 and b=2 in the file, keeping a=1, b=3 and c=4 leaves b and c
        // to write.
        if (now->Value(key) != value) {
            changed[key] = value;
        }
    }
    std::vector<std::string> gone;
    for (const std::string& key : change.Forgotten) {
        // A key that is both kept and forgotten stays: the new value wins. A key that the file
        // does not hold needs no removal.
        if (now->entries_.contains(key) && !entries.contains(key)) {
            gone.push_back(key);
        }
    }
    if (changed.empty() && gone.empty()) {
        // The file is not touched, but values that another run wrote since the last reading are
        // taken over.
        entries_ = now->entries_;
        return;
    }
    // Starts from the bytes just read, not from this object's own bytes_, which may be older:
    // writing those back would undo what another run wrote.
    IniDocument document(now->bytes_);
    WriteSettingsEntries(document, changed);
    for (const std::string& key : gone) {
        const SettingsPlace place = PlaceOfKey(key);
        document.Remove(place.section, place.key);
    }
    SaveSettings(document, path_, what);
    // From here on the file is written. The entries become those of the fresh reading with the
    // same changes made to them, so Value agrees with the file without a third reading.
    entries_ = now->entries_;
    for (const auto& [key, value] : changed) {
        entries_[key] = value;
    }
    for (const std::string& key : gone) {
        entries_.erase(key);
    }
}

std::string KeptFile::StartNote() {
    const std::string file = "Le fichier des réglages « " + path_ + " »";
    switch (state_) {
    case State::Absent:
    case State::Whole:
        return "";
    case State::NotAFile:
        // From now on Change returns without reading, writing or throwing, so the user hears of
        // this once and not at each change.
        keepsNothing_ = true;
        return file + " est " + reason_ +
               ", pas un fichier ordinaire : Pastillon part des réglages par défaut et ne "
               "gardera rien pour la prochaine fois.";
    case State::ReadFailed:
        keepsNothing_ = true;
        return file + " n'a pas pu être lu (" + reason_ +
               ") : Pastillon part des réglages par défaut, et le fichier n'est pas modifié.";
    case State::Damaged:
        break;
    }
    const std::string aside = AsidePath(path_);
    const std::string damaged = file + " n'a pas pu être lu en entier : " + reason_ + ". ";
    // The rename comes before the write below: the damaged file has to be out of the way first, or
    // the new one would take its place and its unreadable lines would be lost. If it fails, the
    // file stays where it is and the entries that read serve this run only.
    if (RenameEntry(path_, aside) != 0) {
        keepsNothing_ = true;
        return damaged + "Il n'a pas pu être mis de côté (" + ErrorInWords(errno) +
               ") : ce qui s'y lisait est repris, le reste part des réglages par défaut, et le "
               "fichier n'est pas modifié.";
    }
    std::string note = damaged + "Il est gardé tel quel dans « " + NameOf(aside) +
                       " » ; ce qui s'y lisait est repris, le reste part des réglages par défaut.";
    // An empty document, not one built on bytes_, so that the unreadable lines do not come back
    // into the new file.
    IniDocument document;
    WriteSettingsEntries(document, entries_);
    try {
        SaveSettings(document, path_, "Ce qui s'y lisait");
    } catch (const UserError& error) {
        // What read is only in memory now: written later over nothing, the
        // calibration would be lost from the file the next run reads.
        note += std::string(" ") + error.what() + " Rien ne sera gardé pour la prochaine fois.";
        keepsNothing_ = true;
    }
    // Set whether or not the save worked: the damage has been dealt with, and a second call
    // returns an empty note. After a failed save it is keepsNothing_ that holds back later writes.
    state_ = State::Whole;
    return note;
}
