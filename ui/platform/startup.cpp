// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace trelk {

QStringList pluginPaths(const QString& qtPlugins, const QByteArray& pluginPathVariable) {
  QStringList paths;
  const auto add = [&paths](const QString& path) {
    // Paths are compared after QDir::cleanPath, so "/a/b/" and "/a//b" count once. An empty entry,
    // which is what an unset variable or "x::y" gives, is not absolute and is dropped.
    if (QDir::isAbsolutePath(path) && !paths.contains(QDir::cleanPath(path))) paths << QDir::cleanPath(path);
  };
  add(qtPlugins);
  for (const QByteArray& folder : pluginPathVariable.split(':')) add(QFile::decodeName(folder));
  return paths;
}

void restrictPluginPaths() {
  // Qt's own folder comes first, so it is searched before any folder from the environment.
  QCoreApplication::setLibraryPaths(
      pluginPaths(QLibraryInfo::path(QLibraryInfo::PluginsPath), qgetenv("QT_PLUGIN_PATH")));
}

}  // namespace trelk
