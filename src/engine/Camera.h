#pragma once

#include "engine/Math.h"

namespace engine {

// The orthographic board camera. orthoSize is the half height of the view in world units.
// Screen coordinates are window pixels, origin top-left, y down.
struct Camera {
    Vec2 position;
    float orthoSize = 2.137505f;
    int screenWidth = 1280;
    int screenHeight = 720;

    float PixelsPerUnit() const { return screenHeight / (2.0f * orthoSize); }
    Vec2 WorldToScreen(Vec2 w) const {
        float ppu = PixelsPerUnit();
        return {(w.x - position.x) * ppu + screenWidth * 0.5f, screenHeight * 0.5f - (w.y - position.y) * ppu};
    }
    Vec2 ScreenToWorld(Vec2 s) const {
        float ppu = PixelsPerUnit();
        return {(s.x - screenWidth * 0.5f) / ppu + position.x, (screenHeight * 0.5f - s.y) / ppu + position.y};
    }
};

// The interface canvas: a 1920x1080 reference, scaled to fit the window and letterboxed.
struct CanvasFit {
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;
    int screenWidth = 1280;
    int screenHeight = 720;

    float Scale() const {
        float sx = screenWidth / kWidth, sy = screenHeight / kHeight;
        return sx < sy ? sx : sy;
    }
    Vec2 Offset() const {
        float s = Scale();
        return {(screenWidth - kWidth * s) * 0.5f, (screenHeight - kHeight * s) * 0.5f};
    }
    Vec2 CanvasToScreen(Vec2 c) const { return Offset() + c * Scale(); }
    Vec2 ScreenToCanvas(Vec2 s) const { return (s - Offset()) / Scale(); }
};

}  // namespace engine
