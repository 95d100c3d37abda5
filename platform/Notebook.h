// Pages with their tabs in rows of five, which QTabWidget can't do.
#pragma once

#include <QStringList>
#include <QWidget>

class QStackedWidget;

// The row that holds the current tab stands next to the page. With the focus, Left and Right turn the pages.
class TTabbedNotebook : public QWidget
{
    Q_OBJECT

public:
    explicit TTabbedNotebook(QWidget* parent = nullptr);

    void AddPage(const QString& caption, QWidget* page);
    int PageIndex() const;
    void SetPageIndex(int index);
    QRect TabRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int PageCount() const { return static_cast<int>(Captions.size()); }
    int RowCount() const;
    QRect PaneRect() const;

    QStringList Captions;
    QStackedWidget* Pages;
};
