// The running program: its look, its forms, its hints and help file, and the message loop's helpers.
#pragma once

#include <QApplication>

#include <memory>
#include <vector>

class THelpViewer;

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The caption of plain message boxes.
    QString Title;
    QString HelpFile;
    // Whether tool tips are shown.
    bool ShowHint = true;

    // False when another program of this user holds the claim for the same settings folder. A claim ends
    // with its process, however that ends.
    static bool ClaimSingleInstance();

    // Creates a form that lives until DestroyForms. The first one is the main window.
    template <typename T>
    void CreateForm(T*& variable)
    {
        auto form = std::make_unique<T>();
        variable = form.get();
        Forms.push_back(std::move(form));
    }
    void DestroyForms();
    QWidget* MainWindow() const { return Forms.empty() ? nullptr : Forms.front().get(); }

    // Handles messages until Terminate, which may also have come before.
    void Run();
    void Terminate();
    bool Terminated() const { return IsTerminated; }

    void HelpContents();
    void HelpContext(int context);
    void HelpSearch();
    void HelpQuit();

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // The hint of the control under the mouse or of the menu item being selected.
    void Hint(const QString& text);

private:
    THelpViewer& OpenHelp();

    std::vector<std::unique_ptr<QWidget>> Forms;
    std::unique_ptr<THelpViewer> HelpViewer;
    bool IsTerminated = false;
};

inline TApplication* Application = nullptr;

void ProcessMessages();

// Handles messages for that long, and sleeps between them; at least one pass is made.
void Delay(int msecs);

// The cursor outside busy phases.
inline constexpr Qt::CursorShape DefaultCursor = Qt::ArrowCursor;

// Shows a cursor over all windows for as long as it lives.
class TScreenCursor
{
public:
    explicit TScreenCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~TScreenCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(TScreenCursor)
};

class THourglass : TScreenCursor
{
public:
    THourglass() : TScreenCursor(Qt::WaitCursor) {}
};
