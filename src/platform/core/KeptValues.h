#pragma once

// What the program keeps from one run to the next (the set-up of the print
// window, the folders last used), as texts under keys. Which values to keep
// and how they read back are the windows' and cores'; where they are kept is
// the implementation's (SettingsFile.h keeps them in the settings file).

#include <map>
#include <optional>
#include <string>

// Keys are ASCII; values are UTF-8.
using KeptEntries = std::map<std::string, std::string>;

class KeptValues {
public:
    virtual ~KeptValues() = default;
    // The value kept under key, nothing when none is.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    // Keeps each entry in place of the value it had. Throws UserError when
    // they cannot be kept.
    virtual void Keep(const KeptEntries& entries) = 0;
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
    void Keep(const KeptEntries& entries) override {
        for (const auto& [key, value] : entries) {
            entries_[key] = value;
        }
    }
    const KeptEntries& Entries() const { return entries_; }

private:
    KeptEntries entries_;
};
