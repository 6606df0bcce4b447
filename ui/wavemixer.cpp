#include "ui/wavemixer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>

namespace trelk {

namespace {

class SoundEffectMixer : public WaveMixer {
 public:
  explicit SoundEffectMixer(const QAudioDevice& device) {
    for (auto& effect : effects_) effect.setAudioDevice(device);
  }

  void load(int slot, const QString& path) override {
    if (slot < 0 || slot >= kSoundSlots) return;
    const QFileInfo file(path);
    // An unreadable file would only make the effect complain on every cue.
    if (!file.isFile() || !file.isReadable()) return;
    effects_[static_cast<std::size_t>(slot)].setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  }

  void play(int slot) override {
    if (slot < 0 || slot >= kSoundSlots) return;
    QSoundEffect& effect = effects_[static_cast<std::size_t>(slot)];
    if (effect.status() == QSoundEffect::Ready) effect.play();
  }

 private:
  std::array<QSoundEffect, kSoundSlots> effects_;
};

class SilentMixer : public WaveMixer {
 public:
  void load(int, const QString&) override {}
  void play(int) override {}
};

}  // namespace

std::unique_ptr<WaveMixer> makeWaveMixer() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return std::make_unique<SilentMixer>();
  return std::make_unique<SoundEffectMixer>(device);
}

}  // namespace trelk
