#include "forms/Handover.h"

#include "forms/Formutil.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QFileInfo>

namespace {

// It is written, so its name has one spelling only; the directory is the one that holds the card database.
QString TempFile()
{
    return JoinPath(QFileInfo(DatabaseFile()).path(), "~qvx.tmp");
}

} // namespace

void HandOverDeck(const TDeck& cards)
{
    ReplaceFile(TempFile(), EncodeDeck(cards));
}

TDeck ReadHandedOverDeck()
{
    const std::string bytes = ReadFile(TempFile());
    if (bytes.size() % DeckRecordSize != 0)
        throw EInOutError("read", TempFile(), "The file is damaged.");
    return DecodeDeck(bytes);
}

TDeck TakeHandedOverDeck()
{
    TDeck cards = ReadHandedOverDeck();
    DeleteHandedOverDeck();
    return cards;
}

bool ReportMissingHandOver()
{
    const bool missing = !PathExists(TempFile());
    if (missing)
        ShowMessage("Error with temporary file.");
    return missing;
}

void DeleteHandedOverDeck()
{
    QFile::remove(TempFile());
}
