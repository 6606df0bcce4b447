// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

using layout::message::kNo, layout::message::kQuestion, layout::message::kYes;

// Enter also lands a peg: Esc and then Enter on the board must not end the game, so the focus
// starts on No.
Message::Message(App& app)
    : YesNoBox(app, layout::Window::Message, tr("Quit?"), art::kMessage, layout::message::kSize,
               {{{"Label2", tr("Quit?"), kQuestion.white, true, kWhite, true, kCentred}, "Label1", kQuestion.shadowRect()}},
               {"Label4", "Label3", kYes, &App::quitYes}, {"Label6", "Label5", kNo, &App::quitNo}, Start::No) {}

}  // namespace trelk
