// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh directory for one test's files, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace trelk::test {

// Owns one directory for its whole life; copying is deleted, so only one object ever removes a
// given directory.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    // The name joins two draws from std::random_device, so two tests running at once get different
    // directories; create_directories without an error_code throws when the directory cannot be
    // made.
    path_ = std::filesystem::temp_directory_path() / ("trelk-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    // Owner rights are put back on the top directory first, so a test that took them away does not
    // keep remove_all from emptying it; both calls take an error_code, so the destructor never
    // throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  // With trunc, an existing file is replaced, not appended to; binary keeps every byte, NULs
  // included. When the file cannot be opened, nothing is written and nothing is reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes; "" for a missing file.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // When `in` did not open, no characters are inserted, and str() gives back the empty string that
  // was never written to.
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace trelk::test
