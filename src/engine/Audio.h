#pragma once

#include <string>
#include <vector>

namespace engine {

// What sound needs from an audio backend. Clips are named; the backend maps names to files.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip and returns its voice, or -1 when it cannot play (unknown clip, no device).
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

// Plays nothing but remembers what was asked, so tests can check sound requests.
class NullAudio final : public AudioBackend {
public:
    int Play(const std::string& clip, float, bool loop) override {
        // Keeps the recent clips (at least the last 256) for tests, trimmed in batches.
        if (played.size() >= 512) played.erase(played.begin(), played.begin() + 256);
        played.push_back(clip);
        return loop ? nextVoice++ : -1;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    std::vector<std::string> played;

private:
    int nextVoice = 1;
};

// A per-object sound player: one clip with play and stop, plus layered one-shots.
class AudioSource {
public:
    explicit AudioSource(AudioBackend* backend = nullptr) : audio(backend) {}
    void SetBackend(AudioBackend* backend) { audio = backend; }
    std::string clip;
    bool loop = false;
    void SetVolume(float v);
    float Volume() const { return volume; }
    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    bool IsPlaying() const;

private:
    AudioBackend* audio;
    float volume = 1.0f;
    int voice = -1;
};

}  // namespace engine
