// The colours, editions and spell types that Quorvel knows, and the filter entries that name them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

inline constexpr std::string_view AllEntry = "-ALL-";

struct TCardCategory
{
    char Letter;
    std::string_view Entry;     // in the colour filters
    std::string_view Name;      // on the overview's tab, and in the names of controls and pictures
    std::string_view PrintWord; // in the printed listing
    std::string_view BasicLand; // only the five true colours have one
};

// Whatever is counted per category is counted in this order.
inline constexpr std::array<TCardCategory, 8> Categories{{
    {'A', "Artifacts (A)", "Artifact", "Artifact", ""},
    {'L', "Land (L)", "Land", "Land", ""},
    {'M', "Gold (M)", "Multi", "Gold", ""},
    {'B', "Black (B)", "Black", "Black", "Swamp"},
    {'U', "Blue (U)", "Blue", "Blue", "Island"},
    {'G', "Green (G)", "Green", "Green", "Forest"},
    {'R', "Red (R)", "Red", "Red", "Mountain"},
    {'W', "White (W)", "White", "White", "Plain"},
}};

template <typename T>
using TPerCategory = std::array<T, Categories.size()>;

constexpr std::optional<std::size_t> CategoryIndex(char letter)
{
    for (std::size_t i = 0; i < Categories.size(); ++i)
        if (Categories[i].Letter == letter)
            return i;
    return std::nullopt;
}

// Each entry ends in its edition code; see GetEditionCode.
inline constexpr std::array<std::string_view, 14> EditionEntries{
    "Alpha (AL)",          "Beta (BE)",        "Unlimited (UL)", "Revised (RV)",   "Fourth Edition (4th)",
    "Arabian Nights (AN)", "Antiquities (AQ)", "Legends (LG)",   "The Dark (DK)",  "Fallen Empires (FE)",
    "Ice Ages (IA)",       "Chronicles (CH)",  "Homelands (HO)", "Promotion (PR)",
};
inline constexpr std::string_view FourthEdition = EditionEntries[4];

inline constexpr std::array<std::string_view, 15> SpellEntries{
    "Artifact",         "Artifact Creature",
    "Enchantment",      "Instant",
    "Interrupt",        "Sorcery",
    "Summon",           "Enchant World",
    "Enchant Creature", "Enchant Enchantment",
    "Enchant Land",     "Enchant Artifact",
    "Legendary Land",   "Continuous Artifact",
    "Mono Artifact",
};

// The eight colour entries in alphabetical order.
std::vector<std::string_view> ColorEntries();

// Whether a colour filter's text, picked or typed, lets a card of this colour pass.
bool ColorFilterAccepts(std::string_view text, char color);
