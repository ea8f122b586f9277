/*
 * Gathers SDL's events into a queue and feeds them to the engine's input one call at a time. Pump
 * first has Take sort each waiting event: quits and size changes go straight into the result,
 * while pointer, key and text events join the queue. It then applies the queue in order, stops
 * before a second press or release, and leaves the rest for the next call. Mouse and finger events
 * end up as the same kinds of pointer entry.
 */
#include "platform/SdlEvents.h"

#include "engine/Log.h"
#include "platform/SdlVideo.h"

namespace platform {

SdlEvents::SdlEvents(SdlVideo* v, engine::SystemServices* s) : video(v), system(s) {
    // Remembered so that the destructor gives back only a start that succeeded.
    eventsStarted = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsStarted) engine::Log::Warning(std::string("Input: cannot start SDL events (") + SDL_GetError() + ")");
}

SdlEvents::~SdlEvents() {
    if (eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// SDL gives touch positions as fractions of the window, so 0.25 of a width of 800 becomes 200.
// Without a window there is nothing to scale by, and out is left as it was.
bool SdlEvents::TouchPosition(const SDL_TouchFingerEvent& touch, engine::Vec2& out) const {
    SDL_Window* window = touch.windowID ? SDL_GetWindowFromID(touch.windowID) : nullptr;
    if (!window && video) window = video->Window();
    if (!window) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    out = {touch.x * static_cast<float>(w), touch.y * static_cast<float>(h)};
    return true;
}

// Only the last entry can be replaced: a move, a press and another move stay three entries, so the
// press keeps its own position. key holds a key's name or typed text, depending on kind.
void SdlEvents::Queue(Kind kind, engine::Vec2 position, std::string key) {
    // Moves between edges only matter for where the pointer ends up.
    if (kind == Kind::Move && !pending.empty() && pending.back().kind == Kind::Move)
        pending.back().position = position;
    else
        pending.push_back({kind, position, std::move(key)});
}

void SdlEvents::Take(const SDL_Event& event, PumpResult& result) {
    engine::Vec2 at;
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            result.quit = true;
            if (system) system->RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                result.resized = true;
                result.width = event.window.data1;
                result.height = event.window.data2;
                if (video) {
                    result.width = video->Renderer().Width();
                    result.height = video->Renderer().Height();
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // Touches are taken from the finger events, not from the mouse SDL makes of them.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Queue(Kind::Move, {float(event.motion.x), float(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                Queue(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                      {float(event.button.x), float(event.button.y)});
            break;
        case SDL_FINGERDOWN:
            // The first finger down acts as the pointer; others are ignored until it lifts.
            if (!fingerDown && TouchPosition(event.tfinger, at)) {
                fingerDown = true;
                finger = event.tfinger.fingerId;
                Queue(Kind::Down, at);
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown && event.tfinger.fingerId == finger && TouchPosition(event.tfinger, at))
                Queue(Kind::Move, at);
            break;
        case SDL_FINGERUP:
            if (fingerDown && event.tfinger.fingerId == finger) {
                // Cleared before the position is sought, so another finger can take over even if
                // the window is gone.
                fingerDown = false;
                if (TouchPosition(event.tfinger, at)) Queue(Kind::Up, at);
            }
            break;
        case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(event.key.keysym.scancode));
            if (!name || !*name) break;
            // F11 is still queued as a key after the toggle.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && video) video->ToggleFullscreen();
            Queue(Kind::Key, {}, name);
            break;
        }
        case SDL_TEXTINPUT:
            Queue(Kind::Text, {}, event.text.text);
            break;
        default:
            break;
    }
}

PumpResult SdlEvents::Pump(engine::Input& input) {
    PumpResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Take(event, result);

    bool edgeGiven = false;
    while (!pending.empty()) {
        Queued& next = pending.front();
        bool edge = next.kind == Kind::Down || next.kind == Kind::Up;
        // Down, Up, Down in the queue take three calls, so a quick click shows its press and its
        // release in separate calls. Moves, keys and text after the first edge are still taken, up
        // to the next edge.
        if (edge && edgeGiven) break;
        switch (next.kind) {
            case Kind::Move:
                input.pointer = next.position;
                break;
            case Kind::Down:
                input.pointer = next.position;
                // Pump does not clear this mark or pointerReleased; resetting them between calls
                // is left to the owner of input.
                input.pointerPressed = true;
                input.pointerHeld = true;
                break;
            case Kind::Up:
                input.pointer = next.position;
                input.pointerReleased = true;
                input.pointerHeld = false;
                break;
            case Kind::Key:
                input.keysDown.push_back(std::move(next.key));
                break;
            case Kind::Text:
                input.text += next.key;
                break;
        }
        edgeGiven = edgeGiven || edge;
        pending.pop_front();
    }
    return result;
}

}  // namespace platform
