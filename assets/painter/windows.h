// The window backgrounds and the icon, each painted onto a canvas of its logical size.
#pragma once

namespace trelk::art {

class Canvas;

void paintTitle(Canvas& c);    // 361x305
void paintMenu(Canvas& c);     // 420x375
void paintBoard(Canvas& c);    // 480x380
void paintOptions(Canvas& c);  // 400x380
void paintHiscore(Canvas& c);  // 400x380
void paintHelp(Canvas& c);     // 414x200
void paintAbout(Canvas& c);    // 361x305
void paintMessage(Canvas& c);  // 205x99
void paintIcon(Canvas& c, int size);

}  // namespace trelk::art
