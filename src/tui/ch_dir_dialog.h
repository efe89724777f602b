// TChDirDialog: the dialog that changes the current working directory, and its directory tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tui/dialog.h"
#include "tui/list_box.h"

class TButton;
class TInputLine;

// Commands of the dialog's buttons (above 255: never disabled).
constexpr uint16_t cmDirTreeChange = 800;  // list the directory focused in the tree
constexpr uint16_t cmDirRevert = 801;      // back to the current working directory

// Options of TChDirDialog.
constexpr uint16_t cdNormal = 0x0000;
constexpr uint16_t cdHelpButton = 0x0001;  // a Help button (cmHelp) below Revert

// The directory tree: the chain of parents from the root down to a directory, then that
// directory's subdirectories (those whose names begin with '.' are left out), drawn with tree
// lines. Choosing an entry (Enter, Space, double click) sends cmDirTreeChange to the owner.
class TDirListBox : public TListBox {
  public:
    TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar);

    // Lists dir (absolute) and focuses its own entry.
    void newDirectory(const std::filesystem::path& dir);
    const std::filesystem::path& directory() const { return dir_; }
    // The directory of an entry (the listed directory when item is out of range).
    const std::filesystem::path& dirAt(int item) const;

    void handleEvent(TEvent& event) override;
    void selectItem(int item) override;
    // While it has the focus the Chdir button is the default one (Enter re-lists the tree).
    void setState(uint16_t aState, bool enable) override;

    TButton* chDirButton = nullptr;

  private:
    std::filesystem::path dir_;
    std::vector<std::filesystem::path> dirs_;
    std::vector<std::string> names_;
};

// "Change Directory": a "Directory name" input line with a history of the directories chosen
// (historyId), the directory tree, and the buttons OK, Chdir and Revert. Chdir (or choosing a
// tree entry) lists the focused entry and puts its name into the input line; Revert goes back
// to the current working directory. OK changes the working directory to the input line's
// directory (relative names count from the current one); a name that is not a directory gets
// the error "Invalid directory." and the dialog stays open. Cancel changes nothing.
class TChDirDialog : public TDialog {
  public:
    TChDirDialog(uint16_t aOptions, uint16_t historyId);

    void handleEvent(TEvent& event) override;
    bool valid(uint16_t command) override;

    TInputLine* dirInput;
    TDirListBox* dirList;
    TButton* okButton;
    TButton* chDirButton;

  private:
    // Lists dir in the tree and shows it in the input line.
    void showDirectory(const std::filesystem::path& dir);
    // The directory the input line names (its text converted back from code page 437).
    std::filesystem::path typedDirectory() const;

    std::filesystem::path shownDir_;  // listed in the tree and shown in the input line
    std::string shownText_;           // the input line's text for shownDir_
};

// A path as code page 437 text ('?' for characters it lacks).
std::string pathToCp437(const std::filesystem::path& path);
// Code page 437 text as a path in the file system's encoding (cp437ToNative).
std::filesystem::path cp437ToPath(const std::string& text);
