// The printed deck listing: a line for each record in five columns, 56 on the first page and 55 on the
// others, or fewer on a sheet that is too short for them.
#pragma once

#include "core/Deckcard.h"
#include "core/Numbers.h"
#include "core/Printdev.h"

#include <functional>

// Told of each record before it is printed. Returning false makes that record the last.
using TListingProgress = std::function<bool(const TDeckCard&)>;

// Runs a whole print job. The deck's name is UTF-8. Paper that can't hold the columns is refused before
// the job begins.
void PrintListing(TPrintDevice& printer, const std::string& deckName, const TDeck& cards,
                  const TRegional& regional, const TListingProgress& goOn);
