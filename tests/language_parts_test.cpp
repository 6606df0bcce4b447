// SPDX-License-Identifier: GPL-3.0-or-later
// Every language of the build's list has all its parts: a language added to the list, or a part
// left out of a new one, would otherwise ship half a translation, silently English elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/languages.h"

namespace trelk::test {
namespace {

const std::filesystem::path kSource = TRELK_SOURCE_DIR;

// The whole file, or "" when there is none.
std::string readSource(const std::filesystem::path& relative) {
  std::ifstream in(kSource / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class LanguageParts : public testing::TestWithParam<std::string> {};

TEST_P(LanguageParts, HasACatalogue) {
  const std::string ts = readSource("translations/trelk_" + GetParam() + ".ts");
  ASSERT_FALSE(ts.empty()) << "translations/trelk_" << GetParam() << ".ts";
  EXPECT_NE(ts.find("language=\"" + GetParam() + "\""), std::string::npos) << "its <TS> names another language";
  EXPECT_NE(ts.find("<translation>"), std::string::npos) << "translates nothing";
}

TEST_P(LanguageParts, HasAHelp) {
  const std::string rtf = readSource("assets/help_" + GetParam() + ".rtf");
  ASSERT_FALSE(rtf.empty()) << "assets/help_" << GetParam() << ".rtf";
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << "not rich text";
}

// Rows of kind, English, translation, note: at least one of each kind the glossary's header
// speaks of.
TEST_P(LanguageParts, HasAGlossary) {
  const std::string tsv = readSource("translations/glossary_" + GetParam() + ".tsv");
  ASSERT_FALSE(tsv.empty()) << "translations/glossary_" << GetParam() << ".tsv";
  for (const char* kind : {"piece", "control", "switch", "menu", "action", "window"})
    EXPECT_NE(tsv.find(std::string("\n") + kind + "\t"), std::string::npos) << "no row of kind " << kind;
}

TEST_P(LanguageParts, HasItsLinesInTheMenuEntry) {
  const std::string desktop = readSource(std::string("dist/") + TRELK_CMAKE_PROGRAM_ID + ".desktop");
  ASSERT_FALSE(desktop.empty());
  for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
    EXPECT_NE(desktop.find(std::string("\n") + key + "[" + GetParam() + "]="), std::string::npos)
        << "no " << key << "[" << GetParam() << "]= line";
}

// Each element the metainfo has in English it has in the language too (xml:lang "pt-BR").
TEST_P(LanguageParts, HasItsElementsInTheMetainfo) {
  const std::string xml = readSource(std::string("dist/") + TRELK_CMAKE_PROGRAM_ID + ".metainfo.xml");
  ASSERT_FALSE(xml.empty());
  std::string lang = GetParam();
  std::replace(lang.begin(), lang.end(), '_', '-');
  for (const char* element : {"name", "summary", "p", "li"}) {
    const std::size_t english = count(xml, std::string("<") + element + ">");
    EXPECT_GT(english, 0u) << element;
    EXPECT_EQ(count(xml, std::string("<") + element + " xml:lang=\"" + lang + "\">"), english)
        << "the English has " << english << " <" << element << ">, the language another count";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageParts, testing::ValuesIn(gameLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The list itself: a language twice would make two rows of every table.
TEST(LanguageList, NamesEachLanguageOnceAndNotEnglish) {
  const std::vector<std::string>& codes = gameLanguages();
  ASSERT_FALSE(codes.empty());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_NE(codes[i], "en");
    for (std::size_t j = i + 1; j < codes.size(); ++j) EXPECT_NE(codes[i], codes[j]);
  }
}

}  // namespace
}  // namespace trelk::test
