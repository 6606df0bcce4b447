// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yesnobox.h"

#include "ui/app.h"
#include "ui/widgets/ring.h"

namespace trelk {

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
  ActionLabel* yesLabel = addAnswer(app, yes, tr("Yes"));
  ActionLabel* noLabel = addAnswer(app, no, tr("No"));
  evenRow(std::vector<ActionLabel*>{yesLabel, noLabel});
  setFirstFocus(start == Start::Yes ? yesLabel : noLabel);
  addFocusArrows();
  addKeys({{Qt::Key_Y, [&app, run = yes.handler] { (app.*run)(); }},
           {Qt::Key_N, [&app, run = no.handler] { (app.*run)(); }},
           {Qt::Key_Escape, [&app, run = no.handler] { (app.*run)(); }}});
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
