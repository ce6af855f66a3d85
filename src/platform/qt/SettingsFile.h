#pragma once

// The program's one settings file, in the user's configuration folder
// (~/.config/Pastillon/Pastillon.conf): the printers' calibration and what
// is kept between runs. What each part of the program keeps there is its own.

#include <memory>
#include <string>

#include <QSettings>

#include "platform/core/KeptValues.h"

std::unique_ptr<QSettings> OpenSettingsFile();

// Writes settings out to the file; throws UserError saying that what could
// not be kept, and naming the file, when they could not be written.
void WriteSettingsFile(QSettings& settings, const std::string& what);

// The kept values, each key a key of the settings file, read through one
// settings object for the whole run.
class SettingsFileValues final : public KeptValues {
public:
    SettingsFileValues();
    ~SettingsFileValues() override;
    std::optional<std::string> Value(const std::string& key) const override;
    void Change(const KeptChange& change) override;

private:
    std::unique_ptr<QSettings> settings_;
};
