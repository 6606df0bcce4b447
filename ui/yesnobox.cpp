// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yesnobox.h"

#include <optional>

#include "ui/app.h"
#include "ui/widgets/ring.h"

namespace trelk {

namespace {

// The key of the first letter of `word`, as a keyboard sends it ("Ja" J, "Oui" O, "¡Sí!" S), or
// none for a word without a letter.
std::optional<Qt::Key> initialKey(const QString& word) {
  for (const QChar c : word)
    if (c.isLetter()) return Qt::Key(c.toUpper().unicode());
  return std::nullopt;
}

}  // namespace

YesNoBox::YesNoBox(App&, layout::Window window, const QString& title, const char* picture, layout::Size size,
                   std::initializer_list<Words> words)
    : PictureWindow(window, title, size) {
  setPicture(QString::fromLatin1(picture));
  for (const Words& w : words) addShadowed(this, w.white, w.shadowName, w.shadowPlace);
}

ActionLabel* YesNoBox::addAnswer(App& app, const Answer& answer, const QString& caption) {
  const ActionRow row{{answer.name, caption, answer.place.white, true, kWhite, true, kCentred},
                      answer.shadowName, answer.place.shadow};
  ActionLabel* label = addFlowActions(*this, app, {{row, answer.handler}}).front();
  takeFocusByTab(label);
  return label;
}

YesNoBox::YesNoBox(App& app, layout::Window window, const QString& title, const char* picture, layout::Size size,
                   std::initializer_list<Words> words, const Answer& yes, const Answer& no, Start start)
    : YesNoBox(app, window, title, picture, size, words) {
  const QString yesWord = tr("Yes"), noWord = tr("No");
  ActionLabel* yesLabel = addAnswer(app, yes, yesWord);
  ActionLabel* noLabel = addAnswer(app, no, noWord);
  evenRow(std::vector<ActionLabel*>{yesLabel, noLabel});
  setFirstFocus(start == Start::Yes ? yesLabel : noLabel);
  addFocusArrows();
  auto sayYes = [&app, run = yes.handler] { (app.*run)(); };
  auto sayNo = [&app, run = no.handler] { (app.*run)(); };
  addKeys({{Qt::Key_Y, sayYes}, {Qt::Key_N, sayNo}, {Qt::Key_Escape, sayNo}});
  // The initials of the words on the box answer too (J and N in German, O and N in French), each
  // only where it clashes with no other key of the box: two words of one initial take neither.
  const std::optional<Qt::Key> yesKey = initialKey(yesWord), noKey = initialKey(noWord);
  const bool apart = yesKey != noKey;
  if (yesKey && apart && *yesKey != Qt::Key_Y && *yesKey != Qt::Key_N) addKeys({{*yesKey, sayYes}});
  if (noKey && apart && *noKey != Qt::Key_N && *noKey != Qt::Key_Y) addKeys({{*noKey, sayNo}});
  connect(this, &PictureWindow::closeRequested, &app, no.handler);
}

YesNoBox::YesNoBox(App& app, layout::Window window, const QString& title, const char* picture, layout::Size size,
                   std::initializer_list<Words> words, const Answer& ok)
    : YesNoBox(app, window, title, picture, size, words) {
  setFirstFocus(addAnswer(app, ok, tr("OK")));
  addKeys({{Qt::Key_Escape, [&app, run = ok.handler] { (app.*run)(); }}});
  connect(this, &PictureWindow::closeRequested, &app, ok.handler);
}

void YesNoBox::load() { centre(); }

}  // namespace trelk
