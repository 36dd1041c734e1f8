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

}  // namespace

void ClipCutter::Subtract(const SDL_Rect& from, const SDL_Rect* holes, size_t count) {
  pieces_.assign(1, from);
  for (size_t i = 0; i < count && !pieces_.empty(); ++i) {
    next_.clear();
    for (const SDL_Rect& p : pieces_) SubtractOne(p, holes[i], next_);
    pieces_.swap(next_);
  }
}

const std::vector<SDL_Rect>& ClipCutter::InsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds) {
  out_.clear();
  for (size_t i = 0; i < boxes.size(); ++i) {
    SDL_Rect inBounds;
    if (SDL_IntersectRect(&boxes[i], &bounds, &inBounds) == SDL_FALSE) continue;
    Subtract(inBounds, boxes.data(), i);
    out_.insert(out_.end(), pieces_.begin(), pieces_.end());
  }
  return out_;
}

const std::vector<SDL_Rect>& ClipCutter::OutsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds) {
  out_.clear();
  if (SDL_RectEmpty(&bounds)) return out_;
  Subtract(bounds, boxes.data(), boxes.size());
  out_.swap(pieces_);
  return out_;
}

}  // namespace eng::sdl
