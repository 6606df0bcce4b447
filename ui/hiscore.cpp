// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hiscore.h"

#include <QDate>

#include "assets/art.h"
#include "besttimes/besttimes.h"
#include "layout/windows.h"
#include "ui/widgets/accessible.h"
#include "ui/app.h"
#include "ui/platform/language.h"
#include "ui/widgets/ring.h"

namespace trelk {

namespace hiscore = layout::hiscore;
// The rank labels are placed by index from hiscore::kRanks across all kRanks slots of ranks_, so a
// layout with another count stops the build.
static_assert(hiscore::kRanks.size() == kRanks, "a place for each rank of the table");

Hiscore::Hiscore(App& app) : PictureWindow(layout::Window::Hiscore, tr("Best Times"), hiscore::kSize), app_(app) {
  setPicture(art::kHiscore);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
  // The black copy is the heading's shadow; the white one added after it lies on top, and hiding
  // the shadow keeps a screen reader from hearing the heading twice.
  hideFromScreenReaders(addLabel(this, {"Label1", tr("Best Times"), hiscore::kHeadingShadow, true, kBlack, true, centred}));
  addLabel(this, {"Label2", tr("Best Times"), hiscore::kHeading, true, kWhite, true, centred});
  const char* const names[kRanks] = {"first", "second", "third", "fourth", "fifth"};
  // Each rank starts empty and is filled by showFile.
  for (std::size_t i = 0; i < ranks_.size(); ++i)
    ranks_[i] = addLabel(this, {names[i], "", hiscore::kRanks[i], false, kNavy, true, centred});
  const std::vector<ActionLabel*> actions = addFlowActions(*this, app,
                 {{{{"Label15", tr("Clear"), hiscore::kClear.white, true, kWhite, true, centred}, "Label16",
                    hiscore::kClear.shadow},
                   &App::clearBestTimes},
                  {{{"Label14", tr("Close"), hiscore::kClose.white, true, kWhite, true, centred}, "Label13",
                    hiscore::kClose.shadow},
                   &App::bestTimesClosed}});
  evenRow(actions);
  for (ActionLabel* action : actions) takeFocusByTab(action);
  // Close first: an Enter straight away must not wipe the list.
  setFirstFocus(actions.back());
  addKeys({{Qt::Key_Escape, [&app] { app.bestTimesClosed(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::bestTimesClosed);
}

// The stored text is read with the short format of the language that wrote it, then written in the
// short format of the shown language.
QString shownDate(const QString& stored, const QLocale& storedIn, const QLocale& shownIn) {
  const QString format = storedIn.dateFormat(QLocale::ShortFormat);
  QDate date = storedIn.toDate(stored, format);
  // Text that does not parse comes back unchanged.
  if (!date.isValid()) return stored;
  // A two-digit year reads as 19yy; the table began this century.
  if (!format.contains(QLatin1String("yyyy")) && date.year() < 2000) date = date.addYears(100);
  return shownIn.toString(date, QLocale::ShortFormat);
}

// Placed and shaped first, then filled from the file.
void Hiscore::load() {
  centre();
  shape();
  showFile();
}

void Hiscore::showFile() {
  QStringList texts;
  // The file is read afresh on each call. An empty rank gives an empty text, so its label shows
  // nothing. With no loaded language the date is written back in the stored locale's own short
  // format.
  for (const BestTime& rank : readbesttimes(app_.ini()))
    texts << (rank.empty ? QString()
                         : tr("%1 with %2 on %3")
                               .arg(QString::fromStdString(rank.name), QString::fromStdString(rank.time),
                                    shownDate(QString::fromStdString(rank.date), app_.env().storedDates,
                                              loadedLanguage().isEmpty() ? app_.env().storedDates
                                                                         : QLocale(loadedLanguage()))));
  showTimes(texts);
}

void Hiscore::showTimes(const QStringList& texts) {
  // Extra texts are dropped; a short list leaves the later ranks empty.
  for (std::size_t i = 0; i < ranks_.size(); ++i) setCaption(ranks_[i], i < std::size_t(texts.size()) ? texts[int(i)] : QString());
}

void Hiscore::setBold(int rank) {
  if (rank < 1 || rank > kRanks) return;
  QLabel* label = ranks_[static_cast<std::size_t>(rank - 1)];
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  // Setting the same text again re-fits the label, and any shadow, to the wider bold type.
  setCaption(label, label->text());
}

}  // namespace trelk
