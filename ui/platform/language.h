// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words in the player's language: English is the source and the fallback.
#pragma once

#include <QString>
#include <QStringList>

namespace trelk {

// Installs, in the running QCoreApplication, the game's catalogue for the first of `languages`
// (most wanted first, as QLocale::uiLanguages gives them: "de-DE", "fr", "es_ES") that has one,
// and Qt's own catalogue of that language (the standard buttons' words) where it is installed.
// An English entry before any language with a catalogue keeps English. Replaces what an earlier
// call installed. Returns the language whose catalogue it loaded ("de"), or "" for English.
QString useLanguage(const QStringList& languages);

}  // namespace trelk
