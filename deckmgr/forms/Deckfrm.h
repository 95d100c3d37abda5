// The window of one deck: it owns the records, lists them through the filters, and reads and saves them.
#pragma once

#include "core/Deckrows.h"
#include "platform/Mdichild.h"
#include "platform/Placement.h"
#include "ui_Deckfrm.h"

// The FileName of a deck that was never saved.
inline constexpr const char* UntitledFileName = "Untitled";

class TDeckDlg : public TMdiChild
{
public:
    // Shows the window in the area, active. It frees itself when it closes.
    explicit TDeckDlg(QMdiArea& area);

    // These four throw on a failure, and then leave the deck and its file as they were. The exception is a
    // file that ends inside a record: ReadDeck loads the whole ones before it throws.
    void ReadDeck(const QString& path);
    void SaveDeck(const QString& path);
    void WriteOutCards() const;
    void ModifyDeck();

    void MagicComboBoxChanged(const TDeckFilter& filter);

    bool IsUntitled() const { return FileName == UntitledFileName; }
    QWidgetList TabOrder() const { return {ui.DeckEdit, ui.PickList1}; }
    QSize sizeHint() const override { return {388, 193}; }

    bool Modified = false;
    QString FileName = UntitledFileName;
    QString DeckName;
    TDeck Cards;
    TColorCounts ColorCounts{};
    // Set by a command that works on Cards while messages are handled. The window won't close meanwhile.
    bool InUse = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void FormClose();
    void DeckEditChange();
    void DeckEditKeyPress();
    void PickList1DblClick();
    void PickList1KeyPress(QChar& key);

    Ui::DeckDlg ui;
    TPlacement Placement{*this, TPlacement::MaximizedAndMinimized};
    // False while DeckName only stands in for that of a file that was not there; the stored name then stays.
    bool HasOwnName = false;
};
