// SPDX-License-Identifier: GPL-3.0-or-later
// A question with Yes and No, or a notice with OK, on a small wooden plate: the quit
// confirmation, the stuck offer, the new-start question, the no-win message and the missing
// help file.
#pragma once

#include <initializer_list>

#include "layout/windownames.h"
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
  // A text of the box: its white label, and the name and box of its black shadow copy.
  struct Words {
    LabelRow white;
    const char* shadowName;
    layout::Rect shadowPlace;
  };
  // The answer that has the keyboard's focus when the box opens: Enter answers it.
  enum class Start { Yes, No };

  // The box `window`, of `size` on `picture`, called `title`: its words over their shadows,
  // then "Yes" and "No" in bold at their places' sizes, both reached by Tab, Shift+Tab and the
  // arrow keys, the focus on `start`. A click, or Space or Enter on the focused one, answers; Y
  // and N answer Yes and No at once in every language, and so do the initials of the translated
  // words where they clash with no other key (J in German, O in French, S in Spanish, T in
  // Polish); Esc and a close request from the desktop answer No.
  YesNoBox(App& app, layout::Window window, const QString& title, const char* picture, layout::Size size,
           std::initializer_list<Words> words, const Answer& yes, const Answer& no, Start start);
  // A notice: its words, then "OK" alone in bold at its place's size, which has the focus. A
  // click on it, Space or Enter, Esc and a close request from the desktop all answer it.
  YesNoBox(App& app, layout::Window window, const QString& title, const char* picture, layout::Size size,
           std::initializer_list<Words> words, const Answer& ok);

 private:
  YesNoBox(App& app, layout::Window window, const QString& title, const char* picture, layout::Size size,
           std::initializer_list<Words> words);
  // The answer's label with its shadow, reached by Tab, its click running its handler.
  ActionLabel* addAnswer(App& app, const Answer& answer, const QString& caption);
};

}  // namespace trelk
