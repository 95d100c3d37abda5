// An editable combo box that leaves typed text alone: it neither completes nor collects it.
#pragma once

#include <QComboBox>

class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void SetText(const QString& text);

    void showPopup() override;

signals:
    // The user picked an item or typed. What the program sets does not count.
    void Change();
};
