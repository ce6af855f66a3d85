// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the window tests: each file, font or print dialog is answered
// from a script of expected calls, in order, and every message shown is
// recorded. A dialog that the script does not expect, or answers left over
// when the double goes, fail the test.

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QPrinter>

#include "platform/widgets/Dialogs.h"

class ScriptedDialogs final : public Dialogs {
public:
    using PrintAnswer = std::function<bool(QPrinter&)>;
    using PrintSetUp =
        std::function<std::optional<PrintSetUpAnswer>(QPrinter&, const PrintSetUpRequest&)>;

    ~ScriptedDialogs() override {
        if (!script_.empty()) {
            ADD_FAILURE() << script_.size() << " scripted dialog answer(s) never asked for";
        }
    }

    // The next dialog is a file open dialog, answered with path or cancelled.
    void ExpectOpen(std::optional<std::string> path) { script_.push_back(Open{std::move(path)}); }
    void ExpectSave(std::optional<std::string> path) { script_.push_back(Save{std::move(path)}); }
    void ExpectFont(std::optional<FontDescription> font) {
        script_.push_back(Font{std::move(font)});
    }
    // answer sets the printer up as the user would and says whether it was
    // confirmed.
    // The "Réglage" tab is left as it shows the printer's calibration.
    void ExpectPrintSetUp(PrintAnswer answer) {
        script_.push_back(
            Print{[answer = std::move(answer)](QPrinter& printer, const PrintSetUpRequest& request)
                      -> std::optional<PrintSetUpAnswer> {
                if (!answer || !answer(printer)) {
                    return std::nullopt;
                }
                PrintSetUpAnswer confirmed;
                confirmed.Printer = printer.printerName().toStdString();
                if (request.CalibrationOf) {
                    confirmed.Calibration = request.CalibrationOf(confirmed.Printer);
                }
                return confirmed;
            }});
    }
    // setUp answers the whole dialog, its "Réglage" tab included.
    void ExpectPrintSetUpWith(PrintSetUp setUp) { script_.push_back(Print{std::move(setUp)}); }
    // The next dialog is the printer's "Réglage" on its own, answered by
    // setUp (nothing: cancelled).
    void ExpectCalibration(PrintSetUp setUp) { script_.push_back(Calibrate{std::move(setUp)}); }
    // The next question is answered: true to go on.
    void ExpectQuestion(bool goOn) { script_.push_back(Question{goOn}); }

    bool ScriptDone() const { return script_.empty(); }
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<QWidget*>& MessageParents() const { return messageParents_; }
    const std::vector<FileDialogRequest>& OpenRequests() const { return openRequests_; }
    const std::vector<FileDialogRequest>& SaveRequests() const { return saveRequests_; }
    const std::vector<FontDescription>& FontRequests() const { return fontRequests_; }
    const std::vector<std::string>& Questions() const { return questions_; }
    void ClearMessages() {
        messages_.clear();
        messageParents_.clear();
    }

    // Called with each message as it is shown, while the window waits on it.
    std::function<void(const std::string&)> OnMessage;

    void ShowMessage(QWidget* parent, const std::string& text) override {
        messages_.push_back(text);
        messageParents_.push_back(parent);
        if (OnMessage) {
            OnMessage(text);
        }
    }

    std::optional<std::string> OpenFile(QWidget*, const FileDialogRequest& request) override {
        openRequests_.push_back(request);
        if (auto answer = NextAnswer<Open>("file open")) {
            return answer->Path;
        }
        return std::nullopt;
    }

    std::optional<std::string> SaveFile(QWidget*, const FileDialogRequest& request) override {
        saveRequests_.push_back(request);
        if (auto answer = NextAnswer<Save>("file save")) {
            return answer->Path;
        }
        return std::nullopt;
    }

    std::optional<FontDescription> ChooseFont(QWidget*, const FontDescription& initial) override {
        fontRequests_.push_back(initial);
        if (auto answer = NextAnswer<Font>("font")) {
            return answer->Chosen;
        }
        return std::nullopt;
    }

    bool Ask(QWidget*, const std::string& text, const std::string& goOn,
             const std::string& goBack) override {
        questions_.push_back(text + "\n[" + goOn + "] [" + goBack + "]");
        if (auto answer = NextAnswer<Question>("question")) {
            return answer->GoOn;
        }
        return false;
    }

    std::optional<PrintSetUpAnswer> SetUpPrinter(QWidget*, QPrinter& printer,
                                                 const PrintSetUpRequest& request) override {
        if (auto answer = NextAnswer<Print>("print")) {
            return answer->SetUp ? answer->SetUp(printer, request) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<PrintSetUpAnswer> CalibratePrinter(QWidget*, QPrinter& printer,
                                                     const PrintSetUpRequest& request) override {
        if (auto answer = NextAnswer<Calibrate>("printer calibration")) {
            return answer->SetUp ? answer->SetUp(printer, request) : std::nullopt;
        }
        return std::nullopt;
    }

private:
    struct Open {
        std::optional<std::string> Path;
    };
    struct Save {
        std::optional<std::string> Path;
    };
    struct Font {
        std::optional<FontDescription> Chosen;
    };
    struct Print {
        PrintSetUp SetUp;
    };
    struct Question {
        bool GoOn;
    };
    struct Calibrate {
        PrintSetUp SetUp;
    };
    using Answer = std::variant<Open, Save, Font, Print, Question, Calibrate>;

    // The answer for a dialog of kind T, taken off the script; nothing (and a
    // failure) when the script expected something else or nothing at all.
    template <typename T> std::optional<T> NextAnswer(const char* what) {
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected " << what << " dialog: the script is used up";
            return std::nullopt;
        }
        if (!std::holds_alternative<T>(script_.front())) {
            ADD_FAILURE() << "unexpected " << what << " dialog: the script expects another one";
            return std::nullopt;
        }
        T answer = std::get<T>(std::move(script_.front()));
        script_.pop_front();
        return answer;
    }

    std::deque<Answer> script_;
    std::vector<std::string> messages_;
    std::vector<QWidget*> messageParents_;
    std::vector<FileDialogRequest> openRequests_;
    std::vector<FileDialogRequest> saveRequests_;
    std::vector<FontDescription> fontRequests_;
    std::vector<std::string> questions_;
};
