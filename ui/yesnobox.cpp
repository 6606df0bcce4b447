// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yesnobox.h"

#include "assets/art.h"
#include "ui/app.h"
#include "ui/widgets/ring.h"

namespace trelk {

YesNoBox::YesNoBox(App& app, const char* name, const QString& title, layout::Size size,
                   const Question& question, const Answer& yes, const Answer& no, Start start)
    : PictureWindow(name, title, size) {
  setPicture(art::kMessage);
  addShadowed(this, question.white, question.shadowName, question.shadowPlace);
  auto row = [](const Answer& answer, const QString& caption) {
    return ActionRow{{answer.name, caption, answer.place.white, true, kWhite, true, kCentred},
                     answer.shadowName, answer.place.shadow};
  };
  const ActionRow yesRow = row(yes, tr("Yes")), noRow = row(no, tr("No"));
  const std::vector<ActionLabel*> answers = addFlowActions(*this, app, {{yesRow, yes.handler}, {noRow, no.handler}});
  evenRow(answers);
  for (ActionLabel* answer : answers) takeFocusByTab(answer);
  setFirstFocus(start == Start::Yes ? answers.front() : answers.back());
  addFocusArrows();
  addKeys({{Qt::Key_Y, [&app, run = yes.handler] { (app.*run)(); }},
           {Qt::Key_N, [&app, run = no.handler] { (app.*run)(); }},
           {Qt::Key_Escape, [&app, run = no.handler] { (app.*run)(); }}});
  connect(this, &PictureWindow::closeRequested, &app, no.handler);
}

void YesNoBox::load() { centre(); }

}  // namespace trelk
