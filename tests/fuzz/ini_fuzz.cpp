// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as trelk.ini: reads, the settings, the best times and writes must neither crash
// nor lose a write.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "besttimes/besttimes.h"
#include "store/inimod.h"
#include "store/profile.h"
#include "store/settingsio.h"

namespace {

// In memory where the system has such a place: every run writes and renames files.
struct FuzzDir {
  FuzzDir() {
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    dir = base / ("trelk-fuzz-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
  }
  ~FuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
};

const std::filesystem::path& iniFile() {
  static const FuzzDir fuzzDir;
  static const std::filesystem::path path = fuzzDir.dir / "trelk.ini";
  return path;
}

// The input's first two lines, short, as names the file may well hold.
std::string_view line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view first = text.substr(0, std::min<std::size_t>(end, 24));
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return first;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path& path = iniFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string_view rest = bytes;
  std::string_view section = line(rest);
  if (!section.empty() && section.front() == '[') section.remove_prefix(1);
  if (!section.empty() && section.back() == ']') section.remove_suffix(1);
  std::string_view key = line(rest);
  key = key.substr(0, key.find('='));

  trelk::IniMod ini;
  ini.setinifile(path);
  ini.readini(section, key, "dflt");
  ini.readini(section, key, "");
  trelk::profileRead(path, section, key, "dflt");
  trelk::Settings settings;
  trelk::readsettings(ini, settings);
  trelk::readplayername(ini, settings);
  trelk::readbesttimes(ini);

  // Writes are slow; the input's last byte picks which of them run.
  switch (size == 0 ? 0 : data[size - 1] % 3) {
    case 0:
      trelk::savebesttime(ini, "00:01:00", "Fuzz", "1/1/25");
      break;
    case 1:
      // A write that is taken must read back, from the cache and from the file.
      if (ini.storeini(section, key, "v a l") != 0) {
        check(ini.readini(section, key, "") == "v a l");
        ini.clearcache();
        check(ini.readini(section, key, "") == "v a l");
      }
      break;
    default:
      check(ini.storeini("Player", "name", " Fuzz ") == 1);
      ini.clearcache();
      check(ini.readini("Player", "Name", "") == "Fuzz");
      break;
  }
  return 0;
}
