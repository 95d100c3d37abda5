/*
 * Converts text between UTF-8 and a one-byte character set, and compares texts in that set without
 * regard to case. Code points are the common ground: DecodeUtf8 and FromByte produce them,
 * AppendUtf8 and ToByte consume them. FitsAnsi uses the same ToByte as Utf8ToAnsi, so it tells
 * beforehand whether a "?" would be put in for a missing character.
 */
#include "core/Ansi.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The characters of the bytes 0x80 to 0x9F; all other bytes are their own code points.
constexpr std::u32string_view HighBlock = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char32_t HighBlockStart = 0x80;

constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr char32_t MinusSign = 0x2212;

char32_t FromByte(unsigned char byte)
{
    // The subtraction is unsigned: for a byte below 0x80 it wraps to a huge offset, which fails
    // the test on the next line.
    const char32_t offset = byte - HighBlockStart;
    return offset < HighBlock.size() ? HighBlock[offset] : byte;
}

std::optional<char> ToByte(char32_t c)
{
    // A code point counts as its own byte if the byte maps back to it. U+0080 does not, because
    // that byte is the euro sign.
    if (c <= 0xFF && FromByte(static_cast<unsigned char>(c)) == c)
        return static_cast<char>(c);
    if (const auto offset = HighBlock.find(c); offset != std::u32string_view::npos)
        return static_cast<char>(HighBlockStart + offset);
    if (c == NarrowNoBreakSpace)
        return '\xA0';
    if (c == MinusSign)
        return '-';
    return std::nullopt;
}

void AppendUtf8(std::string& utf8, char32_t c)
{
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
        return;
    }
    const int trailing = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The shifted mask supplies the leading ones: two trailing bytes give 0xE0, so U+20AC becomes
    // E2 82 AC.
    utf8 += static_cast<char>((0xFF80U >> trailing) | (c >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
        utf8 += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

unsigned LowerCase(char c)
{
    const unsigned byte = static_cast<unsigned char>(c);
    // 0xD7 is the multiplication sign, which has no lower case. Letters from 0x80 to 0x9F are
    // compared as they are.
    const bool capital = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
    return capital ? byte + 0x20 : byte;
}

} // namespace

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string utf8;
    utf8.reserve(ansi.size());
    for (const char byte : ansi)
        AppendUtf8(utf8, FromByte(static_cast<unsigned char>(byte)));
    return utf8;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string ansi;
    for (const char32_t c : DecodeUtf8(utf8))
        ansi += ToByte(c).value_or('?');
    return ansi;
}

bool FitsAnsi(std::string_view utf8)
{
    return std::ranges::all_of(DecodeUtf8(utf8), [](char32_t c) { return ToByte(c).has_value(); });
}

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string text;
    for (const char c : utf8) {
        const unsigned byte = static_cast<unsigned char>(c);
        // A continuation byte adds six bits to the last character: E2 starts it as 2, 82 makes it
        // 0x82, and AC makes it 0x20AC.
        if ((byte & 0xC0) == 0x80 && !text.empty())
            text.back() = (text.back() << 6) | (byte & 0x3F);
        else
            text.push_back(byte & (0xFFU >> std::countl_one(static_cast<unsigned char>(c))));
    }
    return text;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t c : text)
        AppendUtf8(utf8, c);
    return utf8;
}

bool AnsiLessText(std::string_view left, std::string_view right)
{
    // Texts that differ in case alone are equal here: neither is less than the other.
    return std::ranges::lexicographical_compare(left, right,
                                                [](char a, char b) { return LowerCase(a) < LowerCase(b); });
}
