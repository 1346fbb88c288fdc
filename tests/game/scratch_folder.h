#pragma once
// A fresh folder under the system's temporary folder for one test. Its name carries the process id and the
// test's name, so the same test run by two builds at once (two checkouts on one machine, or a rerun while
// the first is still going) never reads the other's files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tycorra::testing {

inline std::filesystem::path ScratchFolder(const std::string& stem) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  ("tycorra-" + stem + "-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace tycorra::testing
