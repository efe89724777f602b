/*
 * Runs the change-directory dialog on a real directory tree and checks its list, its input line
 * and the current directory of the process. The fixture builds the tree, makes it current and puts
 * a new dialog on the desktop. A test first queues keys, clicks and checkpoints; exec then plays
 * them in order, so each checkpoint sees the state at its place in the queue.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tui/button.h"
#include "tui/ch_dir_dialog.h"
#include "tui/history.h"
#include "tui/input_line.h"
#include "tui_test_support.h"

namespace fs = std::filesystem;

namespace {

// A temporary directory tree, current while the test runs:
//   alpha/  beta/inner/  .hidden/  notadir.txt
class ChDirDialogTest : public TuiTest {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "courtbook_chdir_XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string itself, so pattern holds the
        // real directory afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Links in the temporary path are resolved here, so that root can be compared with what
        // current_path() and the dialog report.
        root = fs::canonical(pattern);
        fs::create_directories(root / "alpha");
        fs::create_directories(root / "beta" / "inner");
        fs::create_directories(root / ".hidden");
        std::ofstream(root / "notadir.txt") << "x";
        saved = fs::current_path();
        fs::current_path(root);
        // The history lists outlive a dialog; a test that counts entries needs them empty at the
        // start.
        clearHistory();
        // The list has one entry for each part of the path, "/" included: /tmp/x has the parts
        // "/", "tmp" and "x", which makes its index 2.
        rootIndex = static_cast<int>(std::distance(root.begin(), root.end())) - 1;
        openDialog();
    }
    void openDialog() {
        dialog = new TChDirDialog(cdNormal, 204);
        desk().insert(dialog);
    }
    // The screen position of a tree entry's text (the tree scrolls only in long lists).
    TPoint entryPosition(int item) const { return dialog->dirList->makeGlobal({3, item}); }
    void TearDown() override {
        TView::destroy(dialog);
        // Leaves the tree before removing it, so that the process is not left in a deleted
        // directory.
        fs::current_path(saved);
        fs::remove_all(root);
    }

    std::vector<std::string> treeTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog->dirList->range; ++i)
            texts.push_back(dialog->dirList->getText(i, 80));
        return texts;
    }
    std::string focusedEntry() const {
        return dialog->dirList->getText(dialog->dirList->focused, 80);
    }

    fs::path root;
    int rootIndex = 0;  // the tree entry of root
    fs::path saved;
    TChDirDialog* dialog = nullptr;
};

TEST_F(ChDirDialogTest, WalksTheTreeIntoASubdirectoryAndChangesToIt) {
    checkpoint([this] {
        EXPECT_EQ(dialog->dirInput->data, root.string());
        const auto texts = treeTexts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "/");
        // Each level below "/" is indented by two more blanks: at index 2 the name follows two
        // blanks and the three line characters. The last of these branches downwards because root
        // has entries below it.
        EXPECT_EQ(texts[static_cast<size_t>(rootIndex)],
                  std::string(2 * static_cast<size_t>(rootIndex - 1), ' ') + "\xC0\xC4\xC2" +
                      root.filename().string());
        // Eight bytes are three line characters and the five letters of alpha. The literal is
        // split because the "a" would otherwise be read as another digit of the \xC4 escape; the
        // same goes for beta.
        EXPECT_EQ(texts[texts.size() - 2].substr(texts[texts.size() - 2].size() - 8),
                  "\xC3\xC4\xC4"
                  "alpha")
            << "hidden directories and files are not listed";
        EXPECT_EQ(texts.back().substr(texts.back().size() - 7),
                  "\xC0\xC4\xC4"
                  "beta");
        // The list's own texts are in code page 437, one byte a character, while the screen is
        // read back as UTF-8.
        EXPECT_NE(screen().find("└──beta"), std::string::npos);
    });
    // Tab leaves the input line for the tree, where root has the focus; the two Downs pass alpha
    // and stop on beta.
    keys({kbTab, kbDown, kbDown});
    checkpoint([this] {
        EXPECT_TRUE(focusedEntry().ends_with("beta"));
        EXPECT_TRUE(dialog->chDirButton->amDefault) << "Enter in the tree is Chdir";
        EXPECT_FALSE(dialog->okButton->amDefault);
    });
    key(kbEnter);  // in the tree: lists beta
    checkpoint([this] {
        EXPECT_EQ(dialog->dirInput->data, (root / "beta").string());
        EXPECT_TRUE(
            focusedEntry().ends_with("\xC2"
                                     "beta"))
            << "beta now has a child below it";
        EXPECT_TRUE(
            treeTexts().back().ends_with("\xC0\xC4\xC4"
                                         "inner"));
        EXPECT_EQ(fs::current_path(), root) << "only OK changes the directory";
    });
    keys({kbDown, ' '});  // Space lists inner
    checkpoint([this] { EXPECT_EQ(dialog->dirInput->data, (root / "beta" / "inner").string()); });
    // Once beta or inner is listed, the chain of parents runs straight from root to beta, and
    // alpha no longer stands between them.
    click(entryPosition(rootIndex + 1), true);  // beta, in the chain above inner
    checkpoint([this] {
        EXPECT_EQ(dialog->dirInput->data, (root / "beta").string());
        EXPECT_TRUE(focusedEntry().ends_with("beta"));
    });
    keys({kbDown, kbEnter});
    key(kbTab);  // to OK
    checkpoint([this] { EXPECT_TRUE(dialog->okButton->amDefault); });
    key(kbEnter);
    // Everything above was only queued and runs inside this call; the checks below see the state
    // after OK.
    EXPECT_EQ(exec(dialog), cmOK);
    EXPECT_EQ(fs::current_path(), root / "beta" / "inner");
    // Three directories were listed on the way, but only the one accepted with OK enters the
    // history.
    ASSERT_EQ(historyCount(204), 1) << "the chosen directory is recorded";
    EXPECT_EQ(historyStr(204, 0), (root / "beta" / "inner").string());
}

TEST_F(ChDirDialogTest, RefusesNamesThatAreNotDirectories) {
    struct Case {
        std::vector<uint16_t> keys;
        bool accepted;
        const char* result;  // the directory afterwards, relative to root
    };
    const Case cases[] = {
        {{'n', 'o', 'p', 'e'}, false, ""},
        {{'n', 'o', 't', 'a', 'd', 'i', 'r', '.', 't', 'x', 't'}, false, ""},
        {{kbDel}, false, ""},  // the selected text deleted: an empty name
        {{'a', 'l', 'p', 'h', 'a'}, true, "alpha"},
        {{'b', 'e', 't', 'a', '/', 'i', 'n', 'n', 'e', 'r'}, true, "beta/inner"},
        // Typed in code page 437, found under its name in the file system's encoding.
        {{'r', 0x82, 's', 'u', 'm', 0x82}, true, "r\xc3\xa9sum\xc3\xa9"},
    };
    fs::create_directories(root / "r\xc3\xa9sum\xc3\xa9");
    for (const auto& c : cases) {
        // The input line starts with its whole text selected, so the first letter replaces the old
        // path and a single Del empties it.
        for (uint16_t k : c.keys)
            key(k);
        key(kbEnter);
        bool boxShown = false;
        bool stillOpen = false;
        // A refused name takes three more keys than checks: Enter closes the message box, the
        // checkpoint finds the input line focused again, and Esc ends the dialog. For accepted
        // names both flags stay false.
        if (!c.accepted) {
            checkpoint(
                [&] { boxShown = screen().find("Invalid directory.") != std::string::npos; });
            key(kbEnter);
            checkpoint([&] {
                stillOpen = dialog->dirInput->getState(sfFocused) &&
                            screen().find("Invalid directory.") == std::string::npos;
            });
            key(kbEsc);
        }
        const uint16_t result = exec(dialog);
        EXPECT_EQ(result, c.accepted ? cmOK : cmCancel) << c.result;
        EXPECT_EQ(boxShown, !c.accepted) << c.result;
        EXPECT_EQ(stillOpen, !c.accepted) << c.result;
        EXPECT_EQ(fs::current_path(), *c.result ? root / c.result : root) << c.result;
        // Back to root before the next dialog is made, since it opens on the current directory and
        // the next name is relative to root.
        fs::current_path(root);
        TView::destroy(dialog);
        openDialog();
    }
}

TEST_F(ChDirDialogTest, ChdirListsTheFocusedEntryAndRevertGoesBack) {
    keys({kbTab, kbDown});          // alpha in the tree
    // From the tree Tab goes to OK and then to Chdir. Pressing Chdir puts the focus back in the
    // tree, so the three Tabs to Revert below are counted from there as well.
    keys({kbTab, kbTab, kbEnter});  // the Chdir button
    checkpoint([this] {
        EXPECT_EQ(dialog->dirInput->data, (root / "alpha").string());
        EXPECT_TRUE(dialog->dirList->getState(sfFocused)) << "back in the tree";
    });
    keys({kbTab, kbTab, kbTab, kbEnter});  // the Revert button
    checkpoint([this] { EXPECT_EQ(dialog->dirInput->data, root.string()); });
    key(kbEsc);
    EXPECT_EQ(exec(dialog), cmCancel);
    EXPECT_EQ(fs::current_path(), root);
}

}  // namespace
