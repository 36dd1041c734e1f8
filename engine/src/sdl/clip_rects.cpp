#include "clip_rects.hpp"

namespace eng::sdl {

namespace {

// Up to four pieces: the bands above and below the hole, then its left and right sides.
void SubtractOne(const SDL_Rect& piece, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
  SDL_Rect cut;
  if (SDL_IntersectRect(&piece, &hole, &cut) == SDL_FALSE) {
    out.push_back(piece);
    return;
  }
  const int pieceRight = piece.x + piece.w;
  const int pieceBottom = piece.y + piece.h;
  const int cutRight = cut.x + cut.w;
  const int cutBottom = cut.y + cut.h;
  if (cut.y > piece.y) out.push_back({piece.x, piece.y, piece.w, cut.y - piece.y});
  if (cutBottom < pieceBottom) out.push_back({piece.x, cutBottom, piece.w, pieceBottom - cutBottom});
  if (cut.x > piece.x) out.push_back({piece.x, cut.y, cut.x - piece.x, cut.h});
  if (cutRight < pieceRight) out.push_back({cutRight, cut.y, pieceRight - cutRight, cut.h});
}

std::vector<SDL_Rect> Subtract(const SDL_Rect& from, const SDL_Rect* holes, size_t count) {
  std::vector<SDL_Rect> pieces{from};
  std::vector<SDL_Rect> next;
  for (size_t i = 0; i < count && !pieces.empty(); ++i) {
    next.clear();
    for (const SDL_Rect& p : pieces) SubtractOne(p, holes[i], next);
    pieces.swap(next);
  }
  return pieces;
}

}  // namespace

std::vector<SDL_Rect> InsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds) {
  std::vector<SDL_Rect> out;
  for (size_t i = 0; i < boxes.size(); ++i) {
    SDL_Rect inBounds;
    if (SDL_IntersectRect(&boxes[i], &bounds, &inBounds) == SDL_FALSE) continue;
    for (const SDL_Rect& r : Subtract(inBounds, boxes.data(), i)) out.push_back(r);
  }
  return out;
}

std::vector<SDL_Rect> OutsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds) {
  if (SDL_RectEmpty(&bounds)) return {};
  return Subtract(bounds, boxes.data(), boxes.size());
}

}  // namespace eng::sdl
