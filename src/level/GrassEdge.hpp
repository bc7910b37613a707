#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class PolygonCollider2D;

// The grass strip of a ground level. The builder tints the strip's own sprite
// renderer; at start the strip lays copies of that sprite, in that tint, along
// the upper edges of the level's ground outlines (its siblings tagged
// "Ground"), so the grass follows every hill the level file draws.
class GrassEdge : public Component {
 public:
  static constexpr float kPieceLength = 2.0f;
  // Edges steeper than this (rise over run) are banks, not road, and stay bare.
  static constexpr float kSteepest = 1.0f;
  // Shorter edges (a pit's floor, the overlap where two ground pieces meet)
  // would show a piece hanging over their ends; they stay bare.
  static constexpr float kShortest = 1.5f;

  void Start() override;

 private:
  void LayAlong(const PolygonCollider2D& ground);
  void LayPiece(Vec2 worldFrom, Vec2 worldTo);
};

}  // namespace hh
