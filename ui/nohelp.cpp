// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nohelp.h"

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/help.h"

namespace trelk {

namespace nohelp = layout::nohelp;

namespace {

// When app.help() is null there is no load result to check, so the file counts as not found rather
// than too large.
bool tooLarge(const App& app) { return app.help() && app.help()->loaded() == HelpLoad::TooLarge; }

}  // namespace

QString Nohelp::heading(const App& app) {
  return tooLarge(app) ? tr("The help file is too large...") : tr("Couldn't seem to locate the help file...");
}

// Both texts give the file's name as %1 and the contact from app.env() as %2. The too-large text
// asks for a fresh copy; the not-found text says where the file belongs.
QString Nohelp::words(const App& app) {
  // The help window's own file name is used when there is one. With no help window, or an empty
  // name, catalogue::kHelpFile stands in its place.
  const QString file = app.help() && !app.help()->fileName().isEmpty() ? app.help()->fileName()
                                                                       : QLatin1String(catalogue::kHelpFile);
  if (tooLarge(app))
    return tr("The file %1 is too large to be shown. It should be\n"
              "the one that came with the game. Contact us at\n"
              "%2 if you need a fresh copy.")
        .arg(file, app.env().contact);
  return tr("The file %1 was not found. It should be located\n"
            "in the same directory as the game. Contact us at\n"
            "%2 if you can't find it on your machine.")
      .arg(file, app.env().contact);
}

// The heading says the title, which a borderless window never shows; a screen reader hears it
// once, as the window's name.
Nohelp::Nohelp(App& app)
    : YesNoBox(app, layout::Window::Nohelp, heading(app), art::kNotice, nohelp::kSize,
               {{{"Label2", heading(app), nohelp::kHeading.white, true, kWhite, false, kCentred},
                 "Label1",
                 nohelp::kHeading.shadowRect()},
                {{"Label6", words(app), nohelp::kText.white, false, kWhite, false, kCentred},
                 "Label5",
                 nohelp::kText.shadowRect()}},
               {"Label4", "Label3", nohelp::kOk, &App::helpMissingSeen}) {}

}  // namespace trelk
