#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Frames.h"
#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {

// Screen-space rectangle in window pixels: top-left corner and size.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// A text drawn larger than its box: its lines wider than the box, or more of them than the box is
// high (in window pixels, as laid out by the real font).
struct TextOverflow {
    std::string text;
    ScreenRect box;
    int width = 0;
    int height = 0;
};

// What drawing needs from a video backend. Drawing only reads game state.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool LoadPages(const std::vector<std::string>& pagePaths) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawFrame(const Frame& frame, ScreenRect dst, float angleDegrees, bool flipX, bool flipY,
                           Color tint) = 0;
    virtual void FillRect(ScreenRect dst, Color color) = 0;
    virtual void DrawText(std::string_view utf8, float pixelSize, ScreenRect box, TextAlign align, Color color,
                          bool outline) = 0;
    virtual void EndFrame() = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // A new scene is about to be drawn for the first time: a backend may let go of pictures the
    // new scene turns out not to draw.
    virtual void SceneChanged() {}
    // Gets the picture ready to be drawn later as DrawFrame would draw it, drawing nothing (its
    // page read, what drawing it at that size needs made). What is readied counts as drawn by the
    // scene being drawn, or by the next one when it comes before that scene's first frame.
    virtual void DrawAhead(const Frame&, ScreenRect, float, bool, bool, Color) {}
    // The texts that did not fit their boxes since the last call (backends that lay out text).
    virtual std::vector<TextOverflow> TakeTextOverflows() { return {}; }
};

// Draws nothing; for headless runs and tests.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int w = 1280, int h = 720) : width(w), height(h) {}
    bool LoadPages(const std::vector<std::string>&) override { return true; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void BeginFrame(Color) override {}
    void DrawFrame(const Frame&, ScreenRect, float, bool, bool, Color) override { ++draws; }
    void FillRect(ScreenRect, Color) override { ++draws; }
    void DrawText(std::string_view, float, ScreenRect, TextAlign, Color, bool) override { ++draws; }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    int draws = 0;

private:
    int width, height;
};

}  // namespace engine
