// SPDX-License-Identifier: GPL-3.0-or-later
// What the program settles before Qt starts: where Qt may load its plugins from.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace trelk {

// Qt's own plugin folder (`qtPlugins`), then each absolute folder of `pluginPathVariable`
// (QT_PLUGIN_PATH, folders joined by ':'), once each. A relative folder would be read against
// the current directory, where code planted by another user would run as the player.
QStringList pluginPaths(const QString& qtPlugins, const QByteArray& pluginPathVariable);

// Gives Qt pluginPaths() of this Qt and environment, before the QApplication is made. Qt adds
// the program's folder to them as it starts: the folder it can name, else the current one.
void restrictPluginPaths();

}  // namespace trelk
