#pragma once

// What the program keeps from one run to the next (the set-up of the print
// window, the folders last used), as texts under keys. Which values to keep
// and how they read back are the windows' and cores'; where they are kept is
// the implementation's (SettingsFile.h keeps them in the settings file).

#include <map>
#include <optional>
#include <string>
#include <vector>

// Keys and values are UTF-8; a "/" in a key parts its groups.
using KeptEntries = std::map<std::string, std::string>;

// One write: the entries kept in place of the values they had, and the keys
// whose values go. What names them in the sentence that says they could not
// be kept.
struct KeptChange {
    KeptEntries Kept;
    std::vector<std::string> Forgotten;
    std::string What = "Ce qui est gardé pour la prochaine fois";
};

class KeptValues {
public:
    virtual ~KeptValues() = default;
    // The value kept under key, nothing when none is.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    // Keeps each entry in place of the value it had. Throws UserError when
    // they cannot be kept.
    void Keep(const KeptEntries& entries) { Change({entries, {}}); }
    // Makes change as one write. Throws UserError, saying change.What, when
    // it cannot be made.
    virtual void Change(const KeptChange& change) = 0;
};

// The keys of the folders the file dialogs open in: the last one an
// extraction, or a profile, was chosen in (UTF-8).
inline constexpr const char* kExtractionFolderKey = "dossiers/extractions";
inline constexpr const char* kProfileFolderKey = "dossiers/profils";

// Values kept for the run alone, for the tests and where none may be written.
class KeptInMemory final : public KeptValues {
public:
    std::optional<std::string> Value(const std::string& key) const override {
        const auto found = entries_.find(key);
        return found == entries_.end() ? std::nullopt : std::optional(found->second);
    }
    void Change(const KeptChange& change) override {
        for (const auto& [key, value] : change.Kept) {
            entries_[key] = value;
        }
        for (const std::string& key : change.Forgotten) {
            entries_.erase(key);
        }
    }
    const KeptEntries& Entries() const { return entries_; }

private:
    KeptEntries entries_;
};
