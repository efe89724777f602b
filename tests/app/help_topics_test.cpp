// Every help context the program offers has its topic in the help file the program ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "entry/help_contexts.h"
#include "support/program_dialogs.h"
#include "tui/dialog.h"
#include "tui/help_file.h"
#include "tui/menu.h"
#include "tui/menu_view.h"
#include "tui/program.h"

namespace {

const THelpFile& shippedHelp() {
    // Opened at the first call and kept until the process ends, so all the tests read one
    // THelpFile.
    static const std::unique_ptr<THelpFile> help =
        THelpFile::open(std::filesystem::path(COURTBOOK_SOURCE_DIR) / "help/courtbook_help.txt");
    return *help;
}

// Walks the menu depth first and checks only the items that open no submenu. The path grows with a
// slash at each level, starting from an empty string, so a failure reads like /Menu/Item.
void expectTopicsOfMenu(const TMenu& menu, const std::string& path) {
    for (const TMenuItem& item : menu.items) {
        if (item.isSeparator()) continue;
        const std::string name = path + "/" + item.name.plain();
        if (item.isSubMenu()) {
            expectTopicsOfMenu(*item.subMenu, name);
        } else {
            EXPECT_TRUE(shippedHelp().hasTopic(item.helpCtx))
                << name << ": no topic for help context " << item.helpCtx;
        }
    }
}

class HelpTopicsTest : public ProgramDialogTest {};

TEST_F(HelpTopicsTest, EveryMenuItemHasItsTopic) {
    // An assertion rather than an expectation, since the next line dereferences the menu bar.
    ASSERT_NE(TProgram::menuBar, nullptr);
    expectTopicsOfMenu(*TProgram::menuBar->menu, "");
    EXPECT_TRUE(shippedHelp().hasTopic(hcHelpIndex));
    EXPECT_TRUE(shippedHelp().hasTopic(hcHelpOnHelp));
}

class DialogHelpTest : public ProgramDialogTest,
                       public testing::WithParamInterface<programDialog> {};

TEST_P(DialogHelpTest, HasItsTopic) {
    withDialog(GetParam(), [](TDialog& dialog) {
        EXPECT_NE(dialog.helpCtx, hcNoContext) << dialog.title;
        EXPECT_TRUE(shippedHelp().hasTopic(dialog.helpCtx))
            << dialog.title << ": no topic for help context " << dialog.helpCtx;
    });
}

// The dialog's name becomes part of the test's name, so GoogleTest needs each one to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(program, DialogHelpTest, testing::ValuesIn(programDialogs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
