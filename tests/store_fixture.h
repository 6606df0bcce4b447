// A settings store on a file in a fresh directory, for the store's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "store/inimod.h"
#include "tests/temp_dir.h"

namespace trelk::test {

// A settings store on "trelk.ini" in a fresh directory, with no file yet.
class IniFileTest : public testing::Test {
 protected:
  IniFileTest() { ini.setinifile(path); }

  TempDir dir;
  std::filesystem::path path = dir / "trelk.ini";
  IniMod ini;
};

}  // namespace trelk::test
