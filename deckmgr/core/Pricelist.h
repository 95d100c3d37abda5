// Price lists in the Cloister layout: a title, a line starting "card", a line starting "----", then a line
// for each card, such as "Shivan Dragon (RV), 4.25, 5.00".
#pragma once

#include "core/Deckcard.h"
#include "core/Textfile.h"

// Reads the first three lines and tells whether they are those of a price list.
bool ReadPriceListHeader(TTextFile& list);

// Gives the line's price to every record that the line names. A blank line is skipped; a price that is no
// number throws EConvertError and changes nothing.
void ApplyPriceLine(std::string_view line, TDeck& cards);
