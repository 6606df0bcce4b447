// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trelk {

namespace {

// The translators this file installed carry this name, so a later call can take them out again.
const char* const kOurs = "trelkTranslator";

// "de-DE" tries "de_DE", then "de".
QStringList candidates(const QString& language) {
  QString full = language;
  full.replace(QLatin1Char('-'), QLatin1Char('_'));
  // "de_DE.UTF-8" and "de_DE@euro" as a variable may hold them.
  full = full.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  const QString base = full.section(QLatin1Char('_'), 0, 0).toLower();
  QStringList names{full};
  if (base != full) names << base;
  return names;
}

void install(const QString& file, const QString& dir) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(kOurs);
  if (translator->load(file, dir)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

QString useLanguage(const QStringList& languages) {
  for (QTranslator* old : QCoreApplication::instance()->findChildren<QTranslator*>(kOurs, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  for (const QString& language : languages) {
    for (const QString& name : candidates(language)) {
      if (name.isEmpty()) continue;
      if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_"))) return {};
      QTranslator probe;
      if (!probe.load(QStringLiteral("trelk_") + name, QStringLiteral(":/i18n"))) continue;
      install(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      install(QStringLiteral("trelk_") + name, QStringLiteral(":/i18n"));
      return probe.language().isEmpty() ? name : probe.language();
    }
  }
  return {};
}

}  // namespace trelk
