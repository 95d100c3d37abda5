/*
 * Builds the tabbed pages once, in the constructor, and refills them with fresh figures at every
 * showing. Pages, Categories and the computed statistics share one index, so a category's page,
 * name and figures stay together whatever the order of the tabs. The deck is picked up from the
 * handover when the dialog shows, so it must have been handed over before that.
 */
#include "forms/Overfrm.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "platform/Application.h"
#include "platform/Messages.h"

namespace {

// Counts from zero: the five colour pages take 0 to 4, so the overview, added next, is 5.
constexpr int OverviewPageIndex = 5;

void ShowPrice(TRzLabel* label, float price, const TRegional& regional)
{
    label->setText(QString::fromStdString(FormatPrice(price, regional)));
}

} // namespace

TOverviewDlg::TOverviewDlg()
{
    ui.setupUi(this);
    // The order of these three calls is the order of the tabs, and OverviewPageIndex depends on
    // it.
    AddCategoryPages("BUGRW");
    ui.CardNotebook->AddPage("Overview", ui.OverviewPage);
    AddCategoryPages("ALM");
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TForm::Close);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TOverviewDlg::HelpBtnClick);
    FormCreate();
}

// One layout serves all eight pages; the controls take the category's name in front of theirs: BlackHigh.
void TOverviewDlg::AddCategoryPages(std::string_view letters)
{
    for (const char letter : letters) {
        // A letter without a category makes value() throw, so the strings passed in may hold known
        // letters only.
        const std::size_t index = CategoryIndex(letter).value();
        const QString name = FromAnsi(Categories[index].Name);
        auto* page = new QWidget(this);
        Pages[index].setupUi(page);
        // The same layout is set up once per category, so without the prefix its control names
        // would repeat on each page. Only direct children are renamed.
        for (QObject* control : page->children())
            control->setObjectName(name + control->objectName());
        ui.CardNotebook->AddPage(name, page);
    }
}

void TOverviewDlg::FormCreate()
{
    ui.CardNotebook->SetPageIndex(OverviewPageIndex);
}

void TOverviewDlg::FormShow()
{
    const TOverview overview = ComputeOverview(TakeHandedOverDeck());
    const TRegional regional = RegionalSettings();
    ui.TotalLabel->setText(QString::number(overview.DeckCount));
    ShowPrice(ui.TotalValue, overview.DeckValue, regional);
    for (std::size_t i = 0; i < Categories.size(); ++i)
        ShowCategory(i, overview.ByCategory[i], regional);
}

void TOverviewDlg::ShowCategory(std::size_t index, const TCategoryStatistics& statistics,
                                const TRegional& regional)
{
    const std::string_view name = Categories[index].Name;
    FindControl<TRzLabel>(*ui.OverviewPage, name, "Label")->setText(QString::number(statistics.CardCount));
    ShowPrice(FindControl<TRzLabel>(*ui.OverviewPage, name, "Value"), statistics.CardValue, regional);

    // These controls are reached through the stored pointers, so their changed object names do not
    // matter here.
    const Ui::CategoryPage& page = Pages[index];
    ShowPrice(page.High, statistics.HighPrice, regional);
    ShowPrice(page.Average, statistics.AveragePrice, regional);
    ShowPrice(page.Low, statistics.LowPrice, regional);
    page.HighestName->setText(FromAnsi(statistics.HighName));
    page.LowestName->setText(FromAnsi(statistics.LowName));
    // The count and the memo come from the same list and so cannot disagree.
    page.Without->setText(QString::number(statistics.NoPriceRows.size()));
    ShowLines(page.Memo, statistics.NoPriceRows);
}

void TOverviewDlg::HelpBtnClick()
{
    Application->HelpContext(hcOverview);
}
