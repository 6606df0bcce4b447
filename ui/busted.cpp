#include "ui/busted.h"

#include "ui/app.h"
#include "assets/art.h"

namespace trelk {

Busted::Busted(App& app) : PictureWindow("busted", {3075, 1485}) {
  const QString question = QStringLiteral("You can't really do much more from here...restart?");
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  addLabel(this, {"Label1", question, 225, 90, 2520, 945, 12, true, kBlack, false, centred, true});
  addLabel(this, {"Label2", question, 270, 105, 2520, 870, 12, true, kWhite, false, centred, true});
  addFlowActions(*this, app,
                 {{{{"Label4", "Yes", 240, 1050, 420, 285, 12, true, kWhite, true, centred}, "Label3", 225, 1065},
                   &App::stuckYes},
                  {{{"Label5", "No", 2385, 1050, 420, 285, 12, true, kWhite, true, centred}, "Label6", 2370, 1080},
                   &App::stuckNo}});
}

void Busted::load() {
  centre();
  setPicture(art::kMessage);
}

}  // namespace trelk
