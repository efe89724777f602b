// Every dialog the program builds, each reached through the menu command that opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/report_mgr.h"
#include "support/app_test_support.h"
#include "tui/event.h"

class TDialog;

// One dialog and the way to it: the report settings it needs, the command that opens the first
// dialog of its chain and the events that lead from there to it.
struct programDialog {
    std::string name;
    uint16_t command;
    std::function<void()> settings;  // may be empty
    std::vector<TEvent> steps;
};

// Every dialog of the program, in menu order.
const std::vector<programDialog>& programDialogs();
// Test names show the dialog's name.
void PrintTo(const programDialog& d, std::ostream* out);

// A StatApp on the sample season "Eagles" (six players, five games) with its team open and
// the scored game of November 20 current, its report settings in the test's folder.
class ProgramDialogTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog, runs `check` while it is in front, then cancels the command.
    void withDialog(const programDialog& d, const std::function<void(TDialog&)>& check);

  private:
    reportMgr savedSettings_;
};
