/*
 * Sorts the colour entries and matches filter texts to colour letters.
 */
#include "core/Catalog.h"

#include <algorithm>

std::vector<std::string_view> ColorEntries()
{
    std::vector<std::string_view> entries(Categories.size());
    std::ranges::transform(Categories, entries.begin(), &TCardCategory::Entry);
    std::ranges::sort(entries);
    return entries;
}

bool ColorFilterAccepts(std::string_view text, char color)
{
    // In "Black (B)" the letter is the last character but one.
    return text == AllEntry || (text.size() >= 2 && text[text.size() - 2] == color);
}
