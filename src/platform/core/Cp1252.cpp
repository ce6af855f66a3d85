// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Cp1252.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <vector>

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Opened once; the program converts on its one user-interface thread.
UConverter* Windows1252() {
    static Converter converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter c(ucnv_open("windows-1252", &status));
        if (U_FAILURE(status)) {
            throw CodePageError("Le convertisseur Windows-1252 est indisponible.");
        }
        UErrorCode subStatus = U_ZERO_ERROR;
        ucnv_setSubstChars(c.get(), "?", 1, &subStatus);
        return c;
    }();
    return converter.get();
}

} // namespace

std::u16string Cp1252ToUtf16(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::u16string result(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(Windows1252(), reinterpret_cast<UChar*>(result.data()),
                                         static_cast<int32_t>(result.size()), text.data(),
                                         static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        throw CodePageError("La conversion d'un texte Windows-1252 a échoué.");
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

Text Utf16ToCp1252(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    Text result(text.size() * 2, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(
        Windows1252(), result.data(), static_cast<int32_t>(result.size()),
        reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        throw CodePageError("La conversion d'un texte en Windows-1252 a échoué.");
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

static std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string result(text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(result.data()),
                         static_cast<int32_t>(result.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) {
        throw CodePageError("La conversion d'un texte UTF-8 a échoué.");
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::string Cp1252ToUtf8(std::string_view text) {
    const std::u16string wide = Cp1252ToUtf16(text);
    std::string result(wide.size() * 3 + 1, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &length,
                reinterpret_cast<const UChar*>(wide.data()), static_cast<int32_t>(wide.size()),
                &status);
    if (U_FAILURE(status)) {
        throw CodePageError("La conversion d'un texte en UTF-8 a échoué.");
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

Text Utf8ToCp1252(std::string_view text) {
    return Utf16ToCp1252(Utf8ToUtf16(text));
}

Text UpperCaseCp1252(std::string_view text) {
    Text upper(text);
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            c = static_cast<char>(byte - 0x20);
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) { // š œ ž
            c = static_cast<char>(byte - 0x10);
        } else if (byte == 0xFF) { // ÿ
            c = static_cast<char>(0x9F);
        }
    }
    return upper;
}

namespace {

// Where the converter puts its "?" in a file's text: the offset in the whole
// text of each one. Characters that it drops because they are invisible
// (zero-width spaces, a byte-order mark inside the text) are not counted.
struct Replacements {
    std::vector<std::size_t>* offsets = nullptr;
    const char* pieceBase = nullptr; // the output of the piece in conversion
    std::size_t pieceStart = 0;      // its offset in the whole text
};

void U_CALLCONV RecordAndSubstitute(const void* context, UConverterFromUnicodeArgs* args,
                                    const UChar* codeUnits, int32_t length, UChar32 codePoint,
                                    UConverterCallbackReason reason, UErrorCode* status) {
    const char* before = args->target;
    UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, args, codeUnits, length, codePoint, reason, status);
    if (args->target != before) {
        const auto* replacements = static_cast<const Replacements*>(context);
        replacements->offsets->push_back(
            replacements->pieceStart + static_cast<std::size_t>(before - replacements->pieceBase));
    }
}

// Installs the recording substitution on the shared converter for one
// file's conversion and puts the usual one back afterwards.
class RecordingSubstitution {
public:
    explicit RecordingSubstitution(Replacements& replacements) {
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setFromUCallBack(Windows1252(), RecordAndSubstitute, &replacements, &previous_,
                              &previousContext_, &status);
        if (U_FAILURE(status)) {
            throw CodePageError("La conversion d'un texte en Windows-1252 a échoué.");
        }
    }
    ~RecordingSubstitution() {
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setFromUCallBack(Windows1252(), previous_, previousContext_, nullptr, nullptr,
                              &status);
    }
    RecordingSubstitution(const RecordingSubstitution&) = delete;
    RecordingSubstitution& operator=(const RecordingSubstitution&) = delete;

private:
    UConverterFromUCallback previous_ = nullptr;
    const void* previousContext_ = nullptr;
};

// Appends text in Windows-1252 to out; one byte a UTF-16 unit at most.
void AppendCp1252(std::u16string_view text, Text& out, Replacements& replacements) {
    if (text.empty()) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + text.size());
    replacements.pieceBase = out.data() + start;
    replacements.pieceStart = start;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(
        Windows1252(), out.data() + start, static_cast<int32_t>(text.size()),
        reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        throw CodePageError("La conversion d'un texte en Windows-1252 a échoué.");
    }
    out.resize(start + static_cast<std::size_t>(length));
}

std::u16string Composed(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) {
        throw CodePageError("La normalisation Unicode est indisponible.");
    }
    // Composition mostly keeps or shortens a text, but a few characters come
    // out longer (a compatibility ideograph becomes a surrogate pair): then the
    // length needed is known and the text is composed again into that room.
    std::u16string result(text.size() + 1, u'\0');
    const auto compose = [&] {
        return unorm2_normalize(
            nfc, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
            reinterpret_cast<UChar*>(result.data()), static_cast<int32_t>(result.size()), &status);
    };
    int32_t length = compose();
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        result.resize(static_cast<std::size_t>(length) + 1);
        length = compose();
    }
    if (U_FAILURE(status)) {
        throw CodePageError("La normalisation d'un texte UTF-8 a échoué.");
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// ICU measures texts in 32-bit lengths: a file is converted in pieces. A piece
// ends before an ASCII byte, which never continues a sequence nor takes a
// combining accent from the text before it, so pieces convert as the whole.
constexpr std::size_t kPieceSize = 1 << 20;

std::size_t PieceEnd(std::string_view bytes, std::size_t start) {
    if (bytes.size() - start <= kPieceSize) {
        return bytes.size();
    }
    for (std::size_t end = start + kPieceSize; end > start; --end) {
        if (static_cast<unsigned char>(bytes[end]) < 0x80) {
            return end;
        }
    }
    std::size_t end = start + kPieceSize;
    while ((static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

} // namespace

Utf8Conversion Utf8FileToCp1252(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    Utf8Conversion result;
    result.text.reserve(bytes.size());
    Replacements replacements{&result.replacedAt};
    RecordingSubstitution recording(replacements);
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = PieceEnd(bytes, start);
        AppendCp1252(Composed(Utf8ToUtf16(bytes.substr(start, end - start))), result.text,
                     replacements);
        start = end;
    }
    result.charactersReplaced = static_cast<int32_t>(result.replacedAt.size());
    return result;
}
