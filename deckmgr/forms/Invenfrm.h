// The inventory editor: the cards of a release on the left, the deck on the right. The deck comes and goes
// through the temporary file.
#pragma once

#include "core/Inventory.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "ui_Invenfrm.h"

class TInventoryForm : public TForm
{
public:
    TInventoryForm();

    // Whether the last showing ended with a deck in the temporary file: not after Cancel, nor when the deck
    // never arrived.
    bool LeftDeckToTake() const { return DeckToTake; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void FormResize();

    void ComboBoxChanged();
    void ExpansionBoxChange() { ComboBoxChanged(); }
    void ColorBoxChange() { ComboBoxChanged(); }
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    void ChangeSrcQuantity(int delta);
    void ChangeDstQuantity(int delta);
    void SpinButton1UpClick() { ChangeSrcQuantity(+1); }
    void SpinButton1DownClick() { ChangeSrcQuantity(-1); }
    void SpinButton2UpClick() { ChangeDstQuantity(+1); }
    void SpinButton2DownClick() { ChangeDstQuantity(-1); }
    void Increase1Click() { ChangeSrcQuantity(+5); }
    void Decrease1Click() { ChangeSrcQuantity(-5); }
    void Increase2Click() { ChangeDstQuantity(+5); }
    void Decrease2Click() { ChangeDstQuantity(-5); }
    void SrcListKeyPress(QChar& key);
    void DstListKeyPress(QChar& key);
    void IncludeBtnClick();
    void ExcludeBtnClick();

    void SrcListMouseDown(Qt::MouseButton button, QPoint position);
    void DstListMouseDown(Qt::MouseButton button, QPoint position);
    void SrcListDragOver(TPickList* source, bool& accept) { accept = source == ui.DstList; }
    void DstListDragOver(TPickList* source, bool& accept) { accept = source == ui.SrcList; }
    void SrcListDragDrop() { ExcludeBtnClick(); }
    void DstListDragDrop() { IncludeBtnClick(); }
    void SrcListEndDrag(TPickList* target);
    void DstListEndDrag(TPickList* target);

    void ChangeQuantity(TPickList& list, TInventoryList& rows, const QString& side, int delta);
    bool SettleMarkedCards(const QString& situation);
    void Edit(const std::function<void()>& change);
    void ShowLists();

    Ui::InventoryForm ui;
    TPlacement Placement{*this, TPlacement::MaximizedAndMinimized};
    TInventory Inventory;
    bool DeckToTake = false;
};

inline TInventoryForm* InventoryForm = nullptr;
