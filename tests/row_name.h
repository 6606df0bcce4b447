// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of TEST_P rows, each of which runs alone under the name it gives.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace trelk::test {

// The name a row runs under: its `name`.
template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

}  // namespace trelk::test
