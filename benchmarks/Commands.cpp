// Times the real windows, painting included, on a collection of one record for each card of the pool, and
// on ten times that. It needs an X display.
#include "controls/Picklist.h"
#include "core/Cardutil.h"
#include "forms/Deckfrm.h"
#include "forms/Formutil.h"
#include "forms/Invenfrm.h"
#include "forms/Mainfrm.h"
#include "forms/Singcard.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "tests/support/Program.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// The wait dialog pauses for this long in all, whatever the work.
constexpr double WaitDialogPauses = 0.5;

using TStep = std::function<void(QWidget* dialog)>;

// Runs a command, with one step for each modal dialog that it brings up, as soon as that is painted.
void Run(const QString& item, std::vector<TStep> steps = {})
{
    // The dialog that was served last. It stays active until its step has closed it, and without
    // this check the next tick would spend another step on it.
    QWidget* last = nullptr;
    std::size_t next = 0;
    QTimer eye;
    // The timer ticks in whatever event loop runs while Command has not yet returned, which is how
    // a step reaches a dialog that keeps the command waiting.
    eye.callOnTimeout([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == last || !dialog->isActiveWindow())
            return;
        last = dialog;
        // The step gets a shot of its own, so that this callback has returned before the step
        // brings up a further dialog, which the timer must then see. With the dialog as context,
        // the step is dropped if the dialog is gone by then.
        QTimer::singleShot(0, dialog, [dialog, step = steps[next++]] { step(dialog); });
        // Stopping here keeps next within steps; a dialog that comes up after the last step gets
        // no answer.
        if (next == steps.size())
            eye.stop();
    });
    if (!steps.empty())
        eye.start(0);
    Command(item);
    ProcessMessages();
}

TStep Press(const QString& button)
{
    // The name is copied, since the step runs after Press has returned. It has to be that of a
    // button below the dialog.
    return [=](QWidget* dialog) { dialog->findChild<QAbstractButton*>(button)->click(); };
}

void PressKey(QWidget* control, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    QApplication::sendEvent(control, &event);
    ProcessMessages();
}

// Lives as long as one benchmark: it makes the collection file, starts the program on it, and
// reports the clock's readings as manual times. Work that needs some preparation calls Restart
// after it, which leaves the preparation out.
class TCollection
{
public:
    explicit TCollection(benchmark::State& state) : State(state)
    {
        Box.Install(CARD_POOL);
        // The program is started twice: the rows are built from MemCards after the first start,
        // and the second start is given the file made of them.
        StartDeckManager(Box);
        TDeck cards;
        for (std::int64_t copy = 0; copy < state.range(0); ++copy)
            for (const TCardData& data : MemCards) {
                TDeckCard& card = cards.emplace_back(FindCardData(data.Name, data.Edition).value());
                card.Quantity = 2;
                // The price follows the number of rows so far: 0.25 for the first, 9.75 for the
                // 39th, 0 for the 40th, then 0.25 again. So one row in forty has no price.
                card.Price = static_cast<float>(cards.size() % 40) / 4;
            }
        File = Box.Put("collection.qvx", EncodeDeck(cards));
        StartDeckManager(Box, {File});
        state.counters["records"] = static_cast<double>(cards.size());
    }
    ~TCollection() { Application->DestroyForms(); }

    // The clock starts anew at each call of Restart within the work.
    void Time(const std::function<void()>& work, double fixedWaits = 0)
    {
        while (State.KeepRunning()) {
            Restart();
            work();
            // With fixed waits of 0.5 s, 1.25 s on the clock are reported as 0.75 s.
            State.SetIterationTime(static_cast<double>(Clock.nsecsElapsed()) / 1e9 - fixedWaits);
        }
    }

    void Restart() { Clock.start(); }

    // A step that names a file and accepts the dialog; the time that the dialog took is left out.
    TStep Enter(const QString& path)
    {
        return [=, this](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("filename");
            (edit ? edit : dialog->findChild<QLineEdit*>())->setText(path);
            Restart();
            PressKey(dialog, Qt::Key_Return);
        };
    }

    void TimeInEditor(const std::function<void()>& work)
    {
        // The whole timing loop runs inside the step, with the editor open, so opening and closing
        // it are not measured. The cancel button then lets the command return.
        Run("EditDeck", {[&](QWidget* editor) {
                Time(work);
                Press("CancelBtn")(editor);
            }});
    }

    TSandbox Box;
    QString File;

private:
    benchmark::State& State;
    QElapsedTimer Clock;
};

void FilterChange(benchmark::State& state)
{
    TCollection collection(state);
    collection.Time([] {
        // The signal is sent without choosing another entry, so the handler and the repaint are
        // timed, not the combo box.
        emit MainForm->findChild<TComboBox*>("ColorBox")->Change();
        ProcessMessages();
    });
}

void EditorListing(benchmark::State& state)
{
    // The temporary lives to the end of the full expression, so its forms are destroyed after the
    // timing is over.
    TCollection(state).TimeInEditor([] {
        emit InventoryForm->findChild<TComboBox*>("ExpansionBox")->Change();
        ProcessMessages();
    });
}

void QuantityChange(benchmark::State& state)
{
    TCollection(state).TimeInEditor([] {
        auto* list = InventoryForm->findChild<TPickList*>("DstList");
        list->SetItemIndex(100);
        // The text is needed besides the key code: TPickList passes the first character of the
        // text to OnKeyPress.
        PressKey(list, Qt::Key_I, "i");
    });
}

// The card whose text comes last in the file.
void CardDetails(benchmark::State& state)
{
    TCollection collection(state);
    CurrentCard = MainForm->ActiveDeck()->Cards.back();
    // A first showing and a pause before the clock starts keep the cost of bringing up the window
    // out of the figures.
    SingleCardDlg->ShowCurrentCard();
    Delay(200);
    collection.Time([] {
        SingleCardDlg->ShowCurrentCard();
        ProcessMessages();
        ProcessMessages();
    });
}

void LoadDatabase(benchmark::State& state)
{
    TCollection collection(state);
    std::string bytes;
    // Here the argument also sets the size of the database: 10 means ten copies of the file, one
    // after the other.
    for (std::int64_t copy = 0; copy < state.range(0); ++copy)
        bytes += collection.Box.Get("home/BIN/QVX20.DAT");
    const QString file = collection.Box.Put("cards.dat", bytes);
    collection.Time([&] { MemCards = ReadCardDatabase(ReadFile(file), ProcessMessages); });
}

void OpenCollection(benchmark::State& state)
{
    TCollection collection(state);
    collection.Time([&] {
        // The file is closed in every round so that it can be opened again; Enter restarts the
        // clock later, so the closing does not count.
        Run("CloseItem");
        Run("OpenFile", {collection.Enter(collection.File)});
    });
}

void SaveCollection(benchmark::State& state)
{
    TCollection(state).Time([] { Run("SaveFile"); });
}

// From the command until its dialog has been shown and closed again.
void Dialog(benchmark::State& state, const char* item, const char* button)
{
    TCollection(state).Time([&] { Run(item, {Press(button)}); });
}

void EditorOk(benchmark::State& state)
{
    TCollection collection(state);
    collection.Time([&] {
        Run("EditDeck", {[&](QWidget* editor) {
                collection.Restart();
                Press("OKBtn")(editor);
            }});
    });
}

void Import(benchmark::State& state)
{
    TCollection collection(state);
    collection.Time([&] { Run("ImportFile", {collection.Enter(HOME_DIR "/PRICES/CL022196.TXT")}); },
                    WaitDialogPauses);
}

void Export(benchmark::State& state, const char* name)
{
    TCollection collection(state);
    const TStep confirm = [&](QWidget* box) {
        // This replaces the start made by Enter, so the time runs from the confirmation in the
        // third dialog.
        collection.Restart();
        static_cast<QMessageBox*>(box)->defaultButton()->click();
    };
    collection.Time(
        [&] {
            Run("ExportFile", {Press("ExportBtn"), collection.Enter(name), confirm});
        },
        WaitDialogPauses);
}

void PrintPdf(benchmark::State& state)
{
    TCollection collection(state);
    const QString pdf = collection.Box.Path("listing.pdf");
    collection.Time(
        [&] {
            // Each round begins without the PDF of the round before. The deletion comes before
            // Enter restarts the clock.
            DeleteFile(pdf);
            Run("PrintDeck", {collection.Enter(pdf)});
        },
        WaitDialogPauses);
}

struct TFootprint
{
    double PeakMegabytes;
    double IdleCpuSeconds;
};

// Lets the program settle, then watches it idle for five seconds.
TFootprint FootprintOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForStarted();
    const auto report = [&](const char* name) {
        return QString::fromStdString(ReadFile(QString("/proc/%1/%2").arg(process.processId()).arg(name)));
    };
    // The first field of schedstat is the time spent on the CPU, in nanoseconds.
    const auto cpuSeconds = [&] { return report("schedstat").section(' ', 0, 0).toDouble() / 1e9; };

    QThread::sleep(3);
    const double before = cpuSeconds();
    QThread::sleep(5);
    // VmHWM is the highest resident size since the process started, so it includes the start-up
    // that the CPU figure leaves out. A value of 51200 kB gives 50 MB.
    const TFootprint footprint{report("status").section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024,
                               cpuSeconds() - before};
    process.kill();
    process.waitForFinished();
    return footprint;
}

void Footprint(benchmark::State& state)
{
    const TCollection collection(state);
    Application->DestroyForms();
    while (state.KeepRunning()) {
        const TFootprint quorvel = FootprintOf(HOME_DIR "/BIN/QVX20.EXE", {collection.File});
        state.counters["peak_MB"] = quorvel.PeakMegabytes;
        state.counters["idle_cpu_s"] = quorvel.IdleCpuSeconds;
        state.counters["empty_window_MB"] = FootprintOf(EMPTY_WINDOW, {}).PeakMegabytes;
    }
}

void BothSizes(benchmark::internal::Benchmark* work)
{
    // The arguments 1 and 10 arrive as state.range(0). Manual time makes the library take what
    // Time reports, so a benchmark registered this way has to go through Time.
    work->Arg(1)->Arg(10)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FilterChange)->Apply(BothSizes);
BENCHMARK(EditorListing)->Apply(BothSizes);
BENCHMARK(QuantityChange)->Apply(BothSizes);
BENCHMARK(CardDetails)->Apply(BothSizes);
BENCHMARK(LoadDatabase)->Apply(BothSizes);
BENCHMARK(OpenCollection)->Apply(BothSizes);
BENCHMARK(SaveCollection)->Apply(BothSizes);
BENCHMARK_CAPTURE(Dialog, editor, "EditDeck", "CancelBtn")->Apply(BothSizes);
BENCHMARK(EditorOk)->Apply(BothSizes);
BENCHMARK_CAPTURE(Dialog, overview, "OverviewReport", "OKBtn")->Apply(BothSizes);
BENCHMARK_CAPTURE(Dialog, mana, "ManaReport", "OKBtn")->Apply(BothSizes);
BENCHMARK_CAPTURE(Dialog, draw8, "Draw81", "OKBtn")->Apply(BothSizes);
BENCHMARK_CAPTURE(Dialog, legality, "TourneyLegal1", "OKBtn")->Apply(BothSizes);
BENCHMARK(Import)->Apply(BothSizes);
BENCHMARK_CAPTURE(Export, html, "out.htm")->Apply(BothSizes);
BENCHMARK_CAPTURE(Export, csv, "out.csv")->Apply(BothSizes);
BENCHMARK_CAPTURE(Export, tabs, "out.txt")->Apply(BothSizes);
BENCHMARK(PrintPdf)->Apply(BothSizes);
// No manual time here, as the results are the counters. A round watches two programs for eight
// seconds each, so one is enough.
BENCHMARK(Footprint)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // The library takes its own flags out of argv before the application sees the rest.
    benchmark::Initialize(&argc, argv);
    const TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
