// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "store/replacefile.h"

namespace trelk {

namespace {

namespace fs = std::filesystem;

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// Only "raised\n" counts, so nothing longer is read.
constexpr qint64 kMaxAnswer = sizeof kRaised - 1;
constexpr int kNameHexDigits = 16;

// Links followed and "..", "." and doubled slashes gone, so that every way to the file agrees.
// A link loop leads nowhere: the link itself, in its folder's canonical path, names it then.
QString canonical(const QString& path) {
  const fs::path given(path.toStdString());
  std::error_code error;
  fs::path key = fs::weakly_canonical(followLinks(given), error);
  if (error || key.empty()) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(given, ignored).lexically_normal();
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    key = error || folder.empty() ? absolute : folder / absolute.filename();
  }
  return QString::fromStdString(key.string());
}

bool peerIsThisUser(qintptr fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// "trelk-" and 16 hex digits: the name of a socket of ours.
bool isSocketName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^trelk-[0-9a-f]{%1}$").arg(kNameHexDigits));
  return pattern.match(name).hasMatch();
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFile, const QString& privateDir, QObject* parent)
    : QObject(parent), settingsFile_(canonical(settingsFile)), dir_(privateDir) {
  // The user is in the name too: a folder under a shared home must not join two users' copies.
  const QByteArray key = settingsFile_.toUtf8() + '\0' + QByteArray::number(::geteuid());
  const QString name =
      QStringLiteral("trelk-") +
      QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(kNameHexDigits));
  if (!dir_.isEmpty()) {
    socketPath_ = QDir(dir_).filePath(name);
    lockPath_ = socketPath_ + QStringLiteral(".lock");
  }
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::SingleInstance(const PlayerProfile& profile, const QString& privateDir, QObject* parent)
    : SingleInstance(QFile::decodeName(profile.settingsFile().c_str()), privateDir, parent) {}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::lock() {
  if (lockFd_ < 0) {
    lockFd_ = ::open(QFile::encodeName(lockPath_).constData(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (lockFd_ < 0) return false;
    // Only a lock nobody else may open keeps others from holding it.
    struct stat info {};
    if (::fstat(lockFd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        ((info.st_mode & 077) != 0 && ::fchmod(lockFd_, 0600) != 0)) {
      ::close(lockFd_);
      lockFd_ = -1;
      return false;
    }
  }
  return ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::Claim SingleInstance::claim(std::function<void()> raise, int waitMs) {
  if (dir_.isEmpty()) return Claim::First;
  bool held = lock();
  if (!held && lockFd_ < 0) return Claim::First;

  const QDeadlineTimer deadline(waitMs);
  while (!held) {
    if (ask(deadline) == Claim::Raised) return Claim::Raised;
    if (deadline.hasExpired()) {
      message_ = QStringLiteral("trelk: another copy of the game holds %1 but does not answer; not starting a second one")
                     .arg(lockPath_);
      return Claim::NoAnswer;
    }
    QThread::msleep(100);
    held = lock();  // the other copy may have ended meanwhile
  }

  raise_ = std::move(raise);
  sweepStaleSockets();
  // Holding the lock, no live copy owns the name: a socket file left by a killed one goes.
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return Claim::First;
}

SingleInstance::Claim SingleInstance::ask(const QDeadlineTimer& deadline) {
  // Each try gets a moment even when the deadline is near, and never more than a second.
  const int budget = static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 100, 1000));
  const QDeadlineTimer answerBy(budget);
  QLocalSocket socket;
  socket.setReadBufferSize(kMaxAnswer);
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(budget) || !peerIsThisUser(socket.socketDescriptor())) return Claim::NoAnswer;
  socket.write(kRaise);
  socket.flush();
  QByteArray reply;
  while (!reply.contains('\n') && reply.size() < kMaxAnswer) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(static_cast<int>(answerBy.remainingTime()))) break;
    reply += socket.read(kMaxAnswer - reply.size());
  }
  return reply == kRaised ? Claim::Raised : Claim::NoAnswer;
}

void SingleInstance::sweepStaleSockets() const {
  const QDir dir(dir_);
  for (const QString& name : dir.entryList(QDir::System | QDir::Hidden)) {
    if (!isSocketName(name) || dir.filePath(name) == socketPath_) continue;
    const QByteArray socketFile = QFile::encodeName(dir.filePath(name));
    struct stat info {};
    if (::lstat(socketFile.constData(), &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    // A live copy holds its lock; a socket whose lock is free, or gone, is a dead copy's.
    const int fd = ::open((socketFile + ".lock").constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 ? errno == ENOENT : ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(socketFile.constData());
    if (fd >= 0) ::close(fd);
  }
}

void SingleInstance::answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setReadBufferSize(sizeof kRaise - 1);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine() && socket->bytesAvailable() < qint64(sizeof kRaise - 1)) return;
      if (socket->readLine(sizeof kRaise) == kRaise && raise_) raise_();
      socket->write(kRaised);
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

RuntimeRoots systemRuntimeRoots() {
  RuntimeRoots roots;
  roots.runtimeDir = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString();
  roots.cacheDir = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).toStdString();
  roots.tempDir = QFile::encodeName(QDir::tempPath()).toStdString();
  return roots;
}

}  // namespace trelk
