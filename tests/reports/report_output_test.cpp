// The report maker shared by all reports: destinations, no file but the named copy, printer
// bytes, the report window and the named file copy.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/commands.h"
#include "data/atomic_file.h"
#include "data/file_faults.h"
#include "report_ui_support.h"
#include "reports/file_viewer.h"
#include "reports/report_output.h"
#include "reports/team_game_report.h"
#include "state/season.h"
#include "text/cp437.h"
#include "tui/desk_top.h"

namespace {

using ReportOutputTest = ReportUiTest;

// A report of `count` lines "line 1", "line 2", ...; line 2 is 120 characters long.
std::string numberedReport(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        std::string line = "line " + std::to_string(i);
        if (i == 2) {
            line += ' ';
            for (int c = static_cast<int>(line.size()); c < 120; ++c)
                line += static_cast<char>('a' + c % 26);
        }
        text += line + "\r\n";
    }
    return text;
}

// The printer's bytes for report lines: each followed by LF CR, one form feed at the end.
std::string printerForm(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\n\r";
    return bytes + "\f";
}

// The names of the files created, written, renamed or deleted in the watched folders.
class fileChangeWatch {
  public:
    // Watching starts here, so whatever a test prepares has to be written before this object is
    // made. The non-blocking mode lets changed() stop at an empty queue instead of waiting for
    // another event.
    explicit fileChangeWatch(std::initializer_list<std::filesystem::path> dirs)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Opening and reading are left out of the mask, so a report may read files without being
        // noticed. IN_ATTRIB adds changes to permissions and times.
        constexpr uint32_t changes = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE |
                                     IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
        for (const auto& d : dirs)
            EXPECT_GE(::inotify_add_watch(fd_, d.c_str(), changes), 0) << d;
    }
    ~fileChangeWatch() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    fileChangeWatch(const fileChangeWatch&) = delete;
    fileChangeWatch& operator=(const fileChangeWatch&) = delete;

    // Reading takes the events out of the queue, so a second call returns just what happened since
    // the first. A name is listed once per event: a file that is created, written and closed
    // appears three times.
    std::vector<std::string> changed() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        // On an empty queue read returns -1, which ends the loop.
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // len is 0 when the change is to the watched folder itself, which is recorded as
                // an empty name. Otherwise the name ends at its first zero byte, before any
                // padding.
                names.emplace_back(event->len > 0 ? event->name : "");
                // Records differ in size: len counts the name with its padding, so the next record
                // starts that far beyond the fixed header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

  private:
    int fd_;
};

TEST_F(ReportOutputTest, ScreenOnlyReportCreatesAndWritesNoFile) {
    // Temporary files are led into a folder of the test's own. An inotify watch does not reach
    // into subfolders, so tmp is watched separately from its parent.
    std::filesystem::create_directories(dir / "tmp");
    ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    makeTeam(dir);
    setTGOptions(true, false, false);
    start();
    // Starting with a name makes the final comparison fail if the checkpoint never runs.
    std::vector<std::string> changed{"not watched"};
    // Checkpoints are queued here and run in order inside run(), so the variables they capture by
    // reference have to live until run() returns.
    checkpoint([&] {
        const fileChangeWatch watch{dir, dir / "tmp"};  // the team's folder is the working one
        makeTGReport(TProgram::deskTop, programSeason(), "",
                     programSeason().game->getPlayerRecList());
        // Collected as soon as makeTGReport returns, so that later work of the program is not
        // counted against the report.
        changed = watch.changed();
    });
    checkpoint([&] {
        ASSERT_NE(interior(), nullptr);
        // Column 29 centres the 21 characters in 80 columns: (80 - 21) / 2, rounded down.
        EXPECT_EQ(interior()->lines[1].find("Eagles 62 -- Hawks 58"), 29u);
    });
    run();
    ::unsetenv("TMPDIR");
    EXPECT_EQ(changed, std::vector<std::string>{});
}

TEST_F(ReportOutputTest, PrinterGetsEachLineThenLineFeedAndCarriageReturnAndOneFormFeed) {
    start();
    checkpoint([&] {
        // CR LF, a bare LF and a last line without a line end are all line ends.
        makeReport(TProgram::deskTop, "T", {false, true, false}, "", "first\r\n\r\nthird\nlast");
        makeReport(TProgram::deskTop, "T", {false, true, false}, "", "again\r\n");
    });
    run();
    // The first report gives four line ends and a form feed, with the empty second line kept as a
    // bare LF CR. The second report's bytes follow that form feed, so neither run may truncate the
    // file.
    EXPECT_EQ(printed(), printerForm({"first", "", "third", "last"}) + printerForm({"again"}))
        << "the printer file is appended to";
    EXPECT_EQ(reportWindow, nullptr);
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(ReportOutputTest, LongReportShowsItsFirst190LinesWhilePrinterAndFileGetAll) {
    // Ten lines more than the window holds, so the cut at 190 shows while the other two
    // destinations still have to deliver all 200.
    const std::string text = numberedReport(200);
    start();
    checkpoint([&] {
        makeReport(TProgram::deskTop, "Long", {true, true, true}, "long.txt", text);
    });
    checkpoint([&] {
        ASSERT_NE(interior(), nullptr);
        EXPECT_EQ(interior()->lineCount, 190);
        EXPECT_EQ(interior()->limit, (TPoint{82, 190}));
        EXPECT_EQ(rawText(1, 2, 7), "line 1 ");
        // Screen column 1 is the first inside the frame and row 3 holds the second report line; 78
        // columns fit between the two sides of the frame.
        EXPECT_EQ(rawText(1, 3, 78), numberedReport(2).substr(8, 78)) << "cut at the window";
    });
    // Scrolled right as far as it goes: the long line shows up to the scroll limit of 82.
    for (int i = 0; i < 10; ++i)
        term->key(kbRight);
    term->key(kbCtrlPgDn);
    checkpoint([&] {
        // The 78 visible columns leave 82 - 78 = 4 to scroll, so the ten key presses stop at 4.
        // Downwards, 21 visible rows leave 190 - 21 = 169.
        EXPECT_EQ(interior()->delta, (TPoint{4, 190 - 21}));
        EXPECT_EQ(rawText(1, 22, 6), " 190  ") << "the last line shown is the 190th";
    });
    term->key(kbCtrlPgUp);
    checkpoint([&] {
        const std::string line2 = numberedReport(2).substr(8, 120);
        EXPECT_EQ(rawText(1, 3, 78), line2.substr(4, 78)) << "up to column 82";
    });
    run();
    EXPECT_EQ(printed(), printerBytesOf(text)) << "every line whole";
    EXPECT_EQ(fileBytes(dir / "long.txt"), text);
}

TEST_F(ReportOutputTest, NamedFileIsUtf8WithTheReportsLineEndsAndPrinterGetsTheBytes) {
    // These are cp437 bytes: 90 is É, C9 CD BB draw the box top and FD is ². The 'q' and the
    // blanks end the hex escapes, as neither is a hex digit.
    const std::string text = "\x90quipe \xC9\xCD\xBB 3\xFD\r\nlast line\r\n";
    start();
    checkpoint([&] { makeReport(TProgram::deskTop, "T", {false, true, true}, "copy.txt", text); });
    run();
    EXPECT_EQ(fileBytes(dir / "copy.txt"), "Équipe ╔═╗ 3²\r\nlast line\r\n");
    // The printer gets the cp437 bytes untranslated; only the line ends differ from the report
    // text.
    EXPECT_EQ(printed(), printerForm({"\x90quipe \xC9\xCD\xBB 3\xFD", "last line"}));
}

TEST_F(ReportOutputTest, AFailedCopyLeavesTheOldFileExactlyAsItWas) {
    struct faultCase {
        const char* what;
        std::function<void()> inject;
    };
    const faultCase cases[] = {
        {"disk full on write", [] { failNext(fileOp::write, ENOSPC); }},
        {"I/O error on write", [] { failNext(fileOp::write, EIO); }},
        {"sync fails", [] { failNext(fileOp::sync, EIO); }},
        {"close fails", [] { failNext(fileOp::close, EDQUOT); }},
        {"rename fails", [] { failNext(fileOp::rename, EIO); }},
    };
    for (const faultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old file is written afresh for each case, so one case cannot spoil the next.
        std::ofstream(dir / "old.txt", std::ios::binary) << "the old report\r\n";
        start();
        std::string shown;
        checkpoint([&] {
            // The fault is set right before the report, inside the checkpoint, so that file work
            // done while the program starts cannot use it up.
            c.inject();
            makeReport(TProgram::deskTop, "T", {false, false, true}, "old.txt", numberedReport(50));
        });
        // The error message is open while this checkpoint runs, which is why the screen is read
        // here and not after makeReport. The Enter that follows closes the message so that the run
        // can end.
        checkpoint([&] { shown = term->screenText(); });
        term->key(kbEnter);
        run();
        // A fault that was not used up would otherwise strike the next case or a later test.
        clearFaults();
        EXPECT_NE(shown.find("Unable to write report to a"), std::string::npos) << shown;
        EXPECT_EQ(fileBytes(dir / "old.txt"), "the old report\r\n");
        // rfind with position 0 matches at the start of the name only, so this finds any leftover
        // whose name begins with "TEMP.".
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_NE(e.path().filename().string().rfind("TEMP.", 0), 0u) << e.path();
    }
}

TEST_F(ReportOutputTest, ACopyOverTheFileSizeLimitFailsAndLeavesTheOldFile) {
    std::ofstream(dir / "old.txt", std::ios::binary) << "the old report\r\n";
    // The limit and the ignored signal hold for a whole process, and a lowered hard limit cannot
    // be raised again without privilege. A child takes them on so that the other tests run without
    // them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A process whose files may not grow past 1000 bytes, as under a quota.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(2);
        start();
        std::string shown;
        checkpoint([&] {
            makeReport(TProgram::deskTop, "T", {false, false, true}, "old.txt",
                       numberedReport(200));
        });
        checkpoint([&] { shown = term->screenText(); });
        term->key(kbEnter);
        run();
        const bool told = shown.find("Unable to write report to a") != std::string::npos;
        // The program goes on: a report that fits is copied.
        start();
        checkpoint([&] {
            makeReport(TProgram::deskTop, "T", {false, false, true}, "small.txt", "fits\r\n");
        });
        run();
        // Failed expectations in the child would not reach the parent, so the outcome travels in
        // the exit code: 0 for success, 1 for a failed check and 2 when the limit could not be
        // set. _exit skips the exit handlers and destructors inherited from the parent.
        _exit(told && fileBytes(dir / "small.txt") == "fits\r\n" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code to look at, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no message, or the program did not go on";
    EXPECT_EQ(fileBytes(dir / "old.txt"), "the old report\r\n");
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().rfind("TEMP.", 0), 0u) << e.path();
}

TEST_F(ReportOutputTest, AShortWriteGoesOnUntilTheCopyIsWhole) {
    start();
    checkpoint([&] {
        // A write may take fewer bytes than it was given without being an error. The text is 555
        // bytes long, so a copy that ignored the count would lose data.
        shortenNextWrite(7);
        makeReport(TProgram::deskTop, "T", {false, false, true}, "copy.txt", numberedReport(50));
    });
    run();
    EXPECT_EQ(fileBytes(dir / "copy.txt"), numberedReport(50));
}

TEST_F(ReportOutputTest, ACopyNeverWritesThroughALinkPlantedAtATemporaryName) {
    // Links at all but the last name the copy could use: it takes the last one.
    for (int n = 0; n + 1 < temporaryNameCount; ++n) {
        std::ofstream(dir / ("victim" + std::to_string(n)), std::ios::binary) << "victim";
        // Each link leads to its own victim file, so a write through any of them would show in
        // that victim's contents.
        std::filesystem::create_symlink(dir / ("victim" + std::to_string(n)),
                                        temporaryName(dir, n));
    }
    start();
    checkpoint([&] {
        makeReport(TProgram::deskTop, "T", {false, false, true}, "copy.txt", "x\r\n");
    });
    run();
    EXPECT_EQ(fileBytes(dir / "copy.txt"), "x\r\n");
    for (int n = 0; n + 1 < temporaryNameCount; ++n) {
        EXPECT_EQ(fileBytes(dir / ("victim" + std::to_string(n))), "victim");
        // The link itself has to survive too: a copy that deleted or replaced it to get the name
        // would leave the victim intact but fail here.
        EXPECT_TRUE(std::filesystem::is_symlink(temporaryName(dir, n)));
    }

    // With a link at every name the copy fails, and nothing is written anywhere.
    std::filesystem::create_symlink(dir / "copy.txt", temporaryName(dir, temporaryNameCount - 1));
    std::string shown;
    start();
    checkpoint([&] {
        makeReport(TProgram::deskTop, "T", {false, false, true}, "copy.txt", "y\r\n");
    });
    checkpoint([&] { shown = term->screenText(); });
    term->key(kbEnter);
    run();
    EXPECT_NE(shown.find("Unable to write report to a"), std::string::npos) << shown;
    // The last link points at copy.txt itself, so writing through it would have left "y" here.
    EXPECT_EQ(fileBytes(dir / "copy.txt"), "x\r\n");
}

TEST_F(ReportOutputTest, ReportNamesThatAreNoPlaceForAReportAreRefusedAtOnce) {
    // Opening a pipe for writing normally waits for a reader, and none comes here, so the name has
    // to be refused before such an open.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::ofstream(dir / "TEAM001.CBT", std::ios::binary) << "Eagles\r\n";
    // The link has a harmless name but leads to a team file, so judging the typed name alone would
    // let it through.
    std::filesystem::create_symlink("TEAM001.CBT", dir / "link.txt");
    struct nameCase {
        const char* name;
        const char* message;
    };
    // The program's own names are refused in either case of letters and whether or not the file
    // exists: team002.cbt is never created.
    const nameCase cases[] = {
        {"pipe", "\"pipe\" is not a regular"},
        {"/dev/null", "\"/dev/null\" is not a regular"},
        {"TEAM001.CBT", "\"TEAM001.CBT\" is one of the program's"},
        {"team002.cbt", "\"team002.cbt\" is one of the program's"},
        {"T001G001.CBG", "\"T001G001.CBG\" is one of the program's"},
        {"CBOPTS.RPT", "\"CBOPTS.RPT\" is one of the program's"},
        {"help.hlp", "\"help.hlp\" is one of the program's"},
        {"courtbook.jnl", "\"courtbook.jnl\" is one of the program's"},
        {"link.txt", "\"link.txt\" is one of the program's"},
    };
    for (const nameCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        std::string name;
        // Starts as the opposite of the expected answer, so cmCancel can only come from the
        // dialog.
        uint16_t result = cmOK;
        std::string shown;
        checkpoint([&] { result = getFileName(TProgram::deskTop, name); });
        term->type(c.name);
        term->key(kbEnter);
        checkpoint([&] { shown = term->screenText(); });
        term->key(kbEnter);  // OK in the message, back in the dialog
        term->key(kbEsc);
        run();
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        // The refusal has to come instead of the question about replacing, even for files that
        // exist, such as TEAM001.CBT.
        EXPECT_EQ(shown.find("Replace?"), std::string::npos);
        EXPECT_EQ(result, cmCancel);
    }
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Eagles\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "team002.cbt"));
}

TEST_F(ReportOutputTest, APrinterThatTakesNoDataGivesThePrinterMessage) {
    // A pipe without a reader stands for a printer that accepts nothing. A plain blocking open
    // would wait for good, so the run ends only if the program does not hang on it.
    ASSERT_EQ(::mkfifo((dir / "lpt1").c_str(), 0600), 0);
    ::setenv("COURTBOOK_PRINTER", (dir / "lpt1").c_str(), 1);
    std::string shown;
    start();
    checkpoint([&] { makeReport(TProgram::deskTop, "T", {false, true, false}, "", "x\r\n"); });
    checkpoint([&] { shown = term->screenText(); });
    term->key(kbEnter);
    run();
    EXPECT_NE(shown.find("Check the printer."), std::string::npos) << shown;
}

TEST_F(ReportOutputTest, PrinterFailureIsReportedAndTheOtherDestinationsAreStillServed) {
    struct printerCase {
        const char* what;
        std::function<void(const std::filesystem::path&)> setUp;
    };
    // /dev/full opens but fails each write with ENOSPC, the folder "none" does not exist so the
    // open fails, and a PATH naming only a missing folder leaves no spooler to find.
    const printerCase cases[] = {
        {"device that refuses writes",
         [](const std::filesystem::path&) { ::setenv("COURTBOOK_PRINTER", "/dev/full", 1); }},
        {"device that cannot be opened",
         [](const std::filesystem::path& d) {
             ::setenv("COURTBOOK_PRINTER", (d / "none" / "lpt1").c_str(), 1);
         }},
        {"spooler that is missing",
         [](const std::filesystem::path& d) {
             ::unsetenv("COURTBOOK_PRINTER");
             ::setenv("PATH", (d / "empty").c_str(), 1);
         }},
    };
    // Kept as a string because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    for (const printerCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(dir);
        start();
        std::string shown;
        bool windowWhilePrinting = true;
        checkpoint([&] {
            makeReport(TProgram::deskTop, "Report", {true, true, true}, "copy.txt", "x\r\n");
        });
        // This runs while the printer message is still open, so it shows whether the window was
        // already there at that moment.
        checkpoint([&] {
            shown = term->screenText();
            windowWhilePrinting = reportWindow != nullptr;
        });
        term->key(kbEnter);
        run();
        ::setenv("PATH", path.c_str(), 1);
        EXPECT_NE(shown.find("Unable to print report."), std::string::npos) << shown;
        EXPECT_NE(shown.find("Check the printer."), std::string::npos) << shown;
        EXPECT_FALSE(windowWhilePrinting) << "printing comes before the window";
        EXPECT_NE(reportWindow, nullptr);
        EXPECT_EQ(fileBytes(dir / "copy.txt"), "x\r\n");
        EXPECT_TRUE(tempFiles(dir).empty());
        // Otherwise the next case could pass on the copy left by this one.
        std::filesystem::remove(dir / "copy.txt");
    }
}

TEST_F(ReportOutputTest, SpoolerIsFedOnItsStandardInputAndItsFailureIsReported) {
    ::unsetenv("COURTBOOK_PRINTER");
    const std::string path = std::getenv("PATH");
    std::filesystem::create_directories(dir / "bin");
    const auto spooled = dir / "spooled.out";
    for (int exitCode : {0, 1}) {
        SCOPED_TRACE(exitCode);
        {
            std::ofstream lp(dir / "bin" / "lp");
            lp << "#!/bin/sh\ncat > '" << spooled.string() << "'\nexit " << exitCode << "\n";
        }
        // The script needs the execute permission to be started as a command.
        std::filesystem::permissions(dir / "bin" / "lp", std::filesystem::perms::owner_all);
        ::setenv("PATH", ((dir / "bin").string() + ":" + path).c_str(), 1);
        start();
        std::string shown;
        checkpoint([&] {
            makeReport(TProgram::deskTop, "T", {false, true, false}, "", "a\r\nb\r\n");
        });
        checkpoint([&] { shown = term->screenText(); });
        term->key(kbEnter);
        run();
        ::setenv("PATH", path.c_str(), 1);
        // The bytes arrive in both rounds, so with exit code 1 only the spooler's status can tell
        // the program that printing failed.
        EXPECT_EQ(fileBytes(spooled), printerForm({"a", "b"}));
        EXPECT_EQ(shown.find("Unable to print report.") != std::string::npos, exitCode != 0)
            << shown;
    }
}

TEST_F(ReportOutputTest, SecondReportReplacesTheWindow) {
    start();
    int windowsAfterFirst = 0;
    checkpoint([&] {
        makeReport(TProgram::deskTop, "First", {true, false, false}, "", "one\r\n");
        // Counted between the two reports, before the second one can replace the window.
        windowsAfterFirst = reportWindows();
        makeReport(TProgram::deskTop, "Second", {true, false, false}, "", "two\r\n");
    });
    checkpoint([&] {
        EXPECT_EQ(windowsAfterFirst, 1);
        EXPECT_EQ(reportWindows(), 1);
        ASSERT_NE(reportWindow, nullptr);
        EXPECT_EQ(reportWindow->title, "Second");
        EXPECT_EQ(TProgram::deskTop->current, reportWindow) << "the new window is active";
        EXPECT_EQ(rawText(1, 2, 3), "two");
        EXPECT_EQ(reportWindow->getBounds(), TRect(0, 0, 80, 23));
    });
    run();
}

TEST_F(ReportOutputTest, WindowCoversTheWholeDesktopOfALargerTerminal) {
    start({100, 40});
    checkpoint([&] { makeReport(TProgram::deskTop, "Big", {true, false, false}, "", "one\r\n"); });
    checkpoint([&] {
        ASSERT_NE(reportWindow, nullptr);
        // Two of the 40 terminal rows lie outside the desktop, which leaves 38. The frame then
        // takes one cell on each side, giving an interior of 98 by 36.
        EXPECT_EQ(reportWindow->getBounds(), TRect(0, 0, 100, 38));
        EXPECT_EQ(interior()->size, (TPoint{98, 36}));
    });
    run();
}

TEST_F(ReportOutputTest, ClosingTheWindowClearsReportWindowAndDisablesCloseReport) {
    struct closeCase {
        const char* how;
        std::function<void(HeadlessTerminal&)> close;
    };
    // Both ways of closing have to leave the same state, because reportWindow must not keep
    // pointing at a window that is gone.
    const closeCase cases[] = {
        {"its close control",
         [](HeadlessTerminal& t) {
             t.click({3, 1});
         }},
        {"Close Report", [](HeadlessTerminal& t) { t.checkpoint(closeReportWindow); }},
    };
    for (const closeCase& c : cases) {
        SCOPED_TRACE(c.how);
        start();
        bool enabledWhileOpen = false;
        checkpoint([&] { makeReport(TProgram::deskTop, "T", {true, false, false}, "", "x\r\n"); });
        term->wait(10);  // the application recomputes its commands
        checkpoint([&] { enabledWhileOpen = TView::commandEnabled(cmCloseReport); });
        c.close(*term);
        term->wait(10);
        checkpoint([&] {
            EXPECT_EQ(reportWindow, nullptr);
            EXPECT_EQ(reportWindows(), 0);
            EXPECT_FALSE(TView::commandEnabled(cmCloseReport));
        });
        run();
        EXPECT_TRUE(enabledWhileOpen);
    }
}

TEST_F(ReportOutputTest, NoticeIsOnTheScreenWhileTheReportIsMade) {
    start();
    std::string during;
    // The screen is read from inside the callback, so the notice has to be drawn before the work
    // starts, not merely queued for drawing.
    checkpoint(
        [&] { showNoticeWhile(TProgram::deskTop, [&] { during = term->text(25, 13, 29); }); });
    checkpoint([&] {
        EXPECT_FALSE(onScreen("report is being prepared."));
        EXPECT_EQ(reportWindows(), 0);
    });
    run();
    // The 29 columns hold the 25 characters of the message with a blank and a border on each side.
    EXPECT_EQ(during, "║ report is being prepared. ║");
}

}  // namespace
