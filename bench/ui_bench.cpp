// The program's own work at the screen: start-up to the first frame, and one keystroke in a
// dialog (the event handled and what changed repainted), on the headless terminal so the
// terminal's own output time is left out (bench/terminal_counts.sh counts it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/stat_app.h"
#include "entry/num_input_line.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/headless_terminal.h"
#include "tui/input_line.h"
#include "tui/label.h"

namespace {

// Runs in an empty directory, so no team files are scanned.
// The tests' terminal without its check of each repaint, which would double the work.
std::unique_ptr<HeadlessTerminal> uncheckedTerminal() {
    auto terminal = std::make_unique<HeadlessTerminal>();
    terminal->setChecksRepaints(false);
    return terminal;
}

struct emptyDirectory {
    emptyDirectory() {
        dir = std::filesystem::temp_directory_path() / "courtbook-ui-bench";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    std::filesystem::path dir;
};

void startUpToFirstFrame(benchmark::State& state) {
    emptyDirectory here;
    for (auto _ : state) {
        auto app = std::make_unique<StatApp>(uncheckedTerminal());
        app->redraw();
        benchmark::DoNotOptimize(app.get());
    }
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMicrosecond);

// A player statistics dialog's worth of controls: 16 number fields with labels and 3 buttons.
TDialog* statisticsDialog() {
    auto* d = new TDialog(TRect(19, 0, 63, 22), "Enter Stats by Team");
    for (int i = 0; i < 16; ++i) {
        auto* field = new TNumInputLine(TRect(24, 2 + i, 29, 3 + i), 3, 0, 99);
        d->insert(field);
        d->insert(new TLabel(TRect(4, 2 + i, 23, 3 + i), "Statistic:", field));
    }
    d->insert(new TButton(TRect(30, 6, 40, 8), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(30, 10, 40, 12), "~S~kip", cmNo, bfNormal));
    d->insert(new TButton(TRect(30, 14, 40, 16), "~C~ancel", cmCancel, bfNormal));
    return d;
}

void keystrokeInDialog(benchmark::State& state) {
    emptyDirectory here;
    StatApp app(uncheckedTerminal());
    TDialog* dialog = statisticsDialog();
    TProgram::deskTop->insert(dialog);
    app.redraw();
    // Alternate a digit and Tab: one edits a field, the other moves the focus and selects.
    const uint16_t keys[] = {'7', kbTab};
    std::size_t k = 0;
    for (auto _ : state) {
        TEvent e{};
        e.what = evKeyDown;
        e.keyDown.keyCode = keys[k];
        e.keyDown.charCode = static_cast<uint8_t>(keys[k] < 0x100 ? keys[k] : 0);
        k ^= 1;
        dialog->handleEvent(e);
        app.redraw();
    }
    TView::destroy(dialog);
}
BENCHMARK(keystrokeInDialog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
