// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin that another user plants in a shared folder, where the game must never look for
// plugins: any process that loads it leaves "planted-plugin-ran" in its current directory.
#include <fcntl.h>
#include <unistd.h>

#include <QObject>

namespace {

__attribute__((constructor)) void ran() {
  const int fd = ::open("planted-plugin-ran", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
}

}  // namespace

// Offers itself for every theme and platform name a desktop may ask for.
class PlantedPlugin : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "planted_plugin.json")
};

#include "planted_plugin.moc"
