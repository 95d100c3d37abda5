/*
 * Runs the modal dialogs that pick a file or a directory. TBrowseDlg owns the window, the
 * directory being browsed and the result: Run fills the list, shows the window and returns Chosen,
 * which stays empty if the user cancels. Selecting an entry copies its name to the name box, and
 * what is then opened or confirmed is the box's text, resolved against Directory. The derived
 * dialogs decide in Accept whether to browse on, refuse with a message, or call Choose, which ends
 * the dialog.
 */
#include "platform/Filedlg.h"

#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Messages.h"
#include "ui_Filedlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

bool Confirm(const QString& question)
{
    return MessageDlg(question, mtConfirmation, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool HasExtension(const QString& path)
{
    static const QRegularExpression Extension(R"(\.\p{L}+\z)");
    return path.contains(Extension);
}

// The window that both kinds of dialog use: a name to type and a directory to browse.
class TBrowseDlg : public TForm
{
public:
    TBrowseDlg(const QString& title, int helpContext)
    {
        ui.setupUi(this);
        setWindowTitle(title);
        ui.HelpBtn->setVisible(helpContext != 0);
        BindHelp(ui.HelpBtn, helpContext);
        Bind(ui.OKBtn, &QPushButton::clicked, this, &TBrowseDlg::OKBtnClick);
        Bind(ui.CancelBtn, &QPushButton::clicked, this, &TForm::Close);
        Bind(ui.EntryList, &QListWidget::currentRowChanged, this, &TBrowseDlg::EntryChosen);
        // A click on the row that is already current does not change the row, so this puts its
        // name back after the user has typed something else.
        Bind(ui.EntryList, &QListWidget::itemClicked, this, &TBrowseDlg::EntryChosen);
        // Queued: opening a directory deletes the item that the list is still handling.
        Bind(ui.EntryList, &QListWidget::itemDoubleClicked, this, &TBrowseDlg::OpenEntry,
             Qt::QueuedConnection);
    }

    std::optional<QString> Run(const QString& start)
    {
        // Browse is virtual and so is called here, not in the constructor, where the derived
        // version would not run yet. It also has to come before ShowModal: TFileNameDlg tells the
        // first call by the window's not being visible.
        Browse(DirectoryExists(start) ? start : QDir::currentPath());
        ui.NameBox->setFocus();
        ShowModal();
        return Chosen;
    }

protected:
    // Checks the typed path, and calls Choose if it will do.
    virtual void Accept(const QString& path) = 0;
    // The pattern of the files to list, if any are.
    virtual QString Pattern() const { return {}; }

    virtual void Browse(const QString& directory)
    {
        // Expanding resolves the ".." entry, so the label shows the real parent instead of a
        // growing chain of "/..".
        Directory = ExpandFileName(directory);
        ui.DirectoryLabel->setText(Directory);
        ui.EntryList->clear();

        const QDir folder(Directory);
        const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
        const QIcon folderIcon(":/glyphs/open.png");
        const QIcon fileIcon(":/glyphs/new.png");
        if (!folder.isRoot())
            new QListWidgetItem(folderIcon, "..", ui.EntryList);
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order))
            new QListWidgetItem(folderIcon, name, ui.EntryList);
        // An empty pattern, as in the directory dialog, lists directories alone.
        if (!Pattern().isEmpty())
            for (const QString& name : folder.entryList({Pattern()}, QDir::Files, order))
                new QListWidgetItem(fileIcon, name, ui.EntryList);
    }

    void Choose(const QString& path)
    {
        // Stored before Close, because hiding the window ends ShowModal and Run then returns this
        // value.
        Chosen = path;
        Close();
    }

    Ui::Filedlg ui;
    QString Directory;

private:
    QString TypedPath() const { return ExpandTypedName(ui.NameBox->Text(), Directory); }

    void EntryChosen()
    {
        // There may be no current item. An entry named "~" needs the "./", since ExpandTypedName
        // would take it for the home directory.
        if (const QListWidgetItem* item = ui.EntryList->currentItem())
            ui.NameBox->SetText(item->text() == "~" ? "./~" : item->text());
    }

    void OpenEntry()
    {
        // EntryChosen has already put the entry's name in the box. Going through Browse matters in
        // the directory dialog, where Accept would choose an existing directory instead of opening
        // it.
        const QString path = TypedPath();
        if (DirectoryExists(path))
            Browse(path);
        else
            Accept(path);
    }

    void OKBtnClick()
    {
        // Enter in the list opens the entry, as a double click does.
        if (focusWidget() == ui.EntryList)
            OpenEntry();
        else
            Accept(TypedPath());
    }

    std::optional<QString> Chosen;
};

class TFileNameDlg : public TBrowseDlg
{
public:
    explicit TFileNameDlg(const TFileDialog& settings)
        : TBrowseDlg(settings.Title, settings.HelpContext), Settings(settings)
    {
        const QStringList filter = settings.Filter.split('|');
        // Takes two parts at a time: "Text|*.txt|All|*" gives two types. A last description
        // without a pattern is dropped, and an empty filter adds nothing.
        for (qsizetype i = 0; i + 1 < filter.size(); i += 2)
            ui.TypeBox->addItem(filter[i], filter[i + 1]);
        // FilterIndex counts from 1, the box from 0. Set before the connection below, so it does
        // not set off a listing while the dialog is being built.
        ui.TypeBox->setCurrentIndex(settings.FilterIndex - 1);
        // Calls the base version by name, because the override would clear the name typed so far.
        connect(ui.TypeBox, &QComboBox::currentIndexChanged, this, [this] { TBrowseDlg::Browse(Directory); });
        ui.NameBox->addItems(settings.HistoryList);
    }

    int FilterIndex() const { return ui.TypeBox->currentIndex() + 1; }

private:
    QString Pattern() const override { return ui.TypeBox->currentData().toString(); }

    void Browse(const QString& directory) override
    {
        TBrowseDlg::Browse(directory);
        // The dialog opens with the last name; after that, the typed text was this directory's name.
        ui.NameBox->SetText(isVisible() ? QString() : ExtractFileName(Settings.FileName));
        ui.NameBox->lineEdit()->selectAll();
    }

    void Accept(const QString& path) override
    {
        if (DirectoryExists(path)) {
            Browse(path);
            return;
        }
        // When opening, an existing file such as "Makefile" is taken as it is; when saving, it
        // gets the default extension.
        const bool complete = HasExtension(path) || (Settings.Mode == TFileDialog::Open && FileExists(path));
        // With "txt" as the default, "report.doc" stays, but "v1.2" becomes "v1.2.txt", since
        // digits do not count as an extension.
        const QString file = complete ? path : path + '.' + Settings.DefaultExt;
        if (MayUse(file))
            Choose(file);
    }

    bool MayUse(const QString& file) const
    {
        // Returns false so that a check can show its message and give its answer in one statement.
        const auto refuse = [&](const char* reason) {
            MessageDlg(file + '\n' + reason, mtWarning);
            return false;
        };
        const QFileInfo info(file);
        if (!DirectoryExists(info.path()))
            return refuse("The directory does not exist.");
        if (Settings.Mode == TFileDialog::Open)
            return info.exists() || refuse("The file does not exist.");
        // From here on the mode is Save. A new file needs consent only with CreatePrompt; an
        // existing one has to be writable and confirmed.
        if (!info.exists())
            return !Settings.CreatePrompt || Confirm(file + "\nThe file does not exist. Create it?");
        if (!info.isWritable())
            return refuse("The file is read-only.");
        return Confirm(file + "\nThe file already exists. Replace it?");
    }

    // A reference to the caller's TFileDialog, which must outlive this window. Execute passes
    // itself.
    const TFileDialog& Settings;
};

class TDirectoryDlg : public TBrowseDlg
{
public:
    TDirectoryDlg(TDirectoryChoice choice, int helpContext)
        : TBrowseDlg("Select Directory", helpContext), Choice(choice)
    {
        ui.NameLabel->setText("Directory &Name:");
        ui.TypeLabel->hide();
        ui.TypeBox->hide();
    }

private:
    void Browse(const QString& directory) override
    {
        TBrowseDlg::Browse(directory);
        // With the full path in the box, OK chooses the directory on view without any typing.
        ui.NameBox->SetText(Directory);
        ui.NameBox->lineEdit()->selectAll();
    }

    void Accept(const QString& path) override
    {
        const QString missing = path + "\nThe directory does not exist.";
        if (DirectoryExists(path)) {
            Choose(path);
        } else if (Choice == TDirectoryChoice::ExistingOnly) {
            MessageDlg(missing, mtWarning);
        } else if (Confirm(missing + " Create it?")) {
            // Throws if it fails, so a directory that could not be made is not chosen.
            ForceDirectories(path);
            Choose(path);
        }
    }

    TDirectoryChoice Choice;
};

} // namespace

bool TFileDialog::Execute()
{
    TFileNameDlg dialog(*this);
    // Without an InitialDir, the dialog starts where the last file was. With no last file either,
    // Run ends up in the current directory.
    const auto chosen = dialog.Run(InitialDir.isEmpty() ? QFileInfo(FileName).path() : InitialDir);
    if (chosen) {
        // Name and filter change together, and a cancelled dialog leaves both as they were.
        FileName = *chosen;
        FilterIndex = dialog.FilterIndex();
    }
    return chosen.has_value();
}

std::optional<QString> SelectDirectory(const QString& start, TDirectoryChoice choice, int helpContext)
{
    return TDirectoryDlg(choice, helpContext).Run(start);
}
