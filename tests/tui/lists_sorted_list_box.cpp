/*
 * Checks how a sorted list box finds entries as text is typed, inside a modal dialog. Each table
 * row builds its own dialog, queues its keys, and queues a checkpoint that copies the focused
 * entry, search text and cursor while the dialog is running. exec then plays that script, so the
 * copies can be compared only after it returns.
 */
#include <string>
#include <vector>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/scroll_bar.h"
#include "tui/sorted_list_box.h"
#include "tui_test_support.h"

namespace {

class SortedListBoxTest : public TuiTest {
  protected:
    void build() {
        dialog = new TDialog(TRect(10, 2, 50, 16), "Players");
        auto* scrollBar = new TScrollBar(TRect(23, 2, 24, 6));
        listBox = new TSortedListBox(TRect(3, 2, 23, 6), 1, scrollBar);
        dialog->insert(scrollBar);
        dialog->insert(listBox);
        dialog->insert(new TButton(TRect(26, 2, 36, 4), "~O~K", cmOK, bfDefault));
        listBox->newList(&players);
    }
    // The test calls this after each row and gtest calls it again after the body, so dialog is set
    // to null to keep one dialog from being destroyed twice.
    void TearDown() override {
        TView::destroy(dialog);
        dialog = nullptr;
    }

    // Kept in ascending order. "b", "br" and "bry" each stop at a different name, so every further
    // letter visibly moves the focus.
    const std::vector<std::string> players{"Adams, Amy", "Baker, Bob", "Brown, Carl", "Bryant, Dan",
                                           "Carter, Ed", "Davis, Fay", "Dawson, Gil", "Evans, Hal"};
    TDialog* dialog = nullptr;
    TSortedListBox* listBox = nullptr;
};

TEST_F(SortedListBoxTest, TypingFocusesTheFirstNameThatBeginsWithTheText) {
    struct Case {
        std::vector<uint16_t> keys;
        const char* focused;
        const char* search;
        bool thenEnter;  // Enter afterwards still reaches the dialog's default button
    };
    const Case cases[] = {
        {{'b'}, "Baker, Bob", "b", false},
        {{'b', 'r'}, "Brown, Carl", "br", false},
        {{'B', 'R', 'Y'}, "Bryant, Dan", "BRY", false},
        {{'b', 'r', 'z'}, "Brown, Carl", "br", false},  // no match: refused, eaten
        {{'d', 'a', 'w', kbBack}, "Dawson, Gil", "da", false},
        {{'d', kbBack, kbBack}, "Davis, Fay", "", false},
        {{'c', kbDown, 'e'}, "Evans, Hal", "e", false},  // a focus move starts a new search
        {{'x'}, "Adams, Amy", "", false},
        {{kbCtrlPgDn, 'a', ','}, "Adams, Amy", "a", false},
        {{'a'}, "Adams, Amy", "a", true},
    };
    for (const auto& c : cases) {
        build();
        for (uint16_t k : c.keys)
            key(k);
        std::string focused;
        std::string search;
        TPoint cursor;
        // The lambda runs inside exec, so the locals it captures by reference must live until
        // then.
        checkpoint([&] {
            focused = listBox->getText(listBox->focused, 40);
            search = listBox->searchText();
            cursor = listBox->cursor;
        });
        if (c.thenEnter) key(kbEnter);
        const uint16_t result = exec(dialog);
        EXPECT_EQ(focused, c.focused) << "case ending " << c.keys.back();
        EXPECT_EQ(search, c.search) << "case ending " << c.keys.back();
        // With "br" typed the cursor stands at column 3.
        EXPECT_EQ(cursor.x, 1 + static_cast<int>(search.size())) << "the cursor after the text";
        // Without Enter the script simply runs out, and the dialog is then expected to end with
        // cmCancel.
        EXPECT_EQ(result, c.thenEnter ? cmOK : cmCancel) << "case ending " << c.keys.back();
        TearDown();
    }
}

}  // namespace
