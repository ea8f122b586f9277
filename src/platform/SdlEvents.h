#pragma once

#include <deque>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Services.h"
#include "platform/SdlHandles.h"

namespace platform {

class SdlVideo;

// What a pump saw besides input.
struct PumpResult {
    bool quit = false;
    bool resized = false;
    int width = 0;  // the new output size in pixels when resized
    int height = 0;
};

// Turns SDL events into engine::Input, once per logical frame.
//
// Pointer edges are handed out at most one per frame, in the order they happened: a press and a
// release that arrive in the same pump are a press this frame and a release the next. Events after
// an edge that has to wait (moves, keys) wait with it, so their order is kept. The left mouse button
// and the first finger on a touch screen are the pointer; touch positions become window pixels.
// F11 toggles fullscreen and is still reported as the key "F11".
class SdlEvents {
public:
    // Both may be null: without a video there is no fullscreen and touch uses the event's window.
    explicit SdlEvents(SdlVideo* video = nullptr, engine::SystemServices* system = nullptr);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    // Call once before each engine.RunFrame(); the engine clears the edges at the end of the frame.
    PumpResult Pump(engine::Input& input);

    bool QuitRequested() const { return quitRequested; }
    // Events waiting for a later frame.
    std::size_t QueuedCount() const { return pending.size(); }

private:
    enum class Kind { Move, Down, Up, Key, Text };
    struct Queued {
        Kind kind;
        engine::Vec2 position;
        std::string key;
    };

    void Take(const SDL_Event& event, PumpResult& result);
    void Queue(Kind kind, engine::Vec2 position, std::string key = {});
    bool TouchPosition(const SDL_TouchFingerEvent& finger, engine::Vec2& out) const;

    SdlVideo* video;
    engine::SystemServices* system;
    bool eventsStarted = false;
    bool quitRequested = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    std::deque<Queued> pending;
};

}  // namespace platform
