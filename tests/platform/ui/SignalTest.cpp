/*
 * Checks what a signal sends when listeners leave between sends and when they edit the list during
 * one, by comparing a log the listeners append to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Signal.hpp"

namespace hh {
namespace {

TEST(SignalTest, RemovedListenersAreNotCalled) {
  Signal<> s;
  std::string log;
  int a = s.AddListener([&] { log += "a"; });
  s.AddListener([&] { log += "b"; });
  s.Invoke();
  EXPECT_TRUE(s.RemoveListener(a));
  EXPECT_FALSE(s.RemoveListener(a));
  s.Invoke();
  s.RemoveAllListeners();
  s.Invoke();
  EXPECT_EQ(log, "abb");
  EXPECT_EQ(s.listenerCount(), 0);
}

TEST(SignalTest, ListenersMayChangeTheListWhileItIsSent) {
  Signal<int> s;
  std::string log;
  int once = 0;
  // Captured by reference, so the id assigned after AddListener returns is the one removed during
  // the send.
  once = s.AddListener([&](int v) {
    log += "once" + std::to_string(v) + " ";
    s.RemoveListener(once);
    // Added while sending: heard from the next send on.
    s.AddListener([&](int w) { log += "late" + std::to_string(w) + " "; });
  });
  s.AddListener([&](int v) {
    log += "stay" + std::to_string(v) + " ";
    if (v == 2) s.RemoveAllListeners();
  });
  s.AddListener([&](int v) { log += "last" + std::to_string(v) + " "; });
  s.Invoke(1);
  // Clearing takes effect within this send: after stay2, neither last nor late hears 2.
  s.Invoke(2);
  s.Invoke(3);
  EXPECT_EQ(log, "once1 stay1 last1 stay2 ");
}

}  // namespace
}  // namespace hh
