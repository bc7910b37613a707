#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace hh {

class GlobalFunctions;
class KeyValueStore;
class SerializationData;

// Runs once per process in the first scene: makes sure a save record exists,
// carries over progress from the older key-value store, counts the launch,
// settles the advertising consent status, starts advertising where the status
// allows it, and after a short pause replaces the first scene by the menu.
class LaunchManager : public Component {
 public:
  static constexpr float kMenuDelaySeconds = 2.5f;
  static constexpr int kCountedLaunches = 100;  // gameStarts is held here
  // The old store's name once a newer save has made it obsolete.
  static constexpr const char* kSetAsideSuffix = ".old";

  // Statuses of statusEEA.
  static constexpr int kStatusUnknown = 0;
  static constexpr int kStatusOutsideEEA = 1;
  static constexpr int kStatusInsideEEA = 2;
  static constexpr int kStatusPersonalised = 3;
  static constexpr int kStatusNonPersonalised = 4;

  Ref<GlobalFunctions> globalFunctions;  // scene: the services object of the same scene

  void Start() override;
  const MethodTable* Methods() const override;

  // Asks for the consent status while it is unknown, then starts advertising
  // as the status allows; an unknown status or one with no type chosen waits for the menu.
  void EEACheck();
  Routine LoadLevel();

  // Copies the older store's progress into the record, key by key in the
  // store's order; a key the store lacks reads as 0.
  static void Migrate(const KeyValueStore& store, SerializationData& record);
  // The region from the consent source as a statusEEA value; unknown when it cannot tell.
  static int AskConsentStatus();

 private:
  void MigrateOldStore();
  static void ClearStore(KeyValueStore& store);
  static void SetStoreAside(KeyValueStore& store);
  void StartAdvertising(int npa);
};

}  // namespace hh
