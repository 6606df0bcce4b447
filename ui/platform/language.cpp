// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

namespace trelk {

namespace {

// The translators this file installed carry these names, so a later call can take them out
// again, and loadedLanguage can tell the game's catalogue from Qt's.
const char* const kQts = "trelkQtTranslator";
const char* const kGames = "trelkCatalogue";
const QString kCatalogues = QStringLiteral(":/i18n");

// "de-DE" tries "de_DE", then "de".
QStringList candidates(const QString& language) {
  QString full = language;
  full.replace(QLatin1Char('-'), QLatin1Char('_'));
  // "de_DE.UTF-8" and "de_DE@euro" as a variable may hold them.
  full = full.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  const QString base = full.section(QLatin1Char('_'), 0, 0).toLower();
  QStringList names{full};
  if (base != full) names << base;
  // Last, a region's catalogue of the same language ("pt" finds trelk_pt_BR.qm).
  const bool code = base.size() >= 2 && base.size() <= 3 &&
                    std::all_of(base.begin(), base.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
  if (!code) return names;
  for (const QString& file : QDir(kCatalogues).entryList({QStringLiteral("trelk_") + base + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name)) {
    const QString name = file.mid(6).chopped(3);
    if (!names.contains(name)) names << name;
  }
  return names;
}

void install(const QString& file, const QString& dir, const char* role) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(role);
  if (translator->load(file, dir)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// The name of the first catalogue of `languages` ("pt_BR"), or "" for English.
QString catalogueName(const QStringList& languages) {
  for (const QString& language : languages) {
    for (const QString& name : candidates(language)) {
      if (name.isEmpty()) continue;
      if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_"))) return {};
      if (QFileInfo::exists(kCatalogues + QStringLiteral("/trelk_") + name + QStringLiteral(".qm"))) return name;
    }
  }
  return {};
}

}  // namespace

QString useLanguage(const QStringList& languages) {
  for (const char* role : {kQts, kGames}) {
    for (QTranslator* old : QCoreApplication::instance()->findChildren<QTranslator*>(role, Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(old);
      delete old;
    }
  }
  const QString name = catalogueName(languages);
  if (name.isEmpty()) return {};
  install(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath), kQts);
  install(QStringLiteral("trelk_") + name, kCatalogues, kGames);
  return loadedLanguage();
}

std::unique_ptr<QTranslator> catalogueFor(const QStringList& languages) {
  const QString name = catalogueName(languages);
  auto words = std::make_unique<QTranslator>();
  if (name.isEmpty() || !words->load(QStringLiteral("trelk_") + name, kCatalogues)) return nullptr;
  return words;
}

QString loadedLanguage() {
  for (QTranslator* ours : QCoreApplication::instance()->findChildren<QTranslator*>(kGames, Qt::FindDirectChildrenOnly)) {
    // The catalogue's own word for its language; its file name's, should it have none.
    if (!ours->language().isEmpty()) return ours->language();
    return QFileInfo(ours->filePath()).completeBaseName().mid(6);
  }
  return {};
}

}  // namespace trelk
