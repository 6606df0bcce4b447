// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/inimod.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "store/profile.h"
#include "store/text.h"

namespace trelk {

namespace {

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Both names, eight bytes at a time.
std::uint64_t hashOf(const CacheName& section, const CacheName& key) {
  static_assert(kCacheNameLength % 8 == 0);
  std::uint64_t hash = 0;
  for (const CacheName* name : {&section, &key}) {
    for (std::size_t i = 0; i < kCacheNameLength; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, name->data() + i, 8);
      hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
      hash ^= hash >> 29;
    }
  }
  return hash;
}

}  // namespace

CacheName cacheName(std::string_view name) {
  // Names match in the cache as in the file, or a write under " Player" would leave a read
  // of "Player" with the value from before it.
  const std::string text = profileText(name);
  CacheName out;
  out.fill(' ');
  const std::size_t length = std::min(text.size(), out.size());
  for (std::size_t i = 0; i < length; ++i) {
    out[i] = asciiUpper(text[i]);
  }
  return out;
}

IniMod::IniMod() = default;
IniMod::~IniMod() = default;

void IniMod::setinifile(std::filesystem::path path) {
  if (isBlank(path.native())) path.clear();
  inipath_ = std::move(path);
}

std::string IniMod::readini(std::string_view section, std::string_view key, std::string_view def) {
  if (inipath_.empty()) return stripnul(trimSpaces(def));
  std::string value = cachelookup(section, key);
  if (value.empty()) value = fileread(section, key, def);
  return stripnul(value);
}

std::int16_t IniMod::storeini(std::string_view section, std::string_view key, std::string_view value) {
  if (inipath_.empty()) return 0;
  if (isBlank(section) || isBlank(key) || isBlank(value)) return 0;
  if (batchDepth_ > 0) {
    if (!edit_) {
      edit_ = std::make_unique<ProfileEdit>(inipath_);
      cacheBefore_ = inicache_;
      hashesBefore_ = hashes_;
      stampedBefore_ = stamped_;
      stampBefore_ = stamp_;
    }
    if (edit_->write(section, key, value) == 0) {
      noteProblem(*edit_);
      return 0;
    }
  } else {
    forgetIfChanged();
    ProfileEdit edit(inipath_);
    if (edit.write(section, key, value) == 0 || !edit.commit()) {
      noteProblem(edit);
      return 0;
    }
    noteWritten(edit);
  }

  // Without this a read after the write would still give what was cached before it.
  IniEntry entry{cacheName(section), cacheName(key), profileText(value)};
  const std::size_t i = find(entry.section, entry.key);
  if (i < inicache_.size())
    inicache_[i].value = std::move(entry.value);
  else
    append(std::move(entry));
  return 1;
}

void IniMod::clearcache() {
  inicache_.clear();
  hashes_.clear();
  stamped_ = false;
  stamp_.reset();
}

void IniMod::forgetIfChanged() {
  if (stamped_ && fileStamp(inipath_) != stamp_) clearcache();
}

void IniMod::noteProblem(const ProfileEdit& edit) {
  const std::string why = edit.problem();
  if (!why.empty()) problem_ = inipath_.string() + ": " + why;
}

void IniMod::noteWritten(const ProfileEdit& edit) {
  // Values cached before the writes are stale when the writes were made on a newer file.
  if (edit.reread() || (stamped_ && edit.readStamp() != stamp_)) clearcache();
  if (!edit.written()) return;  // nothing was put in place
  stamped_ = true;
  stamp_ = edit.written();
}

std::string IniMod::takeProblem() { return std::exchange(problem_, {}); }

void IniMod::beginbatch() {
  // The batch's reads decide what it writes: they must see the file as it is.
  if (batchDepth_++ == 0 && !inipath_.empty()) forgetIfChanged();
}

void IniMod::beginreadbatch() {
  beginbatch();
  if (batchDepth_ != 1 || inipath_.empty()) return;
  // One version of the file for every read and write of the batch, taken now.
  edit_ = std::make_unique<ProfileEdit>(inipath_, ProfileEdit::OnChange::Fail);
  cacheBefore_ = inicache_;
  hashesBefore_ = hashes_;
  stampedBefore_ = stamped_;
  stampBefore_ = stamp_;
  if (edit_->ok() && (!stamped_ || edit_->readStamp() != stamp_)) clearcache();
}

bool IniMod::endbatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return true;
  outdated_ = false;
  if (!edit_) return true;
  if (beforeReplace_) beforeReplace_();
  const bool replaced = edit_->commit();
  outdated_ = !replaced && edit_->changedSinceRead();
  if (replaced) {
    noteWritten(*edit_);
  } else {
    // The cache would hold values the file never got.
    noteProblem(*edit_);
    inicache_ = std::move(cacheBefore_);
    hashes_ = std::move(hashesBefore_);
    stamped_ = stampedBefore_;
    stamp_ = stampBefore_;
  }
  edit_.reset();
  cacheBefore_.clear();
  hashesBefore_.clear();
  return replaced;
}

std::string IniMod::cachelookup(std::string_view section, std::string_view key) const {
  if (inicache_.empty()) return {};
  const std::size_t i = find(cacheName(section), cacheName(key));
  return i < inicache_.size() ? std::string(trimSpaces(inicache_[i].value)) : std::string();
}

std::size_t IniMod::find(const CacheName& section, const CacheName& key) const {
  const std::uint64_t hash = hashOf(section, key);
  for (std::size_t i = 0; i < inicache_.size(); ++i)
    if (hashes_[i] == hash && inicache_[i].section == section && inicache_[i].key == key) return i;
  return inicache_.size();
}

void IniMod::append(IniEntry entry) {
  hashes_.push_back(hashOf(entry.section, entry.key));
  inicache_.push_back(std::move(entry));
}

std::string IniMod::fileread(std::string_view section, std::string_view key, std::string_view def) {
  const bool fromEdit = edit_ && edit_->ok();
  if (!fromEdit && !stamped_) {
    // Stamped before the read, so a change during it shows later rather than hiding.
    stamp_ = fileStamp(inipath_);
    stamped_ = true;
  }
  const std::string read = fromEdit ? edit_->read(section, key, def) : profileRead(inipath_, section, key, def);
  std::string value(trimSpaces(stripnul(read)));
  append({cacheName(section), cacheName(key), value});
  return value;
}

std::string IniMod::stripnul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

}  // namespace trelk
