#include "TriggerTracker.hpp"

#include <algorithm>

#include "Collider2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace hh {

namespace {
constexpr size_t kExpectedPairs = 256;
}

TriggerTracker::TriggerTracker() { pairs_.reserve(kExpectedPairs); }

int TriggerTracker::Find(const Collider2D& a, const Collider2D& b) const {
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) return static_cast<int>(i);
  }
  return -1;
}

void TriggerTracker::ContactBegan(Collider2D& a, Collider2D& b) {
  int i = Find(a, b);
  if (i >= 0) {
    ++pairs_[i].contacts;
    return;
  }
  // The trigger side first, so that its object hears of the overlap first.
  bool swap = !a.isTrigger() && b.isTrigger();
  pairs_.push_back({swap ? &b : &a, swap ? &a : &b, 1, false});
}

void TriggerTracker::ContactEnded(Collider2D& a, Collider2D& b) {
  int i = Find(a, b);
  if (i >= 0 && pairs_[i].contacts > 0) --pairs_[i].contacts;
}

void TriggerTracker::DeliverStep() {
  if (delivering_) return;
  delivering_ = true;
  // Index loop, reading the pair afresh each time: a report may end other
  // overlaps (never start new ones, those only come from a world step).
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (!p.a) continue;
    if (p.contacts > 0) {
      // A destroyed collider takes part in no new reports; its exit comes when
      // its shapes are removed at the end of the frame.
      if (!p.a->IsAlive() || !p.b->IsAlive()) continue;
      Kind kind = p.told ? Kind::Stay : Kind::Enter;
      p.told = true;
      Report(i, kind);
    } else if (p.told) {
      p.told = false;
      Report(i, Kind::Exit);
    }
  }
  ReportExits();
  delivering_ = false;
  Compact();
}

void TriggerTracker::DeliverExits() {
  if (delivering_) return;  // the running delivery picks them up
  delivering_ = true;
  ReportExits();
  delivering_ = false;
  Compact();
}

void TriggerTracker::ReportExits() {
  bool reported = true;
  while (reported) {
    reported = false;
    for (size_t i = 0; i < pairs_.size(); ++i) {
      Pair& p = pairs_[i];
      if (!p.a || p.contacts > 0 || !p.told) continue;
      p.told = false;
      Report(i, Kind::Exit);
      reported = true;
    }
  }
}

void TriggerTracker::Report(size_t index, Kind kind) {
  Collider2D* a = pairs_[index].a;
  Collider2D* b = pairs_[index].b;
  Notify(*a, *b, kind);
  Notify(*b, *a, kind);
}

void TriggerTracker::Notify(Collider2D& self, Collider2D& other, Kind kind) {
  const auto& components = self.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    switch (kind) {
      case Kind::Enter: c->OnTriggerEnter2D(other); break;
      case Kind::Stay: c->OnTriggerStay2D(other); break;
      case Kind::Exit: c->OnTriggerExit2D(other); break;
    }
  }
}

void TriggerTracker::Forget(const Collider2D& collider) {
  for (Pair& p : pairs_) {
    if (p.a != &collider && p.b != &collider) continue;
    p.a = p.b = nullptr;
    p.contacts = 0;
    p.told = false;
  }
  if (!delivering_) Compact();
}

void TriggerTracker::Compact() {
  std::erase_if(pairs_, [](const Pair& p) { return !p.a || (p.contacts == 0 && !p.told); });
}

bool TriggerTracker::Overlapping(const Collider2D& a, const Collider2D& b) const {
  int i = Find(a, b);
  return i >= 0 && pairs_[i].contacts > 0;
}

}  // namespace hh
