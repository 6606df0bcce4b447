// SPDX-License-Identifier: GPL-3.0-or-later
// Words written onto a window's picture at run time, so the art carries none and one set of
// pictures serves every language. They are lettered as the painter letters (lettering/): the
// glyphs' outlines filled, unhinted and kerned, and a caption with a shadow casts the soft black
// one every label of the game casts.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "layout/windows.h"

namespace trelk {

struct CaptionStyle {
  const char* family;  // layout::kFontFamily, or kNameFontFamily
  int pixelSize;       // logical pixels
  bool bold;
  bool italic;
  QColor colour;
  bool shadow;         // the black shadow below and to the right of the letters
  Qt::Alignment align;
};

// The captions' looks, as the art lettered them.
inline const CaptionStyle kPlaqueCaption{layout::kFontFamily, 15, true, false, QColor(255, 255, 255), true,
                                         Qt::AlignLeft | Qt::AlignVCenter};
inline const CaptionStyle kPanelName{layout::kNameFontFamily, 27, true, true, QColor(64, 34, 14), false,
                                     Qt::AlignCenter};
inline const CaptionStyle kPanelVersion{layout::kFontFamily, 13, false, false, QColor(120, 84, 52), false,
                                        Qt::AlignCenter};
inline const CaptionStyle kPanelTagline{layout::kNameFontFamily, 13, false, true, QColor(64, 34, 14), false,
                                        Qt::AlignCenter};
inline const CaptionStyle kPanelCopyright{layout::kFontFamily, 11, false, false, QColor(120, 84, 52), false,
                                          Qt::AlignCenter};

// Letters `text` (lines split at '\n') into `box` of `picture`, aligned by `style.align` as a
// whole block. `picture` is in logical pixels times its device pixel ratio (1 or 2), as the
// windows' pictures are; `box` is in twips. The shadow darkens what lies under it and keeps the
// picture's alpha.
void drawCaption(QImage& picture, const QString& text, const CaptionStyle& style, const layout::Rect& box);

}  // namespace trelk
