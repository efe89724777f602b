// Shared fixture of the data tests: a fresh working directory and a recorder of messages.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/notify.h"
#include "support/text.h"

using message = std::pair<notifyKind, std::string>;

// Runs each test in a fresh temporary directory that becomes the current directory, and
// records every message shown.
class dataTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void writeBytes(const std::filesystem::path& path, const std::string& bytes);
    // The names of the files in `dir`, sorted.
    static std::vector<std::string> filesIn(const std::filesystem::path& dir);
    // The bytes of a file under tests/fixtures/data.
    static std::string bytesOfFixture(const std::filesystem::path& relative);
    // Copies a fixture directory of tests/fixtures/data into the working directory.
    void copyFixture(const std::string& name) const;

    std::filesystem::path dir;
    std::vector<message> messages;

  private:
    std::filesystem::path previousDir_;
};
