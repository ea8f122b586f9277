/*
 * Defines the plain value types for points, rectangles and colours, and declares the damping
 * functions that move numbers and points over time. The types own nothing and check nothing, so
 * callers must pass sensible sizes and divisors.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, so two points that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: to test for a distance within 5, compare this
    // with 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // A vector no longer than 1e-5 has no usable direction and gives zero, so the result is
        // not always of length 1.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

// Axis-aligned rectangle given by its centre and size.
struct Rect {
    Vec2 centre;
    Vec2 size;

    constexpr float Left() const { return centre.x - size.x * 0.5f; }
    constexpr float Right() const { return centre.x + size.x * 0.5f; }
    constexpr float Bottom() const { return centre.y - size.y * 0.5f; }
    // Top is the larger y: a centre y of 2 and a height of 6 give Bottom -1 and Top 5. A negative
    // size would swap the edges and make Contains fail for every point.
    constexpr float Top() const { return centre.y + size.y * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top(); }
    // Touching counts: spans of 0 to 2 and 2 to 4 overlap at 2.
    constexpr bool Overlaps(const Rect& o) const {
        return Left() <= o.Right() && o.Left() <= Right() && Bottom() <= o.Top() && o.Bottom() <= Top();
    }
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Keeps white's red, green and blue, so a fade between White and Clear changes only alpha.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

// Critically damped spring towards target; velocity is carried between calls.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed = 1e30f);
// Keep a separate velocity for each value being moved; zero starts it from rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);

}  // namespace engine
