// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawing surface and a printer with deterministic metrics that record every
// call, for the label rule and the print job.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DrawingSurface.h"
#include "platform/core/IoError.h"
#include "platform/core/Printer.h"

class FakeSurface : public DrawingSurface {
public:
    struct Drawn {
        int32_t x, y;
        Text text;
        int32_t size;
        Text face;
        bool styled = false; // bold, italic, underline or strike-out
        bool operator==(const Drawn&) const = default;
    };

    // A text's cell is ceil(size * heightPerPoint) high and each byte
    // ceil(size * widthPerPoint) wide, so the metrics fall with the size.
    double heightPerPoint = 1.2;
    double widthPerPoint = 0.5;
    // When set, TextWidthGuess is the width times this, and is not counted
    // as a measurement; otherwise the surface's default, the width itself.
    double widthGuessFactor = 0;
    std::function<void()> onTextOut;

    struct Clip {
        int32_t left, top, right, bottom;
        bool operator==(const Clip&) const = default;
    };

    std::vector<Drawn> drawn;
    int measurements = 0;
    std::vector<Clip> clips;      // every clip pushed, in order
    std::vector<int> clipsAtText; // how many clips were open at each TextOut
    int openClips = 0;

    void AssignFont(const FontDescription& font) override { font_ = font; }
    void SetFontSize(int32_t points) override { font_.size = points; }
    int32_t FontSize() const override { return font_.size; }
    int32_t TextHeight(const Text&) override {
        ++measurements;
        return static_cast<int32_t>(std::ceil(font_.size * heightPerPoint));
    }
    int32_t TextWidth(const Text& text) override {
        ++measurements;
        return static_cast<int32_t>(text.size()) *
               static_cast<int32_t>(std::ceil(font_.size * widthPerPoint));
    }
    int32_t TextWidthGuess(const Text& text) override {
        if (widthGuessFactor == 0) {
            return DrawingSurface::TextWidthGuess(text);
        }
        return static_cast<int32_t>(static_cast<int32_t>(text.size()) *
                                    std::ceil(font_.size * widthPerPoint) * widthGuessFactor);
    }
    void TextOut(int32_t x, int32_t y, const Text& text) override {
        if (onTextOut) {
            onTextOut();
        }
        drawn.push_back({x, y, text, font_.size, font_.face,
                         font_.bold || font_.italic || font_.underline || font_.strikeOut});
        clipsAtText.push_back(openClips);
    }
    void SetBrushColor(int32_t) override {}
    void SetPenColor(int32_t) override {}
    void FillRect(int32_t, int32_t, int32_t, int32_t) override {}
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void PushClip(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        clips.push_back({left, top, right, bottom});
        ++openClips;
    }
    void PopClip() override { --openClips; }

private:
    FontDescription font_;
};

class FakePrinter : public Printer {
public:
    int32_t offsetX = 0, offsetY = 0, dpiX = 600, dpiY = 600;
    std::vector<std::string> calls; // "begin", "page", "end", "abort"
    FakeSurface canvas;

    int32_t DeviceCaps(DeviceValue value) override {
        switch (value) {
        case DeviceValue::PhysicalOffsetX:
            return offsetX;
        case DeviceValue::PhysicalOffsetY:
            return offsetY;
        case DeviceValue::LogPixelsX:
            return dpiX;
        case DeviceValue::LogPixelsY:
            return dpiY;
        }
        return 0;
    }
    void BeginDoc() override { calls.push_back("begin"); }
    void NewPage() override { calls.push_back("page"); }
    void EndDoc() override { calls.push_back("end"); }
    void Abort() override { calls.push_back("abort"); }
    DrawingSurface& Canvas() override { return canvas; }
    void SetPageTransform(const PageTransform& t) override {
        calls.push_back("transform");
        transform = t;
    }
    PageTransform transform;

    int Pages() const {
        int pages = 0;
        for (const std::string& c : calls) {
            pages += (c == "begin" || c == "page") ? 1 : 0;
        }
        return pages;
    }
};
