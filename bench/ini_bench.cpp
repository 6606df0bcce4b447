// SPDX-License-Identifier: GPL-3.0-or-later
// Times the settings store's reads and writes on a small and on a 10 MB settings file.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "store/inimod.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs `op` `count` times and prints the mean in ns per call.
void measure(const char* name, int count, const std::function<void(int)>& op) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) op(i);
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
  std::printf("%-40s %14.0f ns/op  (%d ops)\n", name, static_cast<double>(ns) / count, count);
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// 100 keys in 10 sections, as a well-kept settings file has them.
std::string smallFile() {
  std::string file;
  for (int s = 0; s < 10; ++s) {
    file += "[Section" + std::to_string(s) + "]\n";
    for (int k = 0; k < 10; ++k) file += "key" + std::to_string(k) + "=value " + std::to_string(s * 10 + k) + "\n";
  }
  return file;
}

// 10 MB of random bytes with a line break now and then, and the small file's sections at the end.
std::string garbageFile() {
  std::mt19937 random(1);
  std::string file(10 * 1024 * 1024, '\0');
  for (char& c : file) c = static_cast<char>(random() % 64 == 0 ? '\n' : random() % 256);
  return file + "\n" + smallFile();
}

void run(const char* label, const fs::path& path, int coldCount, int writeCount) {
  std::printf("%s (%ju bytes)\n", label, static_cast<std::uintmax_t>(fs::file_size(path)));
  trelk::IniMod ini;
  ini.setinifile(path);
  measure("  readini, cold cache (file read)", coldCount, [&](int i) {
    ini.clearcache();
    ini.readini("Section" + std::to_string(i % 10), "key" + std::to_string(i % 10), "");
  });
  ini.clearcache();
  for (int i = 0; i < 100; ++i) ini.readini("Section" + std::to_string(i / 10), "key" + std::to_string(i % 10), "");
  const std::string section = "section9";
  const std::string key = "KEY9";
  measure("  readini, warm cache (100 entries, last)", 1000000, [&](int) { ini.readini(section, key, ""); });
  measure("  readini, warm cache (first entry)", 1000000, [&](int) { ini.readini("Section0", "key0", ""); });
  measure("  storeini (replace a value)", writeCount, [&](int i) {
    ini.storeini("Section5", "key5", "written " + std::to_string(i));
  });
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("trelk-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  writeFile(dir / "small.ini", smallFile());
  writeFile(dir / "garbage.ini", garbageFile());
  run("100-entry file", dir / "small.ini", 10000, 1000);
  run("10 MB garbage file", dir / "garbage.ini", 20, 10);
  fs::remove_all(dir);
}
