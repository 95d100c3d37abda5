// The overview: the number and value of a deck's cards, and a page of prices for each category.
#pragma once

#include "core/Analysis.h"
#include "core/Numbers.h"
#include "platform/Form.h"
#include "ui_Overfrm.h"
#include "ui_Overpage.h"

class TOverviewDlg : public TForm
{
public:
    TOverviewDlg();

private:
    void FormCreate();
    void FormShow() override;
    void HelpBtnClick();

    void AddCategoryPages(std::string_view letters);
    void ShowCategory(std::size_t index, const TCategoryStatistics& statistics, const TRegional& regional);

    Ui::OverviewDlg ui;
    TPerCategory<Ui::CategoryPage> Pages{};
};

inline TOverviewDlg* OverviewDlg = nullptr;
