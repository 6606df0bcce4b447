// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

namespace message = layout::message;

Message::Message(App& app) : PictureWindow("message", QStringLiteral("Quit?"), message::kSize) {
  setPicture(art::kMessage);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  addShadowed(this, {"Label2", "Quit?", message::kQuestion.white, 14.25, true, kWhite, true, centred}, "Label1",
              message::kQuestion.shadow);
  addFlowActions(*this, app,
                 {{{{"Label4", "Yes", message::kYes.white, 14.25, true, kWhite, true, centred}, "Label3",
                    message::kYes.shadow},
                   &App::quitYes},
                  {{{"Label6", "No", message::kNo.white, 14.25, true, kWhite, true, centred}, "Label5",
                    message::kNo.shadow},
                   &App::quitNo}});
  addKeys({{Qt::Key_Y, [&app] { app.quitYes(); }},
           {Qt::Key_Return, [&app] { app.quitYes(); }},
           {Qt::Key_N, [&app] { app.quitNo(); }},
           {Qt::Key_Escape, [&app] { app.quitNo(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::quitNo);
}

void Message::load() { centre(); }

}  // namespace trelk
