// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busted.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

namespace busted = layout::busted;

// A keyboard player meets this one too: Enter says Yes at first, as it always did. The question
// wraps, over a shadow in a larger box.
Busted::Busted(App& app)
    : YesNoBox(app, layout::Window::Busted, tr("Restart?"), art::kMessage, busted::kSize,
               {{{"Label2", tr("You can't really do much more from here...restart?"), busted::kQuestion, true, kWhite,
                  false, kCentred, true},
                 "Label1",
                 busted::kQuestionShadow}},
               {"Label4", "Label3", busted::kYes, &App::stuckYes}, {"Label5", "Label6", busted::kNo, &App::stuckNo},
               Start::Yes) {}

}  // namespace trelk
