/*
 * Stacks two tool buttons and reports their clicks, like the Up and Down keys, through the same
 * two signals. The arrows refuse the focus, so it rests on the widget itself, which handles the
 * keys and draws the focus frame.
 */
#include "platform/Spinbtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    auto* column = new QVBoxLayout(this);
    // The margin is where the focus shows.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    connect(AddArrow(Qt::UpArrow), &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(AddArrow(Qt::DownArrow), &QToolButton::clicked, this, &TSpinButton::DownClick);
}

QToolButton* TSpinButton::AddArrow(Qt::ArrowType direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(direction);
    // While an arrow is held, clicked comes again and again, so a slot on UpClick or DownClick
    // runs once for each repeat.
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    // With their size hints ignored, the arrows share the height evenly and can shrink below a
    // tool button's usual size.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout()->addWidget(arrow);
    return arrow;
}

bool TSpinButton::event(QEvent* event)
{
    // A message box swallows the release of the mouse button, and the arrow would go on repeating.
    if (event->type() == QEvent::WindowBlocked)
        for (QToolButton* arrow : findChildren<QToolButton*>())
            arrow->setDown(false);
    // Blocking events are passed on too, and the base class is what calls the key and paint
    // handlers below.
    return QWidget::event(event);
}

void TSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        emit UpClick();
    else if (event->key() == Qt::Key_Down)
        emit DownClick();
    else
        QWidget::keyPressEvent(event);
}

void TSpinButton::paintEvent(QPaintEvent* /*event*/)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(Qt::DotLine);
    // A thin pen draws the right and bottom lines one pixel beyond the rectangle's size, so at a
    // width of 20 the frame must be 19 wide to stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
