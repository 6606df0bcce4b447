// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busted.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/accessible.h"
#include "ui/app.h"
#include "ui/ring.h"

namespace trelk {

namespace busted = layout::busted;

Busted::Busted(App& app) : PictureWindow("busted", tr("Restart?"), busted::kSize) {
  const QString question = tr("You can't really do much more from here...restart?");
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  hideFromScreenReaders(addLabel(this, {"Label1", question, busted::kQuestionShadow, 12, true, kBlack, false, centred, true}));
  addLabel(this, {"Label2", question, busted::kQuestion, 12, true, kWhite, false, centred, true});
  const std::vector<ActionLabel*> answers = addFlowActions(*this, app,
                 {{{{"Label4", tr("Yes"), busted::kYes.white, 12, true, kWhite, true, centred}, "Label3",
                    busted::kYes.shadow},
                   &App::stuckYes},
                  {{{"Label5", tr("No"), busted::kNo.white, 12, true, kWhite, true, centred}, "Label6",
                    busted::kNo.shadow},
                   &App::stuckNo}});
  // As the quit confirmation: a keyboard player meets this one too.
  // Enter answers the focused button, Yes at first as before.
  for (ActionLabel* answer : answers) takeFocusByTab(answer);
  setFirstFocus(answers.front());
  addFocusArrows();
  addKeys({{Qt::Key_Y, [&app] { app.stuckYes(); }},
           {Qt::Key_N, [&app] { app.stuckNo(); }},
           {Qt::Key_Escape, [&app] { app.stuckNo(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::stuckNo);
}

void Busted::load() {
  centre();
  setPicture(art::kMessage);
}

}  // namespace trelk
