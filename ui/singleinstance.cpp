// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>

#include "store/replacefile.h"
#include "ui/about.h"
#include "ui/app.h"
#include "ui/busted.h"
#include "ui/help.h"
#include "ui/hiscore.h"
#include "ui/main.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/nameme.h"
#include "ui/options.h"
#include "ui/title.h"

namespace trelk {

namespace {

// Each request and reply is one newline-ended line, so each side waits for canReadLine before it
// compares a whole line.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

// Links followed and "..", "." and doubled slashes gone, so that every way to the file agrees.
QString canonical(const QString& path) {
  // weakly_canonical resolves the leading parts that exist and appends the rest. A settings file
  // that is not made yet still gets one stable path.
  std::error_code ignored;
  const std::filesystem::path target = followLinks(std::filesystem::path(path.toStdString()));
  return QString::fromStdString(std::filesystem::weakly_canonical(target, ignored).string());
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), settingsFile_(canonical(settingsFile)) {
  // The user is in the name: another user's copy could not be reached through their socket.
  const QByteArray key = settingsFile_.toUtf8() + '\0' + QByteArray::number(::getuid());
  name_ = QStringLiteral("trelk-") +
          QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
  // Only this user may connect to the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
  server_.close();
  // Closing the descriptor drops the flock, so a copy that is waiting can take over.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::lock(const QString& path) {
  // The file is opened once and kept even when flock fails, so claim's retries only repeat the
  // flock. A descriptor of -1 afterwards means the file could not be made at all.
  if (lockFd_ < 0) {
    // O_NOFOLLOW refuses a symlink at the lock path, and O_NONBLOCK stops the open from hanging on
    // a FIFO.
    lockFd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (lockFd_ < 0) return false;
  }
  return ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::Claim SingleInstance::claim(std::function<void()> raise, int waitMs) {
  const QFileInfo settings(settingsFile_);
  QDir().mkpath(settings.absolutePath());
  QString lockPath = settings.absolutePath() + QStringLiteral("/.") + settings.fileName() + QStringLiteral(".lock");
  bool held = lock(lockPath);
  // A held of false with no descriptor means the file could not be opened, not that another copy
  // holds it.
  if (!held && lockFd_ < 0) {
    // Nowhere to write beside the settings: every copy then meets in the runtime folder.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    lockPath = runtime + QLatin1Char('/') + name_ + QStringLiteral(".lock");
    held = lock(lockPath);
    if (!held && lockFd_ < 0) return Claim::First;
  }

  // One round can take 0.5 s to connect and 1 s per silent wait for a reply, so NoAnswer may come
  // some time after waitMs.
  const QDeadlineTimer deadline(waitMs);
  while (!held) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(500)) {
      socket.write(kRaise);
      socket.flush();
      while (!socket.canReadLine() && socket.waitForReadyRead(1000)) {
      }
      // A wrong reply or none leads to another round, not to an end.
      if (socket.canReadLine() && socket.readLine() == kRaised) return Claim::Raised;
    }
    if (deadline.hasExpired()) {
      message_ = QStringLiteral("trelk: another copy of the game holds %1 but does not answer; not starting a second one")
                     .arg(lockPath);
      return Claim::NoAnswer;
    }
    QThread::msleep(100);
    held = lock(lockPath);  // the other copy may have ended meanwhile
  }

  // The callback is set only once the lock is won, so answer never calls it early.
  raise_ = std::move(raise);
  // Holding the lock, no live copy owns the name: a socket file left by a killed one goes.
  QLocalServer::removeServer(name_);
  server_.listen(name_);
  return Claim::First;
}

void SingleInstance::answer() {
  // nextPendingConnection returns null once the queue is drained, so one signal can serve several
  // waiting connections.
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      // The reply "raised" goes out whatever the line said, so the asking copy gets Raised and
      // ends.
      if (socket->readLine() == kRaise && raise_) raise_();
      socket->write(kRaised);
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

void raiseCurrentWindow(const App& app) {
  // A modal box or dialog is the window the player must deal with, so it comes before the others.
  QWidget* top = QApplication::activeModalWidget();
  if (!top) {
    // The order in which the flow lays them over each other.
    const std::initializer_list<QWidget*> windows{app.nameme(), app.message(), app.busted(), app.help(), app.about(),
                                                  app.hiscore(), app.options(), app.menu(), app.board(), app.title()};
    for (QWidget* window : windows)
      if (window && window->isVisible()) {
        top = window;
        break;
      }
  }
  if (!top) return;
  // Only the minimised bit is cleared, so a maximised or full-screen window keeps its state.
  top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
  top->raise();
  top->activateWindow();
}

}  // namespace trelk
