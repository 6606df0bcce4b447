// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words in the player's language: English is the source and the fallback.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace trelk {

// Installs, in the running QCoreApplication, the game's catalogue for the first of `languages`
// (most wanted first, as QLocale::uiLanguages gives them: "de-DE", "fr", "es_ES") that has one,
// and Qt's own catalogue of that language (the standard buttons' words) where it is installed.
// An English entry before any language with a catalogue keeps English. A language whose only
// catalogue is a region's serves its other regions: "pt-PT" and "pt" get "pt_BR", as a reader of
// one Portuguese reads the other with ease, and English would be a foreign language to them.
// Replaces what an earlier call installed. Returns the language whose catalogue it loaded ("de",
// "pt_BR"), or "" for English.
QString useLanguage(const QStringList& languages);

// The game's catalogue that useLanguage would install for `languages`, loaded but installed
// nowhere, so that it serves before any QCoreApplication exists (the command line's --help);
// null for English.
std::unique_ptr<QTranslator> catalogueFor(const QStringList& languages);

// The language of the game's catalogue installed now, as useLanguage returned it; "" for English.
QString loadedLanguage();

}  // namespace trelk
