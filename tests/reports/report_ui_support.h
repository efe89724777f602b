// A StatApp with a team, a scored game and a printer file, for the report commands' tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/report_mgr.h"
#include "support/app_test_support.h"
#include "support/dialog_support.h"
#include "support/text.h"

class fileViewer;
class fileInterior;

class ReportUiTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the team "Eagles" (Jones, Mike and Smith, Al with statistics; Brown, Tom without)
    // in `where` with one game against the Hawks.
    void makeTeam(const std::filesystem::path& where, const std::string& teamName = "Eagles");
    // Stores the Team Game options: the defaults with the given destinations and players, and
    // the Rating column only when asked for (it brings up the rating weights dialog).
    void setTGOptions(bool screen, bool printer, bool file, uint16_t players = 0,
                      bool rating = false);
    // Runs Report > Team Game through its command function when the script reaches this point.
    void runTeamGameReport();
    // Presses OK in the "Game Report Options" dialog.
    void acceptOptions();
    // Presses OK in the "Enter Rating Values" dialog.
    void acceptRating();

    // The Team Game report the stored options give for these players, as the writers make it.
    std::string expectedTGReport(const std::vector<std::string>& players) const;
    // The printer's bytes for a report text whose lines all end in CR LF.
    static std::string printerBytesOf(std::string reportText);
    // What the printer file holds (empty when nothing was printed).
    std::string printed() const;
    // Every file of `where` whose name starts with "TMP".
    static std::vector<std::string> tempFiles(const std::filesystem::path& where);
    // The interior of the open report window, or null.
    static fileInterior* interior();
    // The report windows on the desktop.
    static int reportWindows();
    // True when every fragment is on the screen (raw cp437 bytes).
    bool showing(std::initializer_list<std::string_view> fragments) const;

    std::filesystem::path printerFile;

  private:
    reportMgr savedSettings_;
};
