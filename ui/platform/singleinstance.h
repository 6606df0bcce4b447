// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: two copies would each file best times through their
// own cache and lose the other's. A second copy brings the first one's window to the front and
// ends.
#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

#include "store/places.h"
#include "store/playerprofile.h"

namespace trelk {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    First,     // this copy runs; it answers later copies until it ends
    Raised,    // another copy runs and has brought its window to the front
    NoAnswer,  // another copy holds the lock but did not answer; message() says so
  };

  // `settingsFile`: the path of trelk.ini, which need not exist yet. `privateDir`: a folder only
  // this user may enter (privateRuntimeDir), where the lock and the socket live; "" for none.
  SingleInstance(const QString& settingsFile, const QString& privateDir, QObject* parent = nullptr);
  // The lock of the profile's settings file (PlayerProfile::settingsFile), the one the game
  // then reads and writes.
  SingleInstance(const PlayerProfile& profile, const QString& privateDir, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock, a 0600 file in the private folder named for the settings file. Holding it,
  // removes the sockets that killed copies left there, listens for later copies and calls
  // `raise` for each. Without it, asks the copy that holds it to raise its window, trying for
  // about `waitMs` since that copy may be starting at this moment; only an answer of a bounded
  // length, in time, from a peer of this user's counts. A copy with no private folder, or that
  // can make no lock in it, runs unguarded (First).
  Claim claim(std::function<void()> raise, int waitMs = 5000);

  QString message() const { return message_; }
  // The settings file the lock is for, with links followed and "..", "." gone.
  QString settingsFile() const { return settingsFile_; }
  // The local server's full path: the private folder and a short name, the same for every path
  // that leads to one settings file (a link loop included); "" without a private folder.
  QString serverName() const { return socketPath_; }
  QString lockPath() const { return lockPath_; }

 private:
  bool lock();
  void sweepStaleSockets() const;
  Claim ask(const QDeadlineTimer& deadline);
  void answer();

  QString settingsFile_;
  QString dir_;
  QString socketPath_;
  QString lockPath_;
  int lockFd_ = -1;
  QLocalServer server_;
  std::function<void()> raise_;
  QString message_;
};

// Where the lock and the socket of this user's copies may go: $XDG_RUNTIME_DIR, the game's cache
// folder ($XDG_CACHE_HOME/TAMBLO/trelk) and the temp folder. Reads the environment.
RuntimeRoots systemRuntimeRoots();

}  // namespace trelk
