/*
 * Compares each row of a deck with the name tables of one tournament type and collects lines to
 * show the user. The type's text picks a pair of tables and a flag for legends, and the loop over
 * the rows then works from that choice alone. Names are compared exactly, but a small table of
 * spellings lets a card match an entry that is written differently. The tables are compile-time
 * constants and nothing is kept between calls, so a result depends only on the two arguments.
 */
#include "core/Legality.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The most a row may hold: 4 passes, 5 is reported.
constexpr int MaxCopies = 4;

// clang-format off
constexpr auto Type1Restricted = std::to_array<std::string_view>({
    "Ali from Cairo", "Ancestral Recall", "Balance", "Berserk", "Black Lotus", "Brain Geyser",
    "Candelabra of Tawnos", "Channel", "Chaos Orb", "Copy Artifact", "Demonic Tutor", "Falling Star",
    "Feldon's Cane", "Fork", "Ivory Tower", "Library of Alexandria", "Maze of Ith", "Mind Twist",
    "Mirror Universe", "Mishra's Workshop", "Mox Pearl", "Mox Emerald", "Mox Ruby", "Mox Sapphire", "Mox Jet",
    "Recall", "Regrowth", "Sol Ring", "Sword of Ages", "Time Twister", "Time Walk", "Underworld Dreams",
    "Wheel of Fortune",
});

// A card named "Shahrazad" matches the entry "Sharazhad" only by way of Spellings.
constexpr auto Type1Banned = std::to_array<std::string_view>({
    "Bronze Tablet", "Contract from Below", "Darkpact", "Demonic Attorney", "Divine Intervention",
    "Jeweled Bird", "Rebirth", "Sharazhad", "Time Vault", "Tempest Efreet",
});

constexpr auto Type15Restricted = std::to_array<std::string_view>({
    "Enduring Renewal", "Jester's Cap", "Jester's Mask", "Zur's Weirding", "Zuran Orb", "Balance", "Berserk",
    "Brain Geyser", "Candelabra of Tawnos", "Copy Artifact", "Feldon's Cane", "Fork", "Ivory Tower",
    "Mirror Universe", "Mishra's Workshop", "Recall", "Regrowth", "Sword of Ages", "Underworld Dreams",
});

// "Timetwister" stands here as the card has it and matches directly, while Type1Restricted has
// "Time Twister" and relies on Spellings.
constexpr auto Type15Banned = std::to_array<std::string_view>({
    "Bronze Tablet", "Contract from Below", "Darkpact", "Demonic Attorney", "Divine Intervention",
    "Jeweled Bird", "Rebirth", "Sharazhad", "Time Vault", "Tempest Efreet", "Ali from Cairo",
    "Ancestral Recall", "Black Lotus", "Channel", "Chaos Orb", "Demonic Tutor", "Falling Star",
    "Library of Alexandria", "Maze of Ith", "Mind Twist", "Mox Emerald", "Mox Jet", "Mox Pearl", "Mox Ruby",
    "Mox Sapphire", "Sol Ring", "Timetwister", "Time Walk", "Wheel of Fortune",
});

constexpr auto Type2Restricted = std::to_array<std::string_view>({
    "Balance", "Channel", "Ivory Tower", "Maze of Ith", "Mind Twist",
});

constexpr auto Type2Banned = std::to_array<std::string_view>({
    "Ancestral Recall", "Atog", "Badlands", "Basalt Monolith", "Bayou", "Berserk", "Black Lotus",
    "Blaze of Glory", "Braingeyser", "Bronze Tablet", "Camouflage", "Chaos Orb", "Clone", "Consecrate Land",
    "Contract from Below", "Copper Tablet", "Copy Artifact", "Cyclopean Tomb", "Darkpact", "Demonic Attorney",
    "Demonic Hordes", "Demonic Tutor", "Dwarven Demolition Team", "Dwarven Weaponsmith", "Earthbind",
    "False Orders", "Farmstead", "Fastbond", "Forcefield", "Fork", "Gauntlet of Might", "Granite Gargoyle",
    "Guardian Angel", "Ice Storm", "Icy Manipulator", "Illusionary Mask", "Invisibility", "Jade Statue",
    "Jandor's Ring", "Juggernaut", "Kird Ape", "Kudzu", "Lance", "Lich", "Living Wall", "Mijae Djinn",
    "Mox Emerald", "Mox Jet", "Mox Pearl", "Mox Ruby", "Mox Sapphire", "Natural Selection", "Nettling Imp",
    "Plateau", "Psionic Blast", "Raging River", "Rebirth", "Reconstruction", "Regrowth", "Resurrection",
    "Reverse Polarity", "Roc of Kher Ridges", "Rock Hydra", "Rocket Launcher", "Sacrifice", "Savannah",
    "Scrubland", "Sedge Troll", "Serendib Efreet", "Shatterstorm", "Sinkhole", "Sol Ring", "Taiga",
    "Tempest Efreet", "Time Vault", "Time Walk", "Timetwister", "Tropical Island", "Tundra",
    "Two-Headed Giant of Foriys", "Underground Sea", "Vesuvan Doppleganger", "Veteran Bodyguard",
    "Volcanic Island", "Wheel of Fortune", "Word of Command",
});
// clang-format on

// Five names stand in the tables as older decks spell them; the cards themselves say otherwise.
struct TSpelling
{
    std::string_view Printed;
    std::string_view Listed;
};

// An entry spelled differently from the card's name needs a pair here, or IsListed misses the
// card. The search stops at the first Printed that fits, so a second pair for the same printed
// name would have no effect.
constexpr std::array<TSpelling, 5> Spellings{{
    {"Timetwister", "Time Twister"},
    {"Braingeyser", "Brain Geyser"},
    {"Sword of the Ages", "Sword of Ages"},
    {"Shahrazad", "Sharazhad"},
    {"Vesuvan Doppelganger", "Vesuvan Doppleganger"},
}};

using TNames = std::span<const std::string_view>;

// The spans refer to the constant tables above, which last as long as the program, so the struct
// can be returned and copied freely.
struct TRules
{
    TNames Restricted;
    TNames Banned;
    // When set, a legend is restricted by its SpellType, whether or not Restricted names it.
    bool RestrictsLegends = false;
};

TRules RulesOf(std::string_view tournamentType)
{
    if (tournamentType == "Type1")
        return {Type1Restricted, Type1Banned, true};
    // The flag is left out and stays false, so only Type1 restricts legends as a group.
    if (tournamentType == "Type15")
        return {Type15Restricted, Type15Banned};
    // The comparisons above are exact, so "type1" or an empty text ends up here too.
    return {Type2Restricted, Type2Banned};
}

// Looks the name up among the printed spellings once, then accepts an entry equal to either form.
// "Braingeyser" thus matches "Brain Geyser" in one table and "Braingeyser" in another. For a name
// without a second spelling, other is the end iterator and must not be dereferenced, hence the
// test before Listed is read.
bool IsListed(TNames table, std::string_view name)
{
    const auto* const other = std::ranges::find(Spellings, name, &TSpelling::Printed);
    return std::ranges::any_of(table, [&](std::string_view entry) {
        return entry == name || (other != Spellings.end() && entry == other->Listed);
    });
}

bool IsLegend(const TDeckCard& card)
{
    return card.SpellType == "Summon Legend" || card.SpellType == "Legendary Land";
}

} // namespace

TLegality CheckLegality(const TDeck& cards, std::string_view tournamentType)
{
    const TRules rules = RulesOf(tournamentType);
    TLegality found;
    for (const TDeckCard& card : cards) {
        // The tests are independent, so one row can add several lines. In Type1, five copies of
        // "Sol Ring" give "Sol Ring - More than 4" and then "Sol Ring".
        if (card.Quantity > MaxCopies)
            found.Restricted.push_back(card.Name.Str() + " - More than 4");
        if (IsListed(rules.Restricted, card.Name) || (rules.RestrictsLegends && IsLegend(card)))
            found.Restricted.push_back(card.Name.Str());
        if (IsListed(rules.Banned, card.Name))
            found.Banned.push_back(card.Name.Str());
    }
    return found;
}
