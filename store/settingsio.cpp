// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settingsio.h"

#include <charconv>
#include <optional>

#include "catalogue/catalogue.h"
#include "store/text.h"

namespace trelk {

namespace {

// Some digits, at most one decimal point, an optional sign: its value may be far past any
// integer type, but only whether it is zero matters.
std::optional<bool> numberIsZero(std::string_view text) {
  // A sign is dropped before the scan, so "-0" and "+0.0" read as zero, while a lone "+" leaves no
  // digits and gives nothing.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  bool digits = false;
  bool point = false;
  bool zero = true;
  for (char c : text) {
    // A second point falls to the last branch and makes the text unreadable: "1.2.3" gives
    // nothing.
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      // Any digit other than 0 makes the value nonzero, so "0.05" is not zero while "00.0" is.
      zero = zero && c == '0';
    } else {
      return std::nullopt;
    }
  }
  // An empty text or a lone "." has no digits and gives nothing, which flagFromText turns into its
  // default.
  if (!digits) return std::nullopt;
  return zero;
}

bool readflag(IniMod& ini, std::string_view section, std::string_view key) {
  // With "True" as the read's default and true as def, a missing or unreadable flag comes out
  // true.
  return flagFromText(ini.readini(section, key, "True"), true);
}

}  // namespace

std::int16_t colourFromText(std::string_view text) {
  // from_chars takes a minus sign only.
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  // from_chars would take "+-5" as -5, so it is refused here and gives the default colour.
  if (plus && text.starts_with('-')) return catalogue::kDefaultPegColour;
  std::int16_t colour = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour);
  // Empty text, trailing bytes ("3x" stops at "x") and overflow ("40000" does not fit 16 bits) all
  // give the default colour.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return catalogue::kDefaultPegColour;
  return colour;
}

bool flagFromText(std::string_view text, bool def) {
  if (equalNoCase(text, "True")) return true;
  if (equalNoCase(text, "False")) return false;
  const std::optional<bool> zero = numberIsZero(text);
  // Any number other than zero gives true: "2" is true, "-0" false.
  return zero ? !*zero : def;
}

void readsettings(IniMod& ini, Settings& settings) {
  settings.pegcolor = colourFromText(ini.readini("Pegcolor", "pegcolor", std::to_string(catalogue::kDefaultPegColour)));
  settings.sounds = readflag(ini, "Sounds", "sounds");
  settings.indicators = readflag(ini, "Indicator", "indicator");
  settings.identifiers = readflag(ini, "ID", "ID");
}

void writesettings(IniMod& ini, const Settings& settings) {
  // The batch lives until the function returns, so all four stores below fall within it.
  const IniBatch batch(ini);
  ini.storeini("Pegcolor", "pegcolor", std::to_string(settings.pegcolor));
  ini.storeini("Sounds", "sounds", flagText(settings.sounds));
  ini.storeini("Indicator", "indicator", flagText(settings.indicators));
  ini.storeini("ID", "ID", flagText(settings.identifiers));
}

std::string readplayername(IniMod& ini, Settings& settings) {
  settings.playername = cutToChars(ini.readini("Player", "Name", kProposedName), kMaxNameChars);
  return settings.playername;
}

std::string setplayername(IniMod& ini, Settings& settings, std::string_view boxText, std::string_view proposed) {
  const std::string text = cutToChars(boxText, kMaxNameChars);
  // Only trailing spaces go: "Ann  " becomes "Ann", and a box of spaces alone finds none and takes
  // `proposed`, cut likewise.
  const std::size_t last = text.find_last_not_of(' ');
  std::string name = last == std::string::npos ? cutToChars(proposed, kMaxNameChars) : text.substr(0, last + 1);
  settings.playername = name;
  ini.storeini("Player", "name", name);
  return name;
}

}  // namespace trelk
