// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/OtherSeparators.h"

namespace {

// Copies the rest of a quoted field from line[i] on, up to and with its
// closing quote; returns where the copy stopped, inQuote telling whether the
// field goes on past the line.
std::size_t CopyQuoted(std::string_view line, std::size_t i, Text& out, bool& inQuote,
                       std::vector<std::size_t>* moved) {
    while (i < line.size()) {
        const bool doubled = line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"';
        const std::size_t n = doubled ? 2 : 1;
        const bool closes = line[i] == '"' && !doubled;
        for (std::size_t k = 0; k < n; ++k) {
            if (moved != nullptr) {
                (*moved)[i + k] = out.size();
            }
            out.push_back(line[i + k]);
        }
        i += n;
        if (closes) {
            inQuote = false;
            return i;
        }
    }
    inQuote = true;
    return i;
}

} // namespace

char OtherSeparatorOf(std::string_view header) {
    if (header.find(';') != std::string_view::npos) {
        return 0;
    }
    if (header.find('\t') != std::string_view::npos) {
        return '\t';
    }
    return header.find(',') != std::string_view::npos ? ',' : 0;
}

Text WithSemicolons(std::string_view line, char separator, bool& inQuote,
                    std::vector<std::size_t>* moved) {
    if (moved != nullptr) {
        moved->assign(line.size() + 1, 0);
    }
    Text out;
    std::size_t i = 0;
    if (inQuote) {
        i = CopyQuoted(line, i, out, inQuote, moved);
    }
    while (i < line.size()) {
        std::size_t end = line.find(separator, i);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        bool afterQuote = false;
        if (line[i] == '"' && !inQuote) {
            // What follows a closing quote before the separator is copied as
            // it stands: the reader says such a field is closed amiss.
            if (moved != nullptr) {
                (*moved)[i] = out.size();
            }
            out.push_back('"');
            i = CopyQuoted(line, i + 1, out, inQuote, moved);
            if (inQuote) {
                break;
            }
            end = line.find(separator, i);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            afterQuote = true;
        }
        const std::string_view rest = line.substr(i, end - i);
        const bool quote = !afterQuote && rest.find(';') != std::string_view::npos;
        if (quote) {
            out.push_back('"');
        }
        for (std::size_t k = i; k < end; ++k) {
            if (moved != nullptr) {
                (*moved)[k] = out.size();
            }
            if (quote && line[k] == '"') {
                out.push_back('"');
            }
            out.push_back(line[k]);
        }
        if (quote) {
            out.push_back('"');
        }
        if (end < line.size()) {
            if (moved != nullptr) {
                (*moved)[end] = out.size();
            }
            out.push_back(';');
        }
        i = end + 1;
    }
    if (moved != nullptr) {
        moved->back() = out.size();
    }
    return out;
}
