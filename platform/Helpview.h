// The help window. It belongs to no other window, so no modal dialog blocks it.
#pragma once

#include "platform/Helpfile.h"
#include "ui_Helpview.h"

#include <QWidget>

class THelpViewer : public QWidget
{
public:
    THelpViewer();

    // The file must have a topic.
    void Load(THelpFile file);

    void ShowContents();
    // Throws when the file has no such topic.
    void ShowContext(int context);
    // The contents page, with the topic search open beside it.
    void ShowSearch();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetInFront(bool inFront);
    void Display(const THelpTopic& topic);
    void LinkClick(const QUrl& link);
    void SearchBtnClick();
    void SearchEditChange();
    void TopicListChange();

    Ui::Helpview ui;
    THelpFile File;
};
