#include "platform/qt/SettingsFile.h"

#include "platform/core/UserError.h"

namespace {

class SettingsNotWritten : public UserError {
public:
    explicit SettingsNotWritten(const std::string& message) : UserError(message) {}
};

} // namespace

std::unique_ptr<QSettings> OpenSettingsFile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Pastillon"), QStringLiteral("Pastillon"));
}

void WriteSettingsFile(QSettings& settings, const std::string& what) {
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw SettingsNotWritten(what + " n'a pas pu être enregistré dans « " +
                                 settings.fileName().toStdString() + " ».");
    }
}

SettingsFileValues::SettingsFileValues() : settings_(OpenSettingsFile()) {}

SettingsFileValues::~SettingsFileValues() = default;

std::optional<std::string> SettingsFileValues::Value(const std::string& key) const {
    const QVariant value = settings_->value(QString::fromStdString(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void SettingsFileValues::Change(const KeptChange& change) {
    // Written through a settings object of its own, whose status tells this
    // write's failure alone; the one that reads sees what it wrote.
    const std::unique_ptr<QSettings> settings = OpenSettingsFile();
    bool changed = false;
    for (const std::string& key : change.Forgotten) {
        const QString name = QString::fromStdString(key);
        if (settings->contains(name)) {
            settings->remove(name);
            changed = true;
        }
    }
    for (const auto& [key, value] : change.Kept) {
        const QString name = QString::fromStdString(key);
        const QString text = QString::fromStdString(value);
        if (settings->value(name).toString() != text || !settings->contains(name)) {
            settings->setValue(name, text);
            changed = true;
        }
    }
    if (changed) {
        WriteSettingsFile(*settings, change.What);
    }
}
