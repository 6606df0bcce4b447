// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nowin.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

namespace nowin = layout::nowin;

// A single OK button and no No: the message only informs. OK hands on to App::noWinSeen, and the
// centred text is the only label besides its shadow copy.
Nowin::Nowin(App& app)
    : YesNoBox(app, layout::Window::Nowin, tr("Hint"), art::kNotice, nowin::kSize,
               {{{"Label2", tr("No win from here. Undo or restart."), nowin::kText.white, true, kWhite, false,
                  kCentred, true},
                 "Label1",
                 nowin::kText.shadowRect()}},
               {"Label4", "Label3", nowin::kOk, &App::noWinSeen}) {}

}  // namespace trelk
