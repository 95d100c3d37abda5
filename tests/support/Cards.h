// Records and regional settings to test with.
#pragma once

#include "core/Deckcard.h"
#include "core/Numbers.h"

#include <ostream>

inline TDeckCard Card(std::string_view name, char color = 'B', int quantity = 1, float price = 0,
                      std::string_view edition = "4th")
{
    // The cast keeps the low 16 bits, so a quantity of 65536 would become 0.
    return {.Name = name,
            .Color = color,
            .Edition = edition,
            .Quantity = static_cast<std::uint16_t>(quantity),
            .Price = price};
}

// "Card 0", "Card 1" and so on.
inline TDeck NumberedCards(int count)
{
    TDeck cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(Card("Card " + std::to_string(i)));
    return cards;
}

// Fixed settings, so that expected prices don't depend on the machine's locale.
inline TRegional Dollars()
{
    return {".", "$", "USD", "2/7/96",
            [](double amount, const std::string& symbol) { return symbol + FormatFixed(amount, 15, "."); }};
}

// GoogleTest finds this by its name and signature when it prints a card in a failure; Card("X")
// comes out as "1 x X (4th) at 0".
inline void PrintTo(const TDeckCard& card, std::ostream* out)
{
    *out << card.Quantity << " x " << card.Name.View() << " (" << card.Edition.View() << ") at "
         << card.Price;
}
