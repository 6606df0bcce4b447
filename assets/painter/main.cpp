// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the game's pictures and synthesises its sounds at build time.
//   trelk_painter --art DIR [--sounds DIR]   every picture (and @2x) into DIR, the cues' waves
//                                            (catalogue::kCues) into the other
//   trelk_painter --contact-sheet FILE       one PNG showing every picture, for looking at
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "assets/painter/pictures.h"
#include "assets/painter/sounds.h"
#include "assets/painter/woodwork.h"
#include "catalogue/catalogue.h"

namespace {

// Fails, printing the path to stderr, when the file cannot be opened or fewer bytes were written
// than given.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "painter: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Writes each picture at 1x and, when `doubled`, again at 2x, in pictures() order; the first
// failure stops the whole run.
bool paintAll(const QString& dir) {
  using namespace trelk::art;
  for (const Picture& picture : pictures()) {
    for (int scale : {1, 2}) {
      if (scale == 2 && !picture.doubled) continue;
      const QImage image = paintPicture(picture, scale);
      // A shaped picture's outline must be exactly one region; any other count from outlineRegions
      // is reported with the picture's name and scale, and nothing further is written.
      if (picture.finish == Finish::Shaped && outlineRegions(image) != 1) {
        std::fprintf(stderr, "painter: %s at %dx falls apart into %d pieces\n",
                     picture.name.c_str(), scale, outlineRegions(image));
        return false;
      }
      const QString name = QString::fromStdString(picture.name) +
                           (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
      if (!writeFile(dir + QLatin1Char('/') + name, pngBytes(image))) return false;
    }
  }
  return true;
}

bool soundAll(const QString& dir) {
  // Writes one WAVE file per catalogue::kCues entry, named by that entry's `file`.
  for (const trelk::catalogue::CueWave& sound : trelk::catalogue::kCues) {
    const std::string wave = trelk::art::waveFile(trelk::art::soundSamples(sound.cue));
    if (!writeFile(dir + QLatin1Char('/') + QLatin1String(sound.file),
                   QByteArray(wave.data(), static_cast<qsizetype>(wave.size()))))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller chose one, so the painter needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Options are read as option-value pairs from the first argument on; fewer than two arguments,
  // an unknown option or any failed step ends the loop and prints the usage line.
  bool ok = args.size() > 2;
  for (qsizetype i = 1; ok && i + 1 < args.size(); i += 2) {
    const QString& what = args[i];
    const QString& where = args[i + 1];
    if (what == QLatin1String("--art"))
      ok = paintAll(where);
    else if (what == QLatin1String("--sounds"))
      ok = soundAll(where);
    else if (what == QLatin1String("--contact-sheet"))
      ok = writeFile(where, trelk::art::pngBytes(trelk::art::contactSheet()));
    else
      ok = false;
  }
  // Exit status 1 on any failure, 0 otherwise.
  if (!ok) {
    std::fprintf(stderr, "usage: %s --art DIR [--sounds DIR] | --contact-sheet FILE\n", argv[0]);
    return 1;
  }
  return 0;
}
