// Painted at compile time: a point on its path for the animation itself,
// the run styles as play marks, and a cross to close.
#include "apps/geometry/GeometryAnimationArt.h"

#include "apps/shared/ToolbarPicture.h"

namespace geometry_animation_art {

using Pic = toolbar_art::Picture<toolbar_art::kNoGlyphs>;

// A point on an arc: what is animated.
constexpr Pic& PointOnPath(Pic& p) {
    p.Arc(2, 14, 8, 14, -1);
    return p.Fill(6, 5, 8, 7);
}
// A play mark with its tip at x.
constexpr Pic& Play(Pic& p, int x) {
    for (int i = 0; i < 6; ++i) p.VLine(x - 6 + i, 3 + i, 14 - i);
    return p;
}

constexpr Pic Add() {
    Pic p;
    PointOnPath(p);
    return p.HLine(16, 22, 5).VLine(19, 2, 8);
}
constexpr Pic Replace() {
    Pic p;
    PointOnPath(p);
    return p.Line(16, 4, 22, 4).Line(20, 2, 22, 4).Line(22, 8, 16, 8).Line(18, 10, 16, 8);
}
constexpr Pic Trace() {
    Pic p;
    return p.Dots(2, 14).Fill(19, 4, 21, 6);
}
constexpr Pic Go() {
    Pic p;
    return Play(p, 15);
}
constexpr Pic GoCycle() {
    Pic p;
    Play(p, 11);
    return p.Arc(13, 21, 17, 8, -1).Line(21, 8, 21, 12).Line(19, 10, 21, 12);
}
constexpr Pic GoToAndFro() {
    Pic p;
    p.HLine(3, 20, 8).Line(3, 8, 7, 4).Line(3, 8, 7, 12);
    return p.Line(20, 8, 16, 4).Line(20, 8, 16, 12);
}
constexpr Pic Stop() { return Pic().Fill(7, 4, 16, 13); }
constexpr Pic Close() { return Pic().Line(7, 4, 16, 13).Line(16, 4, 7, 13).Line(8, 4, 17, 13).Line(17, 4, 8, 13); }

constexpr Pic kAdd = Add(), kReplace = Replace(), kTrace = Trace(), kGo = Go(), kGoCycle = GoCycle(),
              kGoToAndFro = GoToAndFro(), kStop = Stop(), kClose = Close();

constexpr KitBitmap picture(const Pic& p) { return toolbar_art::Bitmap(p); }

} // namespace geometry_animation_art

namespace anime_art = geometry_animation_art;

KitBitmap gbGeomAnimeAdd = anime_art::picture(anime_art::kAdd);
KitBitmap gbGeomAnimeReplace = anime_art::picture(anime_art::kReplace);
KitBitmap gbGeomAnimeTrace = anime_art::picture(anime_art::kTrace);
KitBitmap gbGeomAnimeGo = anime_art::picture(anime_art::kGo);
KitBitmap gbGeomAnimeGoCycle = anime_art::picture(anime_art::kGoCycle);
KitBitmap gbGeomAnimeGoToAndFro = anime_art::picture(anime_art::kGoToAndFro);
KitBitmap gbGeomAnimeStop = anime_art::picture(anime_art::kStop);
KitBitmap gbGeomAnimeClose = anime_art::picture(anime_art::kClose);
