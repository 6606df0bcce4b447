// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/ring.h"

namespace trelk {

namespace message = layout::message;

Message::Message(App& app) : PictureWindow("message", tr("Quit?"), message::kSize) {
  setPicture(art::kMessage);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  addShadowed(this, {"Label2", tr("Quit?"), message::kQuestion.white, 14.25, true, kWhite, true, centred}, "Label1",
              message::kQuestion.shadow);
  const std::vector<ActionLabel*> answers = addFlowActions(*this, app,
                 {{{{"Label4", tr("Yes"), message::kYes.white, 14.25, true, kWhite, true, centred}, "Label3",
                    message::kYes.shadow},
                   &App::quitYes},
                  {{{"Label6", tr("No"), message::kNo.white, 14.25, true, kWhite, true, centred}, "Label5",
                    message::kNo.shadow},
                   &App::quitNo}});
  for (ActionLabel* answer : answers) takeFocusByTab(answer);
  // Enter also lands a peg: Esc and then Enter on the board must not end the game, so the
  // focus starts on No and Enter answers the focused button.
  setFirstFocus(answers.back());
  addFocusArrows();
  addKeys({{Qt::Key_Y, [&app] { app.quitYes(); }},
           {Qt::Key_N, [&app] { app.quitNo(); }},
           {Qt::Key_Escape, [&app] { app.quitNo(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::quitNo);
}

void Message::load() { centre(); }

}  // namespace trelk
