// The game's sound, built as a library of its own that the board window loads when it opens:
// neither the splash nor a silent machine pays for Qt Multimedia.
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <array>

#include "formats/wavefile.h"
#include "ui/wavemixer.h"

namespace trelk {

namespace {

QAudioFormat::SampleFormat formatOf(Wave::Sample sample) {
  switch (sample) {
    case Wave::Sample::UInt8: return QAudioFormat::UInt8;
    case Wave::Sample::Int16: return QAudioFormat::Int16;
    case Wave::Sample::Int32: return QAudioFormat::Int32;
    case Wave::Sample::Float: return QAudioFormat::Float;
  }
  return QAudioFormat::Unknown;
}

// Time a sound server takes to start a stream and play out its buffer.
constexpr int kTailMs = 300;

// Each cue gets a sink of its own that is stopped and let go once it has played: a sink kept
// for the next cue wakes the program a hundred times a second for good.
class SinkMixer : public WaveMixer {
 public:
  explicit SinkMixer(const QAudioDevice& device) : device_(device) {}

  void load(int slot, const QString& path) override {
    if (slot < 0 || slot >= kSoundSlots) return;
    Sound& sound = sounds_[static_cast<std::size_t>(slot)];
    sound = {};
    QFile file(path);
    // Ours are a few kilobytes; a file of this size is no cue.
    constexpr qint64 kLargest = 8 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargest) return;
    const QByteArray bytes = file.readAll();
    const auto wave = readWave(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!wave) return;
    sound.format.setSampleFormat(formatOf(wave->sample));
    sound.format.setChannelCount(wave->channels);
    sound.format.setSampleRate(wave->sampleRate);
    if (!device_.isFormatSupported(sound.format)) return;
    sound.frames = QByteArray(wave->frames.data(), static_cast<qsizetype>(wave->frames.size()));
    sound.playMs = static_cast<int>(sound.format.durationForBytes(static_cast<qint32>(sound.frames.size())) / 1000);
  }

  void play(int slot) override {
    if (slot < 0 || slot >= kSoundSlots) return;
    const Sound& sound = sounds_[static_cast<std::size_t>(slot)];
    if (sound.frames.isEmpty()) return;
    auto* sink = new QAudioSink(device_, sound.format, &owner_);
    auto* source = new QBuffer(sink);
    source->setData(sound.frames);  // shared, not copied
    source->open(QIODevice::ReadOnly);
    // A sink that runs out of samples still holds the sound's tail, and stopping it drops that:
    // it stops once the whole sound has had time to play. One that cannot play goes at once.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) sink->deleteLater();
    });
    sink->start(source);
    QTimer::singleShot(sound.playMs + kTailMs, sink, [sink] {
      QObject::disconnect(sink, &QAudioSink::stateChanged, nullptr, nullptr);
      sink->stop();
      sink->deleteLater();
    });
  }

 private:
  struct Sound {
    QAudioFormat format;
    QByteArray frames;
    int playMs = 0;
  };

  QAudioDevice device_;
  std::array<Sound, kSoundSlots> sounds_;
  QObject owner_;  // parent of the sinks still playing, which go with it
};

}  // namespace

}  // namespace trelk

// Null when the machine has no sound output.
extern "C" Q_DECL_EXPORT trelk::WaveMixer* trelkMakeMixer() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  return device.isNull() ? nullptr : new trelk::SinkMixer(device);
}
