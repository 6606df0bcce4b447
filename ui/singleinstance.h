// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: two copies would each file best times through their
// own cache and lose the other's. A second copy brings the first one's window to the front and
// ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace trelk {

class App;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    First,     // this copy runs; it answers later copies until it ends
    Raised,    // another copy runs and has brought its window to the front
    NoAnswer,  // another copy holds the lock but did not answer; message() says so
  };

  // `settingsFile`: the path of trelk.ini, which need not exist yet.
  explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock, a file beside the settings (made with its folder when missing; in the
  // runtime folder when that cannot be). Holding it, listens for later copies and calls
  // `raise` for each. Without it, asks the copy that holds it to raise its window, trying for
  // about `waitMs` since that copy may be starting at this moment. A copy that can make no lock
  // at all runs unguarded (First).
  Claim claim(std::function<void()> raise, int waitMs = 5000);

  QString message() const { return message_; }
  // The local server's name: short, safe, and the same for every path that leads to one file.
  QString serverName() const { return name_; }

 private:
  bool lock(const QString& path);
  void answer();

  QString settingsFile_;
  QString name_;
  int lockFd_ = -1;
  QLocalServer server_;
  std::function<void()> raise_;
  QString message_;
};

// Brings the window the player sees on top to the front, out of the taskbar if minimised: the
// message box or dialog that is up, else the one of the ten windows that lies over the others.
void raiseCurrentWindow(const App& app);

}  // namespace trelk
