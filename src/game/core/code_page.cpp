/*
 * Converts text between UTF-8 and the game's single-byte code page. DecodeUtf8 turns UTF-8 into
 * code points, which ToCodePage maps to bytes through ByteOf and FitsCodePage checks the same way.
 * FromCodePage maps each byte back through kHigh and writes it with AppendUtf8. Bytes outside
 * 0x80..0x9F stand for the code point of the same number in both directions.
 */
#include "game/core/code_page.h"

#include <array>

namespace tycorra {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character, or -1 when the code page has none.
int ByteOf(char32_t cp) {
    // Only the 32 characters of 0x80..0x9F need the table, so a linear search costs at most 32
    // comparisons.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(const std::string& utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // extra counts the continuation bytes the lead byte announces; a stray continuation byte
        // or a lead byte above 0xF7 gives -1.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // A sequence cut short by the end of the text counts as one bad byte, as a lone 0xC3 at
        // the end does.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The lead byte keeps only its payload bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};
        // An overlong form such as C0 80 decodes to 0, below kLeast[1] = 0x80, and is refused.
        if (valid && (cp < kLeast[static_cast<std::size_t>(extra)] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out.push_back(kReplacement);
            // Only the lead byte is dropped, so the bytes after it are read again: C3 41 gives
            // kReplacement and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string ToCodePage(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t cp : DecodeUtf8(utf8)) {
        int byte = ByteOf(cp);
        // A decoding error arrives as kReplacement, which ByteOf has no byte for, so it becomes
        // '?' as well.
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string FromCodePage(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F go through kHigh; every other byte is its own code point, so any byte
        // string converts.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80u] : b);
    }
    return out;
}

bool FitsCodePage(const std::string& utf8) {
    for (char32_t cp : DecodeUtf8(utf8))
        if (cp == kReplacement || ByteOf(cp) < 0) return false;
    return true;
}

}  // namespace tycorra
