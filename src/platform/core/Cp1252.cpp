#include "Cp1252.h"

#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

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
