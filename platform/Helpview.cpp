/*
 * Shows one help topic at a time as rendered Markdown, reached by its context, by a link or from
 * the search list. ShowContext finds the topic and brings the window forward, while picking a
 * search hit only swaps the text. Load has to come before ShowContents, which takes the first
 * topic of File.
 */
#include "platform/Helpview.h"

#include "platform/Form.h"
#include "platform/Messages.h"

#include <QKeyEvent>
#include <QWindow>

THelpViewer::THelpViewer()
{
    ui.setupUi(this);
    ui.SearchPanel->hide();
    Bind(ui.ContentsBtn, &QPushButton::clicked, this, &THelpViewer::ShowContents);
    Bind(ui.SearchBtn, &QPushButton::clicked, this, &THelpViewer::SearchBtnClick);
    Bind(ui.CloseBtn, &QPushButton::clicked, this, &QWidget::hide);
    Bind(ui.SearchEdit, &QLineEdit::textChanged, this, &THelpViewer::SearchEditChange);
    Bind(ui.TopicList, &QListWidget::currentRowChanged, this, &THelpViewer::TopicListChange);
    Bind(ui.TopicText, &QTextBrowser::anchorClicked, this, &THelpViewer::LinkClick);
}

void THelpViewer::Load(THelpFile file)
{
    File = std::move(file);
    setWindowTitle(File.Topics.front().Title);
    ui.SearchPanel->hide();
    // The rows hold contexts of the file that was just replaced.
    ui.TopicList->clear();
}

void THelpViewer::ShowContents()
{
    ShowContext(File.Topics.front().Context);
}

void THelpViewer::ShowContext(int context)
{
    const THelpTopic* topic = File.Find(context);
    if (!topic)
        throw std::runtime_error("The help file has no topic " + std::to_string(context) + '.');
    Display(*topic);
    ui.TopicText->setFocus();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Asked for outright, since the window need not be active yet; changeEvent takes over from
    // there.
    SetInFront(true);
    show();
    raise();
    activateWindow();
}

void THelpViewer::ShowSearch()
{
    // This gives the topic text the focus, so it has to run before the search box takes it.
    ShowContents();
    SearchBtnClick();
}

// To come before a dialog that stays on top, help has to stay on top too, but only while it is being read.
void THelpViewer::SetInFront(bool inFront)
{
    // Makes the native window if there is none yet, as windowHandle() is null until then.
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, inFront && AnyDialogOnTop());
}

void THelpViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        SetInFront(isActiveWindow());
    QWidget::changeEvent(event);
}

void THelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        hide();
    else
        QWidget::keyPressEvent(event);
}

void THelpViewer::Display(const THelpTopic& topic)
{
    ui.TopicText->document()->setMarkdown("## " + topic.Title + '\n' + topic.Body,
                                          QTextDocument::MarkdownNoHTML);
    ui.TopicText->moveCursor(QTextCursor::Start);
}

void THelpViewer::LinkClick(const QUrl& link)
{
    // A link to "#200" gives 200; a fragment that is no number gives 0.
    ShowContext(link.fragment().toInt());
}

void THelpViewer::SearchBtnClick()
{
    ui.SearchPanel->show();
    ui.SearchEdit->setFocus();
    ui.SearchEdit->selectAll();
    // Focus and selection change no text, so textChanged would not fill the list here.
    SearchEditChange();
}

void THelpViewer::SearchEditChange()
{
    ui.TopicList->clear();
    for (const THelpTopic* topic : File.Search(ui.SearchEdit->text()))
        (new QListWidgetItem(topic->Title, ui.TopicList))->setData(Qt::UserRole, topic->Context);
    // An empty box lists all topics but picks none, so the page on show is not replaced.
    if (!ui.SearchEdit->text().isEmpty())
        ui.TopicList->setCurrentRow(0);
}

void THelpViewer::TopicListChange()
{
    // Null when no row is current, and the topic on show then stays.
    const QListWidgetItem* item = ui.TopicList->currentItem();
    if (const THelpTopic* topic = item ? File.Find(item->data(Qt::UserRole).toInt()) : nullptr)
        Display(*topic);
}
