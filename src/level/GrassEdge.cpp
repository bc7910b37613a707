/*
 * Covers the gentle upper edges of the level's ground with child sprites. Start finds the tagged
 * siblings, LayAlong picks edges in the collider's local space and hands their ends on in world
 * space, and LayPiece spaces the copies. Sprite, tint and sorting come from this object's own
 * renderer, which must be set up before Start runs.
 */
#include "level/GrassEdge.hpp"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {
namespace {

constexpr const char* kGroundTag = "Ground";
// How far above and below an edge's middle the outline is probed to tell a
// top edge (ground below it, air above) from a bottom or side one.
constexpr float kProbe = 0.05f;

// Even-odd test: each edge crossed by a ray from p toward +x flips the answer. The height
// comparison comes first, so level edges never reach the division.
bool Inside(const std::vector<Vec2>& outline, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

void GrassEdge::Start() {
  Transform* level = transform().parent();
  for (Transform* child : level->children()) {
    GameObject& object = child->gameObject();
    if (!object.CompareTag(kGroundTag)) continue;
    if (auto* ground = object.GetComponent<PolygonCollider2D>()) LayAlong(*ground);
  }
}

void GrassEdge::LayAlong(const PolygonCollider2D& ground) {
  const std::vector<Vec2>& outline = ground.points();
  const Transform& at = ground.transform();
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    const float run = std::fabs(b.x - a.x);
    if (run == 0.0f || std::fabs(b.y - a.y) > kSteepest * run || Vec2::Distance(a, b) < kShortest) continue;
    const Vec2 middle = (a + b) * 0.5f;
    // Probing both sides makes the result independent of the direction in which the outline is
    // wound.
    if (Inside(outline, middle + Vec2{0.0f, kProbe}) || !Inside(outline, middle - Vec2{0.0f, kProbe})) continue;
    // Taken right to left, the angle would be near 180 and the grass would hang upside down.
    const Vec2 left = a.x < b.x ? a : b;
    const Vec2 right = a.x < b.x ? b : a;
    LayPiece(at.TransformPoint(left), at.TransformPoint(right));
  }
}

void GrassEdge::LayPiece(Vec2 worldFrom, Vec2 worldTo) {
  const SpriteRenderer* own = GetComponent<SpriteRenderer>();
  const Vec2 along = worldTo - worldFrom;
  // Rounded up so pieces overlap instead of leaving gaps: a length of 5 takes 3 pieces, centred at
  // 1/6, 3/6 and 5/6 of the edge.
  const int pieces = static_cast<int>(std::ceil(along.Length() / kPieceLength));
  const float angle = std::atan2(along.y, along.x) * Mathf::kRad2Deg;
  for (int k = 0; k < pieces; ++k) {
    GameObject* piece = gameObject().runtime().CreateObject("GrassPiece", &transform());
    piece->transform().SetPosition(worldFrom + along * ((k + 0.5f) / pieces));
    piece->transform().SetAngle(angle);
    auto* renderer = piece->AddComponent<SpriteRenderer>();
    renderer->sprite = own->sprite;
    renderer->color = own->color;
    renderer->SetSortingLayer(own->sortingLayer());
    renderer->sortingOrder = own->sortingOrder;
  }
}

}  // namespace hh
