// The main window: the frame of the deck windows, with every command, the filter boxes and the status panel.
#pragma once

#include "core/Deckrows.h"
#include "platform/Filedlg.h"
#include "platform/Placement.h"
#include "platform/Printer.h"
#include "ui_Mainfrm.h"

#include <QMainWindow>
#include <QPointer>

class TDeckDlg;

class TMainForm : public QMainWindow
{
public:
    TMainForm();
    ~TMainForm() override;

    // Restores the settings, shows the window, and opens the decks of the last run and then these.
    void Show(const QStringList& deckFiles);

    // From the least recently active to the active one.
    QList<TDeckDlg*> Decks() const;
    TDeckDlg* ActiveDeck() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    using THandler = void (TMainForm::*)();

    void BindCommands();
    void RunCommand(const std::function<void()>& command);

    // Start and exit.
    void FormCreate();
    void FormDestroy();
    void FormShow(const QStringList& deckFiles);
    bool FormCloseQuery();
    void FormClose();
    void OpenDeck(const QString& path);
    void CloseDecks();

    // The File and Deck menus.
    void NewFileClick();
    void OpenFileClick();
    void SaveFileClick();
    void SaveAsFileClick();
    void CloseItemClick();
    void PrintDeckClick();
    void ExportFileClick();
    void ImportFileClick();
    void ExitFileClick();
    void EditDeckClick();
    void DeleteClick();

    // The Zembrik menu.
    void OverviewReportClick();
    void ManaReportClick();
    void Draw81Click();
    void TourneyLegal1Click();
    void Type11Click() { TickTournamentType(ui.Type11); }
    void Type151Click() { TickTournamentType(ui.Type151); }
    void Type21Click() { TickTournamentType(ui.Type21); }
    void TickTournamentType(const QAction* chosen);

    // The Window menu.
    void ShowFilterClick();
    void HelpHints1Click();
    void StatusBarMsgsClick();
    void TileItemClick();
    void HorizontalClick() { SetTileStyle(Qt::Horizontal); }
    void VerticalClick() { SetTileStyle(Qt::Vertical); }
    void CascadeItemClick();
    void ArrangeIconsItemClick();
    void CloseAll1Click() { CloseDecks(); }
    void SetTileStyle(Qt::Orientation style);
    void ListDeckWindows();

    // The Help menu.
    void HelpContentsClick();
    void TopicSearchClick();
    void Addresses1Click();
    void SpeedAboutClick();

    // What follows the active deck; see Mainstat.cpp.
    bool MoveFocus(int step);
    void ActiveFormChange();
    void UpdateMenuItems();
    void FormPaint();
    void FormResize();
    void ShowHint(const QString& hint);
    void ColorBoxChange() { FilterActiveDeck(); }
    void EditionBoxChange() { FilterActiveDeck(); }
    void SpellBoxChange() { FilterActiveDeck(); }
    void ArtistBoxChange() { FilterActiveDeck(); }
    void FilterActiveDeck();
    TDeckFilter FilterTexts() const;
    std::array<TComboBox*, 4> FilterBoxes() const;

    Ui::MainForm ui;
    TPlacement Placement{*this, TPlacement::MaximizedOnly};
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;
    TFileDialog OpenDialog2;
    TPrintDialog PrintDialog1;
    QList<QAction*> WindowList;

    // Commands handle messages while they wait; no other one may start in the middle.
    bool CommandRunning = false;
    QPointer<QWidget> LastActiveWindow;
    const TDeckDlg* LastActiveDeck = nullptr;
};

inline TMainForm* MainForm = nullptr;
