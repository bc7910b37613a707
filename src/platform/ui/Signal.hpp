#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace hh {

// Listeners of an interface event (a click, a slider's new value). Listeners may
// add or remove listeners, themselves included, while the event is being sent:
// removed ones are not called again, added ones wait for the next send.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    entries_.push_back(std::make_unique<Entry>(Entry{++lastId_, std::move(listener), true}));
    return lastId_;
  }
  // False when no live listener has that id.
  bool RemoveListener(int id) {
    for (auto& e : entries_) {
      if (e->id == id && e->live) {
        e->live = false;
        Compact();
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->live = false;
    Compact();
  }
  int listenerCount() const {
    int n = 0;
    for (auto& e : entries_) n += e->live ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    Sending guard(*this);
    // Entries live on the heap, so a listener that adds another does not move the
    // function that is running.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry* e = entries_[i].get();
      if (e->live) e->call(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;
    bool live;
  };
  // Keeps the count right when a listener throws.
  struct Sending {
    explicit Sending(Signal& s) : signal(s) { ++signal.sending_; }
    ~Sending() {
      --signal.sending_;
      signal.Compact();
    }
    Signal& signal;
  };
  void Compact() {
    if (sending_ == 0) std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live; });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  int lastId_ = 0;
  int sending_ = 0;
};

}  // namespace hh
