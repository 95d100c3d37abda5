#include "core/Pricelist.h"

#include "core/Cardutil.h"
#include "core/Numbers.h"

namespace {

constexpr std::size_t MaxNameTextLength = 255;

// The price starts at the first digit other than that of "(4th)", or at a point directly before it. In a
// line without one, the last character has to stand for the price, and fails to convert.
std::size_t FindPriceStart(std::string_view line)
{
    constexpr std::string_view Digits = "0123456789";
    std::size_t digit = line.find_first_of(Digits);
    while (digit != std::string_view::npos && digit > 0 && line.substr(digit - 1).starts_with("(4th)"))
        digit = line.find_first_of(Digits, digit + 1);

    if (digit == std::string_view::npos)
        return line.size() - 1;
    return digit > 0 && line[digit - 1] == '.' ? digit - 1 : digit;
}

} // namespace

bool ReadPriceListHeader(TTextFile& list)
{
    list.ReadLine();
    return list.ReadLine().starts_with("card") && list.ReadLine().starts_with("----");
}

void ApplyPriceLine(std::string_view line, TDeck& cards)
{
    if (Trim(line).empty())
        return;

    const std::size_t priceStart = FindPriceStart(line);
    std::string_view priceText = line.substr(priceStart);
    const float price = StrToFloat(TakeUpTo(priceText, ","));

    const std::string_view nameText = line.substr(0, priceStart).substr(0, MaxNameTextLength);
    const std::size_t comma = nameText.rfind(',');
    const std::string_view listName = nameText.substr(0, comma == std::string_view::npos ? 0 : comma);
    for (TDeckCard& card : cards)
        if (PriceNameMatches(listName, card.Name, card.Edition))
            card.Price = price;
}
