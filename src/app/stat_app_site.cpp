// StatApp: Report > Web Site..., the open team's season written as a static web site into a
// folder the user names.
#include <array>
#include <filesystem>
#include <string>

#include "app/commands.h"
#include "app/stat_app.h"
#include "entry/help_contexts.h"
#include "reports/report_output.h"
#include "site/site_writer.h"
#include "text/cp437.h"
#include "tui/button.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"

namespace {

// The input line and lastFolder must share this size, because setData and getData copy between
// them through a bare pointer.
constexpr int folderLength = 80;

// The folder typed last, offered again the next time.
std::array<char, folderLength> lastFolder{};

TDialog* makeFolderDialog() {
    auto* d = new TDialog(TRect(15, 6, 65, 14), "Web Site");
    auto* folder = new TFileInputLine(TRect(4, 3, 46, 4), folderLength);
    d->insert(folder);
    d->insert(new TLabel(TRect(4, 2, 30, 3), "~F~older for the site", folder));
    d->insert(new TButton(TRect(11, 5, 21, 7), "~O~K", cmOK, bfDefault));
    d->insert(new TButton(TRect(27, 5, 37, 7), "~C~ancel", cmCancel, bfNormal));
    // Comes after the inserts so that the dialog opens on the folder line and not on a button.
    folder->select();
    d->helpCtx = hcWebSite;
    return d;
}

// The folder the user names; false when cancelled.
bool askFolder(TDeskTop* deskTop, std::string& typed) {
    TDialog* d = makeFolderDialog();
    d->setData(lastFolder.data());
    uint16_t result = deskTop->execView(d);
    // Ends on a cancel or on a name with something besides spaces; an empty or blank entry brings
    // the notice and the same dialog again. The line is read only after a result other than
    // cancel, so cancelling at once leaves lastFolder as it was.
    while (result != cmCancel) {
        d->getData(lastFolder.data());
        typed = lastFolder.data();
        if (typed.find_first_not_of(' ') != std::string::npos) break;
        messageBox("Type the folder to write the web site into.", mfInformation | mfOKButton);
        result = deskTop->execView(d);
    }
    TView::destroy(d);
    return result != cmCancel;
}

}  // namespace

void StatApp::webSite(TDeskTop* deskTop) {
    // Both are needed below, where the games are dereferenced without another check.
    if (!season_.team.teamExists() || !season_.games) return;
    std::string typed;
    if (!askFolder(deskTop, typed)) return;
    // The dialog's text is in code page 437 and is converted for the file system; the message at
    // the end shows `typed` as it was entered.
    const std::filesystem::path folder = cp437ToNative(typed);
    siteWriteResult result;
    // The lambda fills `result` by reference, so the work has to be finished when this call
    // returns.
    showNoticeWhile(deskTop, [&] {
        result =
            writeSite(folder, makeSite(season_.team, *season_.games, season_.settings.getRteRec()));
    });
    if (!result.failed.empty()) {
        messageBox("Unable to write the web site.  Check the disk.", mfError | mfOKButton);
        return;
    }
    messageBox("The web site is in " + typed + ": index.html.  " + std::to_string(result.written) +
                   " files written, " + std::to_string(result.unchanged) + " unchanged, " +
                   std::to_string(result.removed) + " removed.",
               mfInformation | mfOKButton);
}
