// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/newstart.h"

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

namespace newstart = layout::newstart;

// The Enter that chose "Choose new start position" may come twice: the focus starts on No, so
// the game is lost only on purpose.
Newstart::Newstart(App& app)
    : YesNoBox(app, layout::Window::Newstart, QString::fromUtf8(catalogue::kTitle), art::kNotice, newstart::kSize,
               {{{"Label2", tr("This will reset your current game.\n\nContinue?"), newstart::kQuestion.white,
                  true, kWhite, false, kCentred, true},
                 "Label1",
                 newstart::kQuestion.shadowRect()}},
               {"Label4", "Label3", newstart::kYes, &App::newStartYes},
               {"Label6", "Label5", newstart::kNo, &App::newStartNo}, Start::No) {}

}  // namespace trelk
