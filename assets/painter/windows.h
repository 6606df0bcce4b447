// SPDX-License-Identifier: GPL-3.0-or-later
// The window backgrounds and the icon, each painted onto a canvas of its logical size: a
// window's is its layout's kPicturePixels.
#pragma once

namespace trelk::art {

class Canvas;

void paintTitle(Canvas& c);
void paintMenu(Canvas& c);
void paintBoard(Canvas& c);
void paintOptions(Canvas& c);
void paintHiscore(Canvas& c);
void paintHelp(Canvas& c);
void paintAbout(Canvas& c);
void paintMessage(Canvas& c);
void paintNotice(Canvas& c);
void paintIcon(Canvas& c, int size);

}  // namespace trelk::art
