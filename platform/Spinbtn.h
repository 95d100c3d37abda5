// An up arrow above a down arrow. Both repeat while held; with the focus, the arrow keys press them.
#pragma once

#include <QWidget>

class QToolButton;

class TSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit TSpinButton(QWidget* parent = nullptr);

signals:
    void UpClick();
    void DownClick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* AddArrow(Qt::ArrowType direction);
};
