/*
 * Shows a directory as a tree of parents and subdirectories beside an editable path, and makes the
 * chosen one the process's working directory. Choosing a tree entry only queues cmDirTreeChange;
 * the dialog then reads the list's focused entry and lists it through showDirectory, which keeps
 * tree and input line in step. The working directory changes only in valid, when OK is asked for.
 * Since code page text can't hold every file name, real paths are kept beside the displayed text
 * and used wherever the text was not edited.
 */
#include "tui/ch_dir_dialog.h"

#include <algorithm>
#include <system_error>

#include "text/cp437.h"
#include "tui/button.h"
#include "tui/history.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/scroll_bar.h"

namespace fs = std::filesystem;

namespace {

// Tree lines of code page 437.
constexpr const char* lastParent = "\xC0\xC4\xC2";  // └─┬
constexpr const char* lastLeaf = "\xC0\xC4\xC4";    // └──
constexpr const char* middleLeaf = "\xC3\xC4\xC4";  // ├──

// Long enough for any path the system accepts.
constexpr int dirInputLength = 4096;

std::string indent(std::size_t level) {
    return std::string(2 * level, ' ');
}

// The subdirectories of dir that are not hidden, in ascending name order.
std::vector<fs::path> subdirectories(const fs::path& dir) {
    // The error_code overloads keep file system errors from throwing: a directory that can't be
    // opened yields an empty list, and an error midway keeps the entries found so far.
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        // Separate from ec, so an entry whose type can't be read is skipped without ending the
        // loop.
        std::error_code typeEc;
        if (!name.empty() && name.native().front() != '.' && it->is_directory(typeEc))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

// Gives one byte per character and is for display: different names can give the same text, so the
// result may not lead back to the path.
std::string pathToCp437(const fs::path& path) {
    std::u32string wide;
    try {
        wide = path.u32string();
    } catch (const std::exception&) {
        // Not valid in the system's encoding: show the plain ASCII bytes only.
        for (unsigned char c : path.native())
            wide += c < 0x80 ? c : U'?';
    }
    std::string out;
    for (char32_t u : wide) {
        // ASCII skips the lookup, which would give -1 for control characters. Those below 0x20 and
        // the -1 of a missing character both end as '?' on the next line.
        const int c = u < 0x80 ? static_cast<int>(u) : unicodeToCp437(u);
        out += c >= 0x20 ? static_cast<char>(c) : '?';
    }
    return out;
}

fs::path cp437ToPath(const std::string& text) {
    return fs::path(cp437ToNative(text));
}

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar)
    : TListBox(bounds, 1, aVScrollBar) {}

void TDirListBox::newDirectory(const fs::path& dir) {
    // dir may refer to an element of dirs_, as when it comes from dirAt, so it is copied before
    // the lists are cleared and not used afterwards.
    dir_ = dir.lexically_normal();
    // Normalising keeps a trailing separator: "/usr/lib/" has an empty file name, and its parent
    // path is "/usr/lib". A bare root has no relative part and stays as it is.
    if (dir_.has_relative_path() && !dir_.has_filename()) dir_ = dir_.parent_path();
    dirs_.clear();
    names_.clear();

    std::vector<fs::path> chain;
    // Climbs from the directory to the root, which is its own parent and would otherwise loop
    // forever; the reversal below puts the root first.
    for (fs::path p = dir_; !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.root_path() || p == p.parent_path()) break;
    }
    std::reverse(chain.begin(), chain.end());
    const std::vector<fs::path> children = subdirectories(dir_);

    // dirs_ and names_ grow together, so a row number indexes both. For /usr/lib with
    // subdirectories a and b the rows are "/", "└─┬usr", then "└─┬lib" indented by 2, and "├──a"
    // and "└──b" indented by 4.
    for (std::size_t level = 0; level < chain.size(); ++level) {
        dirs_.push_back(chain[level]);
        if (level == 0) {
            names_.push_back(pathToCp437(chain[level]));
            continue;
        }
        const bool last = level + 1 == chain.size();
        names_.push_back(indent(level - 1) + (last && children.empty() ? lastLeaf : lastParent) +
                         pathToCp437(chain[level].filename()));
    }
    const std::size_t childLevel = chain.size() - 1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        dirs_.push_back(children[i]);
        names_.push_back(indent(childLevel) + (i + 1 == children.size() ? lastLeaf : middleLeaf) +
                         pathToCp437(children[i].filename()));
    }
    newList(&names_);
    // The directory's own row is the last of the chain: row 2 for /usr/lib.
    focusItemNum(static_cast<int>(chain.size()) - 1);
}

const fs::path& TDirListBox::dirAt(int item) const {
    if (item < 0 || item >= static_cast<int>(dirs_.size())) return dir_;
    return dirs_[static_cast<std::size_t>(item)];
}

void TDirListBox::selectItem(int item) {
    // The event carries no row number. The dialog reads focused when the command arrives, so
    // focused is set before the event is queued.
    TEvent event = messageEvent(evCommand, cmDirTreeChange, this);
    // The inner max keeps the upper bound from falling below 0 when the list is empty, which
    // std::clamp requires.
    focused = std::clamp(item, 0, std::max(range - 1, 0));
    putEvent(event);
}

void TDirListBox::handleEvent(TEvent& event) {
    // Taken before the base class sees it and then cleared, so Enter chooses the row; with an
    // empty list it passes on as an ordinary key.
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter && range > 0) {
        selectItem(focused);
        clearEvent(event);
        return;
    }
    TListBox::handleEvent(event);
}

void TDirListBox::setState(uint16_t aState, bool enable) {
    TListBox::setState(aState, enable);
    // chDirButton is null until the dialog sets it, after the list has been inserted, so state
    // changes before that must not reach it.
    if ((aState & sfFocused) && chDirButton) chDirButton->makeDefault(enable);
}

TChDirDialog::TChDirDialog(uint16_t aOptions, uint16_t historyId)
    : TDialog(TRect(16, 2, 64, 20), "Change Directory") {
    options |= ofCentered;

    // Created before its label and history, which are given the pointer.
    dirInput = new TInputLine(TRect(3, 3, 30, 4), dirInputLength);
    insert(dirInput);
    insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", dirInput));
    insert(new THistory(TRect(30, 3, 33, 4), dirInput, historyId));

    auto* scrollBar = new TScrollBar(TRect(32, 6, 33, 16));
    insert(scrollBar);
    dirList = new TDirListBox(TRect(3, 6, 32, 16), scrollBar);
    insert(dirList);
    insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", dirList));

    okButton = new TButton(TRect(35, 6, 45, 8), "~O~K", cmOK, bfDefault);
    insert(okButton);
    chDirButton = new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmDirTreeChange, bfNormal);
    insert(chDirButton);
    dirList->chDirButton = chDirButton;
    insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmDirRevert, bfNormal));
    if (aOptions & cdHelpButton)
        insert(new TButton(TRect(35, 15, 45, 17), "Help", cmHelp, bfNormal));

    // Comes last because showDirectory uses both the list and the input line.
    std::error_code ec;
    showDirectory(fs::current_path(ec));
}

void TChDirDialog::showDirectory(const fs::path& dir) {
    dirList->newDirectory(dir);
    // Read back from the list, which has normalised the path; dir itself may no longer be valid
    // once the list is rebuilt.
    shownDir_ = dirList->directory();
    shownText_ = pathToCp437(shownDir_);
    dirInput->data = shownText_.substr(0, static_cast<std::size_t>(dirInput->maxLen));
    dirInput->selectAll(dirInput->getState(sfSelected));
    dirInput->drawView();
}

fs::path TChDirDialog::typedDirectory() const {
    // Unedited text returns the stored path. A name with a character shown as '?' would otherwise
    // be converted back to a different name.
    if (dirInput->data == shownText_) return shownDir_;
    return cp437ToPath(dirInput->data);
}

void TChDirDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmDirTreeChange:
            showDirectory(dirList->dirAt(dirList->focused));
            // Returns the focus to the tree, so that after the Chdir button the user can go on
            // moving through it.
            dirList->select();
            break;
        case cmDirRevert: {
            std::error_code ec;
            showDirectory(fs::current_path(ec));
            break;
        }
        default:
            // Leaves other commands uncleared for whoever handles them next.
            return;
    }
    clearEvent(event);
}

bool TChDirDialog::valid(uint16_t command) {
    if (command != cmOK) return TDialog::valid(command);
    // Relative text is resolved by the system against the working directory: with /usr current,
    // "lib" leads to /usr/lib, and showDirectory below then puts the full path into the input
    // line.
    const fs::path wanted = typedDirectory();
    std::error_code ec;
    bool changed = !wanted.empty() && fs::is_directory(wanted, ec);
    if (changed) {
        // Can still fail for an existing directory, for example one the user may not enter, so ec
        // decides the outcome.
        fs::current_path(wanted, ec);
        changed = !ec;
    }
    if (!changed) {
        dirInput->select();
        messageBox("Invalid directory.", mfError | mfOKButton);
        return false;
    }
    // Recorded in the history as the absolute directory, whatever was typed.
    showDirectory(fs::current_path(ec));
    return TDialog::valid(command);
}
