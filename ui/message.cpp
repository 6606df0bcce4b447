#include "ui/message.h"

#include "ui/app.h"
#include "assets/art.h"

namespace trelk {

Message::Message(App& app) : PictureWindow("message", {3090, 1485}) {
  setPicture(art::kMessage);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  addShadowed(this, {"Label2", "Quit?", 1185, 195, 765, 330, 14.25, true, kWhite, true, centred}, "Label1", 1125, 210);
  addFlowActions(*this, app,
                 {{{{"Label4", "Yes", 600, 735, 555, 330, 14.25, true, kWhite, true, centred}, "Label3", 540, 750},
                   &App::quitYes},
                  {{{"Label6", "No", 1995, 735, 405, 330, 14.25, true, kWhite, true, centred}, "Label5", 1935, 750},
                   &App::quitNo}});
}

void Message::load() { centre(); }

}  // namespace trelk
