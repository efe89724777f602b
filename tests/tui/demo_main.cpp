// tui_demo: the framework's demo program in the real terminal.
#include "demo_app.h"

int main() {
    if (!TProgram::screenLargeEnough("tui_demo")) return 1;
    TDemoApp app;
    app.run();
    return 0;
}
