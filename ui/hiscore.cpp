#include "ui/hiscore.h"

#include "besttimes/besttimes.h"
#include "ui/app.h"
#include "assets/art.h"

namespace trelk {

Hiscore::Hiscore(App& app) : PictureWindow("hiscore", {6000, 5700}), app_(app) {
  setPicture(art::kHiscore);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  // The shadow's box is wider than its text; centred, it still falls just left of the white.
  addLabel(this, {"Label1", "Best Times", 1605, 180, 2730, 360, 15.75, true, kBlack, true, centred});
  addLabel(this, {"Label2", "Best Times", 2145, 150, 1710, 360, 15.75, true, kWhite, true, centred});
  const LabelRow ranks[] = {
      {"first", "", 1560, 930, 2895, 255, 11.25, false, kNavy, true, centred},
      {"second", "", 1665, 1320, 2595, 240, 9.75, false, kNavy, true, centred},
      {"third", "", 1755, 1680, 2445, 225, 9, false, kNavy, true, centred},
      {"fourth", "", 1530, 2025, 2865, 210, 8.25, false, kNavy, true, centred},
      {"fifth", "", 1725, 2355, 2505, 210, 8.25, false, kNavy, true, centred},
  };
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i] = addLabel(this, ranks[i]);
  addFlowActions(*this, app,
                 {{{{"Label15", "Clear", 870, 5295, 570, 270, 11.25, true, kWhite, true, centred}, "Label16", 840, 5325},
                   &App::clearBestTimes},
                  {{{"Label14", "Close", 4485, 5295, 630, 270, 11.25, true, kWhite, true, centred}, "Label13", 4455, 5325},
                   &App::bestTimesClosed}});
}

void Hiscore::load() {
  centre();
  shape();
  QStringList texts;
  for (const std::string& text : listbesttimes(app_.ini())) texts << QString::fromStdString(text);
  showTimes(texts);
}

void Hiscore::showTimes(const QStringList& texts) {
  for (std::size_t i = 0; i < ranks_.size(); ++i) setCaption(ranks_[i], i < std::size_t(texts.size()) ? texts[int(i)] : QString());
}

void Hiscore::setBold(int rank) {
  if (rank < 1 || rank > 5) return;
  QLabel* label = ranks_[static_cast<std::size_t>(rank - 1)];
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  setCaption(label, label->text());
}

}  // namespace trelk
