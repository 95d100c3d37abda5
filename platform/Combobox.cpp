#include "platform/Combobox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    // These two would turn Enter, or leaving the box, into a pick of whichever item is like the text.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // The boxes are narrow; their texts need the pixels that Qt keeps clear.
    lineEdit()->setTextMargins(-1, 0, -2, 0);

    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Change);
    connect(this, &QComboBox::activated, this, &TComboBox::Change);
}

void TComboBox::SetText(const QString& text)
{
    setCurrentIndex(findText(text));
    setEditText(text);
}

void TComboBox::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width() +
                            2 * view()->frameWidth());
    QComboBox::showPopup();
}
