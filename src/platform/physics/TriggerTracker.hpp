#pragma once
#include <cstddef>
#include <vector>

namespace hh {

class Collider2D;

// Which trigger overlaps the game has been told about. Box2D reports shape
// contacts one by one, at moments when game code must not run; this keeps a
// count of touching contacts per pair of colliders and turns the difference
// between "touching now" and "told so" into enter, stay and exit calls at a
// safe point. One pair can have several contacts (a concave collider is made
// of several shapes, an edge chain of several edges).
class TriggerTracker {
 public:
  TriggerTracker();

  void ContactBegan(Collider2D& a, Collider2D& b);
  void ContactEnded(Collider2D& a, Collider2D& b);

  // After a world step: enters for new overlaps, stays for lasting ones, exits
  // for ended ones.
  void DeliverStep();
  // Between steps (a collider or body went away): only the exits.
  void DeliverExits();
  // The collider's memory is going without the usual teardown: drop its pairs
  // without telling anyone.
  void Forget(const Collider2D& collider);

  bool Overlapping(const Collider2D& a, const Collider2D& b) const;
  size_t pairCount() const { return pairs_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    int contacts;
    bool told;  // the game was told this pair overlaps
  };

  int Find(const Collider2D& a, const Collider2D& b) const;
  void Report(size_t index, Kind kind);
  void ReportExits();
  void Compact();
  static void Notify(Collider2D& self, Collider2D& other, Kind kind);

  std::vector<Pair> pairs_;
  bool delivering_ = false;
};

}  // namespace hh
