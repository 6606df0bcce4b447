// SPDX-License-Identifier: GPL-3.0-or-later
// A question with Yes and No on the small wooden plate: the quit confirmation and the stuck
// offer.
#pragma once

#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;

class YesNoBox : public PictureWindow {
  Q_OBJECT
 public:
  // Centres the box; its labels were made with it.
  void load();

 protected:
  // One answer: the names of its white label and of its black shadow copy, their places, and
  // the flow's handler it runs.
  struct Answer {
    const char* name;
    const char* shadowName;
    layout::Shadowed place;
    void (App::*handler)();
  };
  // The captions' alignment: centred on their places.
  static constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
  // The question: its white label, and the name and box of its black shadow copy.
  struct Question {
    LabelRow white;
    const char* shadowName;
    layout::Rect shadowPlace;
  };
  // The answer that has the keyboard's focus when the box opens: Enter answers it.
  enum class Start { Yes, No };

  // A box named `name`, of `size`, called `title`: the question over its shadow, then "Yes" and
  // "No" in bold, both reached by Tab, Shift+Tab and the arrow keys, the focus on `start`. A
  // click, or Space or Enter on the focused one, answers; Y and N answer Yes and No at once,
  // Esc and a close request from the desktop No.
  YesNoBox(App& app, const char* name, const QString& title, layout::Size size,
           const Question& question, const Answer& yes, const Answer& no, Start start);
};

}  // namespace trelk
