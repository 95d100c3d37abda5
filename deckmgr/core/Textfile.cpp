/*
 * Cuts pieces off the front of a view without copying, so the bytes must outlive every line and
 * field.
 */
#include "core/Textfile.h"

#include <algorithm>

TTextFile::TTextFile(std::string_view bytes) : Rest(TakeUpTo(bytes, "\x1A")) {}

std::string_view TTextFile::ReadLine()
{
    std::string_view line = TakeUpTo(Rest, "\n");
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view TakeUpTo(std::string_view& text, std::string_view separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the sum passes the end, so min stops it there.
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t";
    // In all-blank text both searches give npos: min turns the first into the full size, and the +
    // 1 below wraps the second to 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}
