#include "reports/report_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/atomic_file.h"
#include "data/program_files.h"
#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/msg.h"
#include "report_text/report_format.h"
#include "reports/file_viewer.h"
#include "text/cp437.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/program.h"

extern char** environ;

namespace {

constexpr int fileNameLength = 80;  // the input line's buffer: 79 characters and the end
constexpr const char* printerSetting = "COURTBOOK_PRINTER";
constexpr const char* spooler = "lp";

void showError(std::string_view text) {
    messageBox(text, mfError | mfOKButton);
}

// How long a printer device that takes no data is waited for before it counts as failed.
constexpr int printerWaitMillis = 3000;

// True when `fd` can take data within the printer's wait.
bool waitUntilWritable(int fd) {
    pollfd ready{fd, POLLOUT, 0};
    int n;
    do {
        n = ::poll(&ready, 1, printerWaitMillis);
    } while (n < 0 && errno == EINTR);
    return n > 0 && (ready.revents & POLLOUT) != 0;
}

// Writes all of `bytes`; a device opened without blocking is waited for, but not forever.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilWritable(fd)) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// While it lives, a write to a printer that went away fails instead of ending the program.
class sigpipeIgnored {
  public:
    sigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~sigpipeIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }
    sigpipeIgnored(const sigpipeIgnored&) = delete;
    sigpipeIgnored& operator=(const sigpipeIgnored&) = delete;

  private:
    struct sigaction saved_ {};
};

// The printer: the device or file named by COURTBOOK_PRINTER, or the spooler's standard
// input. Every step reports success, so a failure anywhere is the printer's failure.
class printerPort {
  public:
    bool open() {
        if (const char* device = std::getenv(printerSetting); device && *device) {
            // Never blocks: a FIFO without a reader or a device that is not ready fails.
            fd_ = ::open(device, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
            return fd_ >= 0;
        }
        return startSpooler();
    }
    bool write(std::string_view bytes) { return fd_ >= 0 && writeAll(fd_, bytes); }
    // Closes the device, or waits for the spooler to take the job.
    bool close() {
        bool ok = fd_ >= 0 && ::close(fd_) == 0;
        fd_ = -1;
        if (spooler_ > 0) ok = waitForSpooler() && ok;
        return ok;
    }
    ~printerPort() {
        if (fd_ >= 0 || spooler_ > 0) close();
    }

  private:
    // Starts "lp" without a shell; its output goes nowhere so that it cannot mar the screen.
    bool startSpooler() {
        std::array<int, 2> pipeFds{};
        if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        std::string program = spooler;
        std::array<char*, 2> argv{program.data(), nullptr};
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, spooler, &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[0]);
        if (rc != 0) {
            ::close(pipeFds[1]);
            return false;
        }
        spooler_ = pid;
        fd_ = pipeFds[1];
        return true;
    }

    bool waitForSpooler() {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(spooler_, &status, 0);
        } while (r < 0 && errno == EINTR);
        spooler_ = -1;
        return r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    int fd_ = -1;
    pid_t spooler_ = -1;
};

// Each line of the report without its line end, followed by line feed and carriage return.
std::string printerLines(std::string_view reportText) {
    std::string out;
    out.reserve(reportText.size() + reportText.size() / 40);
    for (std::string_view line; nextReportLine(reportText, line);) {
        out += line;
        out += "\n\r";
    }
    return out;
}

bool sendToPrinter(std::string_view lines) {
    sigpipeIgnored guard;
    printerPort printer;
    if (!printer.open()) return false;
    if (!printer.write(lines)) return false;
    // The form feed only follows a report that was printed whole.
    const bool fed = printer.write("\f");
    return printer.close() && fed;
}

// The notice on the desktop, shown at once and destroyed with this object.
class noticeOnDesk {
  public:
    explicit noticeOnDesk(TDeskTop* deskTop) : notice_(new msg(TRect(25, 10, 54, 14))) {
        deskTop->insert(notice_);
        if (TProgram::application) TProgram::application->redraw();
    }
    ~noticeOnDesk() { TView::destroy(notice_); }
    noticeOnDesk(const noticeOnDesk&) = delete;
    noticeOnDesk& operator=(const noticeOnDesk&) = delete;

  private:
    msg* notice_;
};

TDialog* makeFileNameDialog() {
    auto* d = new TDialog(TRect(21, 6, 61, 14), "Report File Name");
    d->insert(new TButton(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
    d->insert(new TButton(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
    auto* name = new TFileInputLine(TRect(4, 3, 36, 4), fileNameLength);
    d->insert(name);
    d->insert(new TLabel(TRect(4, 2, 24, 3), "File Name", name));
    name->select();  // the name is typed at once
    d->helpCtx = hcReportFileName;
    return d;
}

// Asks nothing of the file itself, so that a FIFO or device cannot block the program.
bool regularFileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

bool isDirectory(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_directory(name, ec);
}

// Proves that the file can be made and leaves nothing behind. Never touches an existing file.
bool canCreate(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

}  // namespace

void printReport(std::string_view text) {
    if (!sendToPrinter(printerLines(text)))
        showError("Unable to print report.  Check the printer.");
}

void copyReport(std::string_view text, const std::string& fileName) {
    if (!writeReportFile(text, fileName)) showError(reportFileFailedMessage);
}

bool fileWantsCsv(reportDestinations to, const std::string& fileName) {
    return to.file && reportFormOf(fileName) == reportForm::csv;
}

void makeReport(TDeskTop* deskTop, std::string_view title, reportDestinations to,
                const std::string& fileName, std::string_view text, std::string_view csv) {
    if (to.printer) printReport(text);
    if (to.screen) showReportWindow(deskTop, title, text);
    if (!to.file) return;
    if (fileName.empty()) {
        messageBox(noFileNameMessage, mfInformation | mfOKButton);
        return;
    }
    copyReport(fileWantsCsv(to, fileName) ? csv : text, fileName);
}

void makeReport(TDeskTop* deskTop, std::string_view title, reportDestinations to,
                const std::string& fileName, reportKind kind, reportOptions options,
                const reportSelection& selection) {
    options.csv = fileWantsCsv(to, fileName);
    const reportForms forms = reportText(kind, options, selection);
    if (!forms.nothing.empty()) {
        messageBox(std::string(forms.nothing), mfInformation | mfOKButton);
        return;
    }
    makeReport(deskTop, title, to, fileName, forms.text, forms.csv);
}

void showNoticeWhile(TDeskTop* deskTop, const std::function<void()>& make) {
    const noticeOnDesk notice(deskTop);
    make();
}

uint16_t getFileName(TDeskTop* deskTop, std::string& fileName) {
    fileName.clear();
    TDialog* d = makeFileNameDialog();
    std::array<char, fileNameLength> text{};
    d->setData(text.data());
    uint16_t result = deskTop->execView(d);
    while (result != cmCancel) {
        d->getData(text.data());
        const std::string typed = text.data();
        fileName = cp437ToNative(typed);
        if (fileName.empty()) {
            result = cmOK;
            break;
        }
        if (namesProgramFile(fileName)) {
            showError(programFileMessage(typed));
        } else if (!isDirectory(fileName) && existsButNotRegular(fileName)) {
            showError("The name \"" + typed +
                      "\" is not a regular file.  Use a different file name.");
        } else if (regularFileExists(fileName)) {
            const uint16_t answer =
                messageBox("The file name \"" + typed + "\" already exists.  Replace?",
                           mfWarning | mfYesNoCancel);
            if (answer == cmYes || answer == cmCancel) {
                result = answer;
                break;
            }
        } else if (canCreate(fileName)) {
            result = cmOK;
            break;
        } else {
            showError("Unable to create file.  Illegal file name or disk problem.");
        }
        result = deskTop->execView(d);
    }
    TView::destroy(d);
    return result;
}
