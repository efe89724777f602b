/*
 * Gives a data test its own temporary directory as the current directory and collects the messages
 * that the program shows. The current directory, the planned faults and the notify handler belong
 * to the whole process, so SetUp sets them and TearDown puts them back; otherwise one test would
 * leak into the next. The helpers write and list files there or bring in fixtures.
 */
#include "data_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "data/file_faults.h"

void dataTest::SetUp() {
    previousDir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "courtbook-data-XXXXXX");
    // mkdtemp replaces the X's inside the string itself, so `pattern` holds the real directory
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::filesystem::current_path(dir);
    messages.clear();
    clearFaults();
    setNotifyHandler(
        [this](notifyKind kind, const std::string& text) { messages.emplace_back(kind, text); });
}

void dataTest::TearDown() {
    // The handler holds a pointer to this test object, so it must be gone before the object is.
    setNotifyHandler(nullptr);
    clearFaults();
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir);
}

void dataTest::writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> dataTest::filesIn(const std::filesystem::path& where) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(where)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::filesystem::path fixtureRoot() {
    return std::filesystem::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/data";
}

}  // namespace

std::string dataTest::bytesOfFixture(const std::filesystem::path& relative) {
    return fileBytes(fixtureRoot() / relative);
}

void dataTest::copyFixture(const std::string& name) const {
    std::filesystem::path source = fixtureRoot() / name;
    std::filesystem::copy(source, dir, std::filesystem::copy_options::recursive);
}
