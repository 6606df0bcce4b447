// SPDX-License-Identifier: GPL-3.0-or-later
// Times the help window (offscreen) on the shipped help.rtf and on the worst files within the
// help file's cap: from "help" to the first paint, and from there to the end of the text shown.
// Usage: help_bench [bytes]   (default: the cap; a larger size shows what the cap refuses)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "store/readfile.h"
#include "ui/app.h"
#include "ui/help.h"
#include "ui/widgets/richtext.h"

namespace {

using namespace trelk;

class SilentMixer : public WaveMixer {
 public:
  void load(catalogue::Cue, const std::filesystem::path&) override {}
  void play(catalogue::Cue) override {}
};

// `unit` repeated between `head` and `tail` to `bytes` in all, at most.
std::string fill(const std::string& head, const std::string& unit, const std::string& tail, std::size_t bytes) {
  std::string out = head;
  while (out.size() + unit.size() + tail.size() <= bytes) out += unit;
  return out + tail;
}

// Groups nested to the reader's depth and out again, each with its own format and a letter,
// over and over.
std::string nested(std::size_t bytes) {
  std::string down, up;
  for (int i = 0; i < 255; ++i) {
    down += i % 2 ? "{\\b a" : "{\\i\\fs30 b";
    up += "}";
  }
  return fill("{\\rtf1 ", down + up, "}", bytes);
}

// As many paragraphs as a help file may have, each as long as the size allows.
std::string mostParagraphs(std::size_t bytes) {
  const std::size_t each = (bytes - 8) / kMaxHelpParagraphs;
  std::string para;
  while (para.size() + 4 + 6 <= each) para += "peg ";
  std::string out = "{\\rtf1 ";
  for (std::size_t i = 0; i < kMaxHelpParagraphs; ++i) out += para + "\\par ";
  return out + "}";
}

// A table of as many fonts as fit, each used for one word.
std::string manyFonts(std::size_t bytes) {
  std::string table = "{\\rtf1{\\fonttbl", text;
  for (int f = 0; table.size() + text.size() + 64 < bytes; ++f) {
    table += "{\\f" + std::to_string(f) + " Family" + std::to_string(f) + ";}";
    text += "\\f" + std::to_string(f) + " peg ";
  }
  return table + "}" + text + "}";
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void measure(const char* name, const QByteArray& bytes) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QLatin1String(catalogue::kHelpFile)));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
  file.close();

  Environment env;
  env.dataDir = QFile::encodeName(dir.path()).toStdString();
  env.timeOfDay = [] { return 36000; };
  env.today = [] { return QStringLiteral("13/12/2026"); };
  env.makeMixer = [] { return std::make_unique<SilentMixer>(); };
  PlayerProfile profile(QFile::encodeName(dir.path()).toStdString(), QFile::encodeName(dir.path()).toStdString());
  App app(env, profile);

  QElapsedTimer timer;
  timer.start();
  app.openHelp();
  // A refused file shows the missing-help box first; its OK shows the help window.
  const bool refused = app.nohelp() != nullptr;
  if (refused) app.helpMissingSeen();
  Help* help = app.help();
  QTextBrowser* text = help->textBox();
  text->viewport()->repaint();
  const double shown = ms(timer);

  // To the end as a player would: Ctrl+End in the text, then the scroll bar's end.
  timer.restart();
  text->moveCursor(QTextCursor::End);
  QScrollBar* bar = text->verticalScrollBar();
  bar->setValue(bar->maximum());
  text->viewport()->repaint();
  QCoreApplication::processEvents();
  const double scrolled = ms(timer);

  std::printf("%-34s %9lld bytes %8lld blocks  show %9.1f ms  to the end %9.1f ms%s\n", name,
              static_cast<long long>(bytes.size()), static_cast<long long>(text->document()->blockCount()), shown,
              scrolled, refused ? "  (refused: the missing-file message)" : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const std::size_t bytes = argc > 1 ? std::stoull(argv[1]) : kMaxHelpBytes;
  std::printf("help window, offscreen; help cap %zu bytes, files of %zu bytes\n", kMaxHelpBytes, bytes);

  QFile shipped(QStringLiteral(TRELK_SHIPPED_HELP));
  if (shipped.open(QIODevice::ReadOnly)) measure("shipped help.rtf", shipped.readAll());
  const auto make = [bytes](const std::string& head, const std::string& unit, const std::string& tail) {
    return QByteArray::fromStdString(fill(head, unit, tail, bytes));
  };
  measure("one paragraph of words", make("{\\rtf1 ", "Jump a peg. ", "}"));
  measure("one paragraph, one word", make("{\\rtf1 ", "x", "}"));
  measure("one paragraph, justified words", make("{\\rtf1\\qj ", "Jump a peg. ", "}"));
  measure("the most paragraphs, long ones", QByteArray::fromStdString(mostParagraphs(bytes)));
  measure("many short paragraphs", make("{\\rtf1 ", "x\\par ", "}"));
  measure("many blank paragraphs", make("{\\rtf1 ", "\\par ", "}"));
  measure("plain text, one line", make("", "Jump a peg. ", ""));
  measure("one paragraph, a run per letter", make("{\\rtf1 ", "\\b a\\b0 b", "}"));
  measure("nested groups", QByteArray::fromStdString(nested(bytes)));
  // What a file may ask of the layout: the largest letters and indents, and many fonts.
  measure("largest letters and indents, one word", make("{\\rtf1\\fs400\\li31680\\ri31680 ", "x", "}"));
  measure("largest letters and indents, words", make("{\\rtf1\\fs400\\li31680\\ri31680 ", "Jump a peg. ", "}"));
  measure("a font for each word", QByteArray::fromStdString(manyFonts(bytes)));
  return 0;
}
