#include "GlobalFunctionsPrefab.hpp"

#include <iterator>

#include "content/AdvertisingStandInPrefab.hpp"
#include "content/GoldOverlayPrefab.hpp"
#include "content/OptionsPanelPrefab.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "services/GlobalFunctions.hpp"

namespace hh {

namespace {
constexpr Vec2 kIconArt{60.0f, 60.0f};
// The clip loop below runs to kSoundCount, so a file table of another length stops the build here.
static_assert(std::size(GlobalFunctionsPrefab::kSoundFiles) == GlobalFunctions::kSoundCount);
}  // namespace

void GlobalFunctionsPrefab::Build(GameObject& root) {
  Runtime& runtime = root.runtime();
  // Everything is in place before the services object wakes.
  runtime.BeginBuild();
  root.tag = GlobalFunctions::kTag;
  GlobalFunctions* services = root.AddComponent<GlobalFunctions>();

  AudioSource* source = root.AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->group = AudioGroup::Sounds;
  services->uiSound = source;
  for (int n = 0; n < GlobalFunctions::kSoundCount; ++n) services->uiSounds[n] = AudioClip::Load(kSoundFiles[n]);

  services->newGoldPanelPrefab = GoldOverlayPrefab::Make();
  services->optionsPanelPrefab = OptionsPanelPrefab::Make();
  services->soundSprites = {Sprite{"ui/sound_on.svg", kIconArt}, Sprite{"ui/sound_off.svg", kIconArt}};
  // Without an audio system the mixer pointer is left as it was.
  if (AudioSystem* audio = AudioSystem::Find()) services->audioMixer = &audio->mixer();

  AdvertisingStandInPrefab::Build(*runtime.CreateObject("AdvertisingStandIn", &root.transform()));
  runtime.EndBuild();
}

}  // namespace hh
