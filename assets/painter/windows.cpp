// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/painter/windows.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/painter/pieces.h"
#include "assets/painter/woodwork.h"
#include "layout/windows.h"
#include "lettering/lettering.h"

namespace trelk::art {

namespace {

// Logical pixels per twip; every layout rect is in twips.
constexpr double kTwip = 1.0 / layout::kTwipsPerPixel;

// A place on a window in its picture's logical pixels, unrounded.
QRectF twips(const layout::Rect& r) { return QRectF(r.left * kTwip, r.top * kTwip, r.width * kTwip, r.height * kTwip); }

// A whole picture.
QRectF whole(const layout::Size& picture) { return QRectF(0, 0, picture.width, picture.height); }

QPainterPath roundedRect(QRectF r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

// A polygon whose corners are rounded off `radius` along each edge.
QPainterPath roundedPolygon(const std::vector<QPointF>& corners, double radius) {
  // For each corner the path runs to a point `radius` back along the incoming edge and curves,
  // with the corner as control point, to the matching point on the outgoing edge; the cut is
  // capped at half an edge so neighbouring corners never overlap, e.g. radius 22 on a 30-long edge
  // cuts 15.
  QPainterPath path;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF prev = corners[(i + n - 1) % n];
    const QPointF at = corners[i];
    const QPointF next = corners[(i + 1) % n];
    const auto towards = [&](QPointF to) {
      const QPointF d = to - at;
      const double len = std::hypot(d.x(), d.y());
      return at + d * (std::min(radius, len / 2) / len);
    };
    const QPointF in = towards(prev);
    const QPointF out = towards(next);
    // The first corner starts the path; closeSubpath then joins the last curve's end to the first
    // one's start.
    if (i == 0)
      path.moveTo(in);
    else
      path.lineTo(in);
    path.quadTo(at, out);
  }
  path.closeSubpath();
  return path;
}

// Returns the outline of the stroke as a fillable path rather than the line itself.
QPainterPath stroked(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(cap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(line);
}

// A shield with a flat top and rounded shoulders, its sides curving in to a point at `tip`.
QPainterPath shield(double cx, double top, double half, double shoulder, double tip, QPointF bow) {
  // The top corners are rounded with radius 16; the sides run straight down to `shoulder`, then
  // two mirrored cubics bend in to `tip`, with `bow.x` setting how far from the centre line the
  // lower control points sit and `bow.y` the height of the upper ones.
  const double r = 16;
  QPainterPath path;
  path.moveTo(cx - half + r, top);
  path.lineTo(cx + half - r, top);
  path.quadTo(cx + half, top, cx + half, top + r);
  path.lineTo(cx + half, shoulder);
  // The second control point sits 45 % of the way up from the tip toward bow.y: for the board's
  // shield, 352 − (352 − 150) × 0.45 = 261.1.
  path.cubicTo(cx + half - 2, bow.y(), cx + bow.x(), tip - (tip - bow.y()) * 0.45, cx, tip);
  path.cubicTo(cx - bow.x(), tip - (tip - bow.y()) * 0.45, cx - half + 2, bow.y(), cx - half,
               shoulder);
  path.lineTo(cx - half, top + r);
  path.quadTo(cx - half, top, cx - half + r, top);
  path.closeSubpath();
  return path;
}

// A line carved into the wood: a dark floor with a lit far wall.
void carve(Canvas& c, const Field& where, const QPainterPath& line, double width) {
  // The groove is the stroked line; it is tinted dark, then Canvas::emboss gets `where`, the
  // groove's coverage, a width of 0.6 of the groove's and a negative strength, the opposite sign
  // to gild's 1.2.
  const QPainterPath groove = stroked(line, width);
  const Field g = c.coverage(groove);
  c.paint([&](QPainter& p) { p.fillPath(groove, QColor(40, 18, 4, 70)); });
  c.emboss(where, g, width * 0.6, -1.4);
}

// A rebate sunk into the wood: shaded along its upper left wall, lit along the lower right lip.
void recess(Canvas& c, const QPainterPath& path, int depthAlpha) {
  const Field m = c.coverage(path);
  c.paint([&](QPainter& p) { p.fillPath(path, QColor(30, 12, 0, depthAlpha)); });
  // The rebate is filled with a dark tint of `depthAlpha`, then castShadow takes the band
  // c.outside(m, 8) with the rebate's own coverage as its last argument.
  c.castShadow(c.outside(m, 8), QPointF(1.2, 1.6), 1.6, 0.75, &m);
  c.paint([&](QPainter& p) {
    // A diagonal gradient across the rebate's bounds; the stops at 0.5 and 0.5001 jump from
    // transparent dark to transparent light, so the edge stroke is dark on its upper-left half and
    // light on its lower-right half with no muddy middle.
    QLinearGradient lip(path.boundingRect().topLeft(), path.boundingRect().bottomRight());
    lip.setColorAt(0, QColor(30, 12, 0, 160));
    lip.setColorAt(0.5, QColor(30, 12, 0, 0));
    lip.setColorAt(0.5001, QColor(255, 236, 196, 0));
    lip.setColorAt(1, QColor(255, 236, 196, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(lip), 1.0));
    p.drawPath(path);
  });
}

// Shadow first, then the brass head, then the slot turned by `angle` with a pale line just below
// it.
void paintScrew(QPainter& p, QPointF c, double r, double angle) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient shade(c + QPointF(0.3 * r, 0.45 * r), 1.3 * r);
  shade.setColorAt(0.6, QColor(0, 0, 0, 110));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawEllipse(c + QPointF(0.3 * r, 0.45 * r), 1.3 * r, 1.3 * r);
  p.setBrush(radialGradient(c, r, c - QPointF(0.4 * r, 0.45 * r),
                            {{0, QColor(255, 244, 190)},
                             {0.45, QColor(214, 168, 72)},
                             {1, QColor(120, 82, 24)}}));
  p.drawEllipse(c, r, r);
  p.translate(c);
  p.rotate(angle);
  // The slot pen is at least 0.6 wide, and the highlight pen at least 0.4, so small screws keep a
  // visible slot: at r 1.5, 0.3r would be only 0.45.
  p.setPen(QPen(QColor(70, 44, 10, 220), std::max(0.6, 0.3 * r), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(-0.75 * r, 0), QPointF(0.75 * r, 0));
  p.setPen(QPen(QColor(255, 240, 190, 140), std::max(0.4, 0.15 * r), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(-0.7 * r, 0.3 * r), QPointF(0.7 * r, 0.3 * r));
  p.restore();
}

// A domed brass rivet with a turned ring around its head.
void paintRivet(QPainter& p, QPointF c, double r) {
  // A dome of radius r with a smaller, brighter head of 0.72r on it, and a dark ring just inside
  // the rim.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(radialGradient(c, r, c + QPointF(-0.5 * r, -0.55 * r),
                            {{0, QColor(250, 226, 150)},
                             {0.6, QColor(176, 128, 46)},
                             {1, QColor(92, 60, 16)}}));
  p.drawEllipse(c, r, r);
  const double head = 0.72 * r;
  p.setBrush(radialGradient(c, head, c + QPointF(-0.35 * head, -0.4 * head),
                            {{0, QColor(255, 250, 214)},
                             {0.35, QColor(230, 186, 88)},
                             {0.85, QColor(150, 102, 30)},
                             {1, QColor(110, 72, 20)}}));
  p.drawEllipse(c, head, head);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 36, 8, 200), std::max(0.5, 0.09 * r)));
  p.drawEllipse(c, r - 0.05 * r, r - 0.05 * r);
  p.restore();
}

QLinearGradient goldGradient(QRectF span) {
  // Runs top to bottom over `span`, with light and dark bands alternating like polished metal.
  QLinearGradient g(span.topLeft(), span.bottomLeft());
  g.setColorAt(0.0, QColor(255, 240, 170));
  g.setColorAt(0.28, QColor(232, 182, 62));
  g.setColorAt(0.52, QColor(255, 222, 122));
  g.setColorAt(0.78, QColor(188, 128, 28));
  g.setColorAt(1.0, QColor(236, 192, 92));
  return g;
}

void gild(Canvas& c, const QPainterPath& path, double bevel) {
  // Order matters: the shadow goes down first so the gold covers it, the bevel is embossed on the
  // gold, and the dark outline is stroked last.
  const Field m = c.coverage(path);
  c.castShadow(m, QPointF(0.8, 1.2), 1.2, 0.55);
  c.paint([&](QPainter& p) { p.fillPath(path, goldGradient(path.boundingRect())); });
  c.emboss(m, m, bevel, 1.2);
  c.paint([&](QPainter& p) { p.strokePath(path, QPen(QColor(96, 58, 8, 200), 0.8)); });
}

// Laid paper with a soft, uneven tint.
QImage paper(const Canvas& c, std::uint32_t seed) {
  // One value per device pixel, sampled at pixel centres in logical coordinates, so 1x and 2x show
  // the same paper. The tint runs from (252, 246, 228) at t 0 to (230, 212, 172) at t 1; the fibre
  // noise varies 3.6 times faster across x than down y.
  QImage img(c.deviceSize(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double lx = (x + 0.5) / c.scale();
      const double ly = (y + 0.5) / c.scale();
      const double cloud = fractalNoise(lx * 0.025, ly * 0.025, seed, 4);
      const double fibre = valueNoise(lx * 0.9, ly * 0.25, seed + 1) - 0.5;
      const double t = std::clamp(0.2 + 0.6 * cloud + 0.15 * fibre, 0.0, 1.0);
      line[x] = qRgb(static_cast<int>(252 - 22 * t), static_cast<int>(246 - 34 * t),
                     static_cast<int>(228 - 56 * t));
    }
  }
  return img;
}

// Bold unless asked otherwise, in the layout's main font family.
QFont sans(double px, bool bold = true, bool italic = false) {
  return letteringFont(QString::fromLatin1(layout::kFontFamily), px, bold, italic);
}

// Bold unless asked otherwise, in the layout's font family for names.
QFont serif(double px, bool bold = true, bool italic = false) {
  return letteringFont(QString::fromLatin1(layout::kNameFontFamily), px, bold, italic);
}

// ---- the title art -------------------------------------------------------------------------

void paintTitleBoard(Canvas& c) {
  // The board is a rounded triangle of honey wood; its coverage, `where`, limits the carved line
  // that follows.
  const QPainterPath board = roundedPolygon({{20, 84}, {341, 84}, {180.5, 301}}, 22);
  c.woodPiece(board, kHoney, 31, -4, 5.5, 0);
  const Field where = c.coverage(board);
  const double spacing = 52;
  // With spacing 52 the top row starts at x 180.5 − 104 = 76.5 and y 127, and rows step 33 down,
  // so the tip hole 14 lies at (180.5, 259).
  const auto holes = triangleHoles(QPointF(180.5 - 2 * spacing, 127), spacing, 33);
  // A carved triangle around the holes: 30 pixels outside the two top corner holes and 33 below
  // the tip hole, 18 above the top row.
  carve(c, where, roundedPolygon({holes[0] + QPointF(-30, -18), holes[4] + QPointF(30, -18),
                                  holes[14] + QPointF(0, 33)},
                                 14),
        1.6);
  // One colour index per hole, by row of triangleHoles: row 0 takes kPegColours[0], down to the
  // tip with kPegColours[4].
  const std::size_t rowColour[15] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
  c.paint([&](QPainter& p) {
    for (const QPointF& h : holes) paintHole(p, h, 13.5);
    // Holes are drawn before pegs so each peg sits in its hole; hole 7, the middle of the second
    // row, stays empty.
    for (int i = 0; i < 15; ++i)
      if (i != 7) paintPeg(p, holes[i], 11.2, baseOf(catalogue::kPegColours[rowColour[i]]));
  });
}

void paintTitleBanner(Canvas& c) {
  const QPainterPath banner = roundedRect(QRectF(6, 5, 349, 96), 14);
  c.woodPiece(banner, kWalnut, 32, 1.5, 5, 5);
  const Field where = c.coverage(banner);
  carve(c, where, roundedRect(QRectF(14, 13, 333, 80), 8), 1.2);
  c.paint([&](QPainter& p) {
    // Each screw's slot angle comes from its position, e.g. 30 + 22 + 21 = 73 degrees for the
    // upper left one, so the slots differ.
    for (QPointF s : {QPointF(22, 21), QPointF(339, 21), QPointF(22, 85), QPointF(339, 85)})
      paintScrew(p, s, 3.6, 30 + s.x() + s.y());
  });

  QFont small = sans(17);
  // Three extra pixels between the letters of the small line.
  small.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
  const QPainterPath maker =
      lettering::outline(QStringLiteral("TAMBLO!\u2019s"), small, QRectF(0, 14, 361, 22), Qt::AlignCenter);
  paintShadowedText(c, maker, QColor(250, 236, 206));
  const QPainterPath name =
      lettering::outline(QStringLiteral("Trelk"), serif(62, true, true), QRectF(0, 30, 361, 66), Qt::AlignCenter);
  // The name's outline is gilded rather than filled with a flat colour.
  gild(c, name, 1.4);
}

// ---- the board window ----------------------------------------------------------------------

QPainterPath boardShield() { return shield(184, 5, 168, 70, 352, QPointF(46, 150)); }

// Where the hole boxes lie: a 32x32 picture at a box's corner sits centred in its hole.
std::array<QPointF, 15> boardHoleCentres() {
  // Each hole box's corner is converted from twips and moved 16 pixels in both directions, the
  // centre of the 32x32 picture drawn at that corner.
  std::array<QPointF, 15> out;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = QPointF(layout::board::kHoles[i].left * kTwip + 16, layout::board::kHoles[i].top * kTwip + 16);
  return out;
}

}  // namespace

void paintBoard(Canvas& c) {
  // Behind the shield: the bar of actions, the move-list panel over its end, the two short bars.
  c.woodPiece(roundedRect(QRectF(32, 347, 318, 30), 9), kWalnut, 101, 0.5, 4);
  const QRectF list = twips(layout::board::kMoveList);
  // The panel stands 7 to 9 pixels beyond the move list, and the recess only 1.5, so a wooden
  // border is left around it.
  c.woodPiece(roundedRect(list.adjusted(-7, -8, 7, 9), 9), kWalnut, 102, 90, 4);
  recess(c, roundedRect(list.adjusted(-1.5, -1.5, 1.5, 1.5), 2.5), 90);
  c.woodPiece(roundedRect(QRectF(32, 310, 156, 28), 8), kWalnut, 103, -0.5, 3.5);
  c.woodPiece(roundedRect(QRectF(180, 310, 150, 28), 8), kWalnut, 104, 179.5, 3.5);

  const QPainterPath shieldPath = boardShield();
  c.woodPiece(shieldPath, kHoney, 7, -3, 5.5, 4.5);
  const Field where = c.coverage(shieldPath);

  const auto holes = boardHoleCentres();
  // a carved border following the triangle of holes
  QPainterPath frame;
  // A closed triangle through the three corner holes; a 50-wide stroke adds 25 pixels on each
  // side, and uniting it with the filled triangle leaves one outline 25 pixels outside the hole
  // centres, which is then carved.
  frame.addPolygon(QPolygonF({holes[0], holes[4], holes[14], holes[0]}));
  QPainterPathStroker outset;
  outset.setWidth(2 * 25);
  outset.setJoinStyle(Qt::RoundJoin);
  const QPainterPath around = outset.createStroke(frame).united(frame).simplified();
  carve(c, where, around, 1.6);

  // the minimise spot: a small raised button at the shield's top right
  const QRectF minimise = twips(layout::board::kMinimise).adjusted(-1.5, -2, 1.5, 2);
  c.woodPiece(roundedRect(minimise, 3), kWalnut, 105, 0, 1.6, 1.5);
  c.paint([&](QPainter& p) {
    p.setPen(QPen(QColor(255, 236, 200, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(minimise.left() + 5, minimise.bottom() - 5),
               QPointF(minimise.right() - 5, minimise.bottom() - 5));
    // Only holes are painted here; the board picture itself holds no pegs.
    for (const QPointF& h : holes) paintHole(p, h, 13.0);
  });
}

// ---- the start-position window ---------------------------------------------------------------

namespace {

// The spots that take the clicks, one small board under each.
std::array<QRectF, 15> menuSpots() {
  std::array<QRectF, 15> out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = twips(layout::menu::kSpots[i]);
  return out;
}

}  // namespace

void paintMenu(Canvas& c) {
  const auto spots = menuSpots();
  std::vector<QPointF> corners;
  std::vector<std::array<QPointF, 3>> tiles;
  for (const QRectF& s : spots) {
    // Each spot holds a downward-pointing tile: top corners 2 pixels inside the spot, tip 1 pixel
    // above its bottom.
    const std::array<QPointF, 3> t{QPointF(s.left() + 2, s.top() + 2),
                                   QPointF(s.right() - 2, s.top() + 2),
                                   QPointF(s.center().x(), s.bottom() - 1)};
    tiles.push_back(t);
    corners.insert(corners.end(), t.begin(), t.end());
  }
  const QRectF plaque(4, 304, 156, 66);
  // The plaque's top right corner, 3 pixels in, joins the corner list so a dowel can pin it to a
  // nearby tile corner.
  corners.push_back(plaque.topRight() + QPointF(-3, 3));

  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const auto& t = tiles[i];
    // Tile i gets seed 200 + i and a grain angle cycling −8, −4, 0, 4, 8 every five tiles, so no
    // two neighbours in that cycle look alike.
    c.woodPiece(roundedPolygon({t[0], t[1], t[2]}, 7), kHoney, 200 + static_cast<std::uint32_t>(i),
                -8.0 + 4.0 * static_cast<double>(i % 5), 3.0, 0);
  }
  const QPainterPath plaquePath = roundedRect(plaque, 9);
  c.woodPiece(plaquePath, kWalnut, 230, 0, 4, 0);

  // Corners that meet are pinned together with a round dowel, which holds the outline together.
  std::vector<bool> used(corners.size());
  // Grouping is greedy: each corner not yet taken gathers every later untaken corner within 19
  // pixels of it; a corner with no neighbour gets no dowel.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (used[i]) continue;
    std::vector<QPointF> cluster{corners[i]};
    for (std::size_t j = i + 1; j < corners.size(); ++j)
      if (!used[j] && QLineF(corners[i], corners[j]).length() < 19) {
        cluster.push_back(corners[j]);
        used[j] = true;
      }
    if (cluster.size() < 2) continue;
    QPointF centre;
    for (const QPointF& p : cluster) centre += p;
    centre /= static_cast<double>(cluster.size());
    double reach = 0;
    for (const QPointF& p : cluster) reach = std::max(reach, QLineF(centre, p).length());
    // The dowel reaches 3 pixels past its farthest corner, at least 6: two corners 10 apart give a
    // centre midway, reach 5 and radius 8.
    const double r = std::max(6.0, reach + 3.0);
    // The shadow is cast before the rivet so the rivet covers its own part of it.
    c.castShadow(c.coverage(circle(centre, r)), QPointF(1.0, 1.6), 1.4, 0.6);
    c.paint([&](QPainter& p) { paintRivet(p, centre, r); });
  }

  c.paint([&](QPainter& p) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const auto& t = tiles[i];
      const double spacing = 11.6;
      // The top row of five holes spans four spacings, so starting two spacings left of the tile's
      // top middle centres it; it sits 10.5 below the tile's top edge.
      const QPointF first(t[0].x() + (t[1].x() - t[0].x()) / 2 - 2 * spacing, t[0].y() + 10.5);
      const auto holes = triangleHoles(first, spacing, 10.2);
      for (std::size_t h = 0; h < holes.size(); ++h) {
        paintHole(p, holes[h], 4.9);
        // Tile i leaves hole i empty, so each spot shows the start with the hole of its own index
        // open.
        if (h != i) paintPeg(p, holes[h], 3.9, kOrange);
      }
    }
  });
  // The plaque's words are the window's to write (layout::menu::kCaption), in the player's
  // language.
}

// ---- the options and best-times windows ------------------------------------------------------

namespace {

QPainterPath tallShield() { return shield(200, 6, 176, 150, 357, QPointF(64, 262)); }

Field shieldAndBar(Canvas& c, std::uint32_t seed) {
  // The bar is painted first so the oak shield covers it; the shield's coverage is returned for
  // later carving.
  c.woodPiece(roundedRect(QRectF(26, 343, 348, 34), 10), kWalnut, seed, 0.4, 4);
  const QPainterPath s = tallShield();
  c.woodPiece(s, kOak, seed + 1, 4, 6, 4.5);
  const Field where = c.coverage(s);
  QPainterPath inner;
  // A second shield, 10 pixels lower at the top, 11 narrower each side and ending 17 higher, gives
  // the carved inner line.
  inner.addPath(shield(200, 16, 165, 150, 340, QPointF(58, 258)));
  carve(c, where, inner, 1.4);
  return where;
}

void paintTrophy(Canvas& c, QPointF at) {
  QPainterPath cup;
  cup.moveTo(at + QPointF(-24, -30));
  cup.lineTo(at + QPointF(24, -30));
  cup.cubicTo(at + QPointF(24, -4), at + QPointF(14, 8), at + QPointF(4, 10));
  cup.lineTo(at + QPointF(3, 20));
  cup.cubicTo(at + QPointF(4, 24), at + QPointF(14, 25), at + QPointF(16, 30));
  cup.lineTo(at + QPointF(-16, 30));
  cup.cubicTo(at + QPointF(-14, 25), at + QPointF(-4, 24), at + QPointF(-3, 20));
  cup.lineTo(at + QPointF(-4, 10));
  cup.cubicTo(at + QPointF(-14, 8), at + QPointF(-24, -4), at + QPointF(-24, -30));
  cup.closeSubpath();
  QPainterPath handles;
  handles.moveTo(at + QPointF(-23, -22));
  handles.cubicTo(at + QPointF(-40, -24), at + QPointF(-36, -2), at + QPointF(-16, 0));
  handles.moveTo(at + QPointF(23, -22));
  handles.cubicTo(at + QPointF(40, -24), at + QPointF(36, -2), at + QPointF(16, 0));
  QPainterPath base;
  base.addRoundedRect(QRectF(at + QPointF(-20, 29), QSizeF(40, 7)), 2, 2);
  // The bowl, the handles stroked 4.2 wide and the base are united into one simplified shape, so
  // gild shades and outlines them as one piece.
  gild(c, cup.united(stroked(handles, 4.2)).united(base).simplified(), 2.0);
  c.paint([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230, 150));
    // A pale rounded stripe on the left of the bowl as its highlight, painted over the gold.
    p.drawRoundedRect(QRectF(at + QPointF(-16, -26), QSizeF(5, 20)), 2.5, 2.5);
  });
}

}  // namespace

void paintOptions(Canvas& c) {
  const Field where = shieldAndBar(c, 300);
  // the five colour choices sit in cups drilled in a row
  c.paint([&](QPainter& p) {
    for (const layout::options::Colour& colour : layout::options::kColours)
      paintHole(p, twips(colour.cup).center(), 13.5);
  });
  QPainterPath rules;
  // Two straight rules, at y 114 and y 194, from x 64 to x 336.
  rules.moveTo(64, 114);
  rules.lineTo(336, 114);
  rules.moveTo(64, 194);
  rules.lineTo(336, 194);
  carve(c, where, rules, 1.4);

  // a little board of pegs set in below, as a maker's mark
  const auto marks = triangleHoles(QPointF(178, 262), 11, 9.6);
  c.paint([&](QPainter& p) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
      paintHole(p, marks[i], 4.6);
      if (i != 2) paintPeg(p, marks[i], 3.6, kOrange, 0.7);
    }
  });
}

void paintHiscore(Canvas& c) {
  shieldAndBar(c, 400);
  // the golden plate under the five ranks
  const QRectF plate = twips(layout::bounds(layout::hiscore::kRanks)).adjusted(-46, -10, 46, 12);
  const QPainterPath platePath = roundedRect(plate, 6);
  gild(c, platePath, 3.0);
  const Field plateField = c.coverage(platePath);
  // The carved line keeps to the plate's own coverage, 7 pixels in from the sides and 6 from top
  // and bottom.
  carve(c, plateField, roundedRect(plate.adjusted(7, 6, -7, -6), 3), 1.0);
  c.paint([&](QPainter& p) {
    const double inset = 5;
    for (QPointF s : {plate.topLeft() + QPointF(inset, inset),
                      plate.topRight() + QPointF(-inset, inset),
                      plate.bottomLeft() + QPointF(inset, -inset),
                      plate.bottomRight() + QPointF(-inset, -inset)})
      paintScrew(p, s, 2.6, s.x() * 3 + s.y());
  });
  paintTrophy(c, QPointF(200, 258));
}

// ---- the help panel, the about art and the message plate --------------------------------------

void paintHelp(Canvas& c) {
  // An oak board filling the whole picture, rounded by 4.
  c.woodPiece(roundedRect(whole(layout::help::kPicturePixels), 4), kOak, 500, 1, 5, 0);
  const QRectF page = twips(layout::help::kText).adjusted(-4, -4, 4, 3);
  const QPainterPath pagePath = roundedRect(page, 3);
  // The recess is 3 pixels larger than the page, so a sunk edge shows around the paper.
  recess(c, roundedRect(page.adjusted(-3, -3, 3, 3), 4), 70);
  c.fillTexture(pagePath, paper(c, 501));
  const Field m = c.coverage(pagePath);
  // The paper casts its shadow from a 9-pixel band outside it, onto the recess.
  c.castShadow(c.outside(m, 9), QPointF(1.0, 1.4), 2.0, 0.45, &m);
  c.paint([&](QPainter& p) {
    for (QPointF s : {QPointF(12, 12), QPointF(402, 12), QPointF(12, 188), QPointF(402, 188)})
      paintScrew(p, s, 4.0, s.x() + 2 * s.y());
  });
}

void paintAbout(Canvas& c) {
  // The about picture is the whole title art with a paper panel laid over it.
  paintTitle(c);
  const QRectF panel = twips(layout::about::kPanel);
  c.woodPiece(roundedRect(panel.adjusted(-5, -5, 5, 5), 9), kWalnut, 600, 0, 3.5, 5);
  // The page is 2 pixels inside the panel; the rule sits 64 pixels below its top and is 140 wide,
  // centred.
  const QRectF page = panel.adjusted(2, 2, -2, -2);
  c.fillTexture(roundedRect(page, 5), paper(c, 601));
  const Field m = c.coverage(roundedRect(page, 5));
  c.castShadow(c.outside(m, 9), QPointF(1.0, 1.4), 2.0, 0.5, &m);

  // The panel's lines are the window's to write (layout::about), in the player's language;
  // the art rules the line under the version.
  c.paint([&](QPainter& p) {
    p.setPen(QPen(QColor(140, 100, 60, 160), 0.8));
    p.drawLine(QPointF(page.center().x() - 70, page.top() + 64),
               QPointF(page.center().x() + 70, page.top() + 64));
  });
}

void paintTitle(Canvas& c) {
  paintTitleBoard(c);
  paintTitleBanner(c);
}

namespace {

// A plain oak plate of `size`: a line carved round it inside, a screw in each corner.
void paintPlate(Canvas& c, const layout::Size& size) {
  const QRectF plate = whole(size);
  c.woodPiece(roundedRect(plate, 3), kOak, 700, 0.5, 4, 0);
  const Field where = c.coverage(roundedRect(plate, 3));
  carve(c, where, roundedRect(plate.adjusted(9, 9, -9, -9), 5), 1.1);
  // Screws sit 5.5 pixels in from each corner, whatever the plate's size.
  const double right = size.width - 5.5, bottom = size.height - 5.5;
  c.paint([&](QPainter& p) {
    for (QPointF s : {QPointF(5.5, 5.5), QPointF(right, 5.5), QPointF(5.5, bottom), QPointF(right, bottom)})
      paintScrew(p, s, 2.6, s.x() + s.y());
  });
}

}  // namespace

// Message and notice share one plate and differ only in size.
void paintMessage(Canvas& c) { paintPlate(c, layout::message::kPicturePixels); }

void paintNotice(Canvas& c) { paintPlate(c, layout::nowin::kPicturePixels); }

// ---- the icon --------------------------------------------------------------------------------

void paintIcon(Canvas& c, int size) {
  const double s = size;
  // Below 32 pixels the icon takes 2 steps, rows of 3, 2 and 1 holes; from 32 on it takes 4 steps,
  // the board's 15.
  const bool small = size < 32;
  const double pad = s * 0.03;
  const QPointF a(pad, s * 0.08);
  const QPointF b(s - pad, s * 0.08);
  const QPointF tip(s / 2, s - pad);
  // The bevel grows with size but stays at least 0.8: 1.6 at 64 pixels, 0.8 at 16.
  c.woodPiece(roundedPolygon({a, b, tip}, s * 0.12), kHoney, 800, -4, std::max(0.8, s / 40), 0);

  // The holes lie on a smaller copy of the board's triangle, so each row follows its sides.
  const int steps = small ? 2 : 4;
  const double ab = QLineF(a, b).length();
  const double side = QLineF(a, tip).length();
  const double height = tip.y() - a.y();
  // For this isosceles triangle, area over half the perimeter: ab × height / (ab + 2 side).
  const double inradius = ab * height / (ab + 2 * side);
  // The holes' triangle is the outer one shrunk by `k` about its centroid. At 64 pixels: ab 60.16,
  // side 64.41, height 56.96, inradius 18.13, so k = 1 / (1 + 0.56 × 60.16 / 72.52) ≈ 0.683, and
  // the spacing is 0.683 × 60.16 / 4 ≈ 10.27.
  const double k = 1.0 / (1.0 + 0.56 * ab / (steps * inradius));
  const QPointF centre = (a + b + tip) / 3.0;
  const QPointF a2 = centre + (a - centre) * k;
  const QPointF b2 = centre + (b - centre) * k;
  const QPointF tip2 = centre + (tip - centre) * k;
  const double spacing = k * ab / steps;
  c.paint([&](QPainter& p) {
    int index = 0;
    for (int row = 0; row <= steps; ++row)
      for (int place = 0; place <= steps - row; ++place, ++index) {
        // Each hole steps along the top edge by place and along the left side by row, so rows stay
        // parallel to the top and narrow toward the tip.
        const QPointF at = a2 + (b2 - a2) * (place / double(steps)) +
                           (tip2 - a2) * (row / double(steps));
        paintHole(p, at, spacing * 0.44);
        // Holes get a radius of 0.44 spacing and pegs 0.35; the one empty hole is index 1 on small
        // icons and index 2, the middle of the top row, on large ones.
        if (index != (small ? 1 : 2)) paintPeg(p, at, spacing * 0.35, kOrange, small ? 0.4 : 0.9);
      }
  });
}

}  // namespace trelk::art
