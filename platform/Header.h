// The captions above the columns of a list.
#pragma once

#include <QWidget>

#include <vector>

class THeader : public QWidget
{
    Q_OBJECT

public:
    struct TSection
    {
        QString Caption;
        int Width;
    };

    using QWidget::QWidget;

    // The last section always takes the rest of the header's width.
    void SetSections(std::vector<TSection> sections);
    void SetSectionWidth(std::size_t index, int width);
    int SectionWidth(std::size_t index) const { return Sections.at(index).Width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TSection> Sections;
};
