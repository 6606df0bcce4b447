// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nohelp.h"

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

namespace nohelp = layout::nohelp;

// The heading says the title, which a borderless window never shows; a screen reader hears it
// once, as the window's name.
Nohelp::Nohelp(App& app)
    : YesNoBox(app, layout::Window::Nohelp, tr("Couldn't seem to locate the help file..."), art::kNotice,
               nohelp::kSize,
               {{{"Label2", tr("Couldn't seem to locate the help file..."), nohelp::kHeading.white, true,
                  kWhite, false, kCentred},
                 "Label1",
                 nohelp::kHeading.shadowRect()},
                {{"Label6",
                  tr("The file %1 was not found. It should be located\n"
                     "in the same directory as the game. Contact us at\n"
                     "%2 if you can't find it on your machine.")
                      .arg(QLatin1String(catalogue::kHelpFile), app.env().contact),
                  nohelp::kText.white, false, kWhite, false, kCentred},
                 "Label5",
                 nohelp::kText.shadowRect()}},
               {"Label4", "Label3", nohelp::kOk, &App::helpMissingSeen}) {}

}  // namespace trelk
