/*
 * Forwards playback requests to the runtime's AudioSystem and keeps a handle to the one voice that
 * plays clip. Queries look that handle up afresh, so a voice that has ended or whose slot was
 * reused reads as stopped, at time 0. One-shots are started without keeping a handle, so Pause and
 * isPlaying do not reach them, while Stop finds them by owner.
 */
#include "AudioSource.hpp"

#include "AudioClip.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

void AudioSource::Play() {
  // Restarts the clip; one-shots already playing carry on.
  if (system_ && system_->Get(voice_)) system_->StopVoice(voice_.index);
  // Cleared before the enabled check, so a Play that is refused leaves no old handle behind.
  voice_ = {};
  if (!isActiveAndEnabled()) return;
  system_ = gameObject().runtime().GetModule<AudioSystem>();
  if (system_) voice_ = system_->StartVoice(*this, clip, 1.0f, false);
}

void AudioSource::Stop() {
  if (system_) system_->StopAllOf(*this);
  voice_ = {};
}

void AudioSource::Pause() {
  if (system_) system_->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (system_) system_->SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  if (!system_) system_ = gameObject().runtime().GetModule<AudioSystem>();
  if (system_) system_->StartVoice(*this, oneShot, volumeScale, true);
}

bool AudioSource::isPlaying() const {
  const AudioSystem::Voice* v = system_ ? system_->Get(voice_) : nullptr;
  return v && !v->paused;
}

bool AudioSource::isPaused() const {
  const AudioSystem::Voice* v = system_ ? system_->Get(voice_) : nullptr;
  return v && v->paused;
}

float AudioSource::time() const {
  const AudioSystem::Voice* v = system_ ? system_->Get(voice_) : nullptr;
  return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace hh
