// Every dialog the program builds, as the screen shows it on the sample season, against its
// snapshot in tests/fixtures/dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/program_dialogs.h"
#include "support/screen_text.h"
#include "support/text.h"
#include "tui/dialog.h"

namespace {

class DialogSnapshotTest : public ProgramDialogTest,
                           public testing::WithParamInterface<programDialog> {
  protected:
    // The test's own folder has a new name (of one length) each run; the Change Directory
    // dialog shows it, or the part of it that fits, with its digits as X.
    std::string withoutTestFolder(std::string text) const {
        const std::string name = dir.filename().string();
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), std::string(name.size(), 'X'));
        static const std::regex digits("courtbook_app_[0-9]+");
        std::smatch m;
        std::string out;
        auto from = text.cbegin();
        while (std::regex_search(from, text.cend(), m, digits)) {
            out.append(from, m[0].first);
            out += "courtbook_app_" + std::string(m[0].length() - 14, 'X');
            from = m[0].second;
        }
        return out.append(from, text.cend());
    }
};

TEST_P(DialogSnapshotTest, LooksAsItsSnapshot) {
    const std::filesystem::path fixtures =
        std::filesystem::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/dialogs";
    const std::filesystem::path actual =
        std::filesystem::path(COURTBOOK_BINARY_DIR) / "tests/app/actual";
    withDialog(GetParam(), [&](TDialog& dialog) {
        expectSnapshot(fixtures / (GetParam().name + ".txt"),
                       withoutTestFolder(viewLook(*term, dialog)), actual);
    });
}

INSTANTIATE_TEST_SUITE_P(program, DialogSnapshotTest, testing::ValuesIn(programDialogs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
