/*
 * Forwards one object's sound requests to its backend, remembering the voice of the last Play (-1
 * for none) so that SetVolume and Stop can reach it; one-shot voices are not kept.
 */
#include "engine/Audio.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (audio && voice >= 0) audio->SetVolume(voice, volume);
}

void AudioSource::Play() {
    if (!audio || clip.empty()) return;
    // Only one voice is remembered, so the old one must stop before its number is overwritten.
    Stop();
    voice = audio->Play(clip, volume, loop);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    if (audio && !oneShotClip.empty()) audio->Play(oneShotClip, volume, false);
}

void AudioSource::Stop() {
    if (audio && voice >= 0) audio->Stop(voice);
    voice = -1;
}

bool AudioSource::IsPlaying() const {
    return audio && voice >= 0 && audio->IsPlaying(voice);
}

}  // namespace engine
