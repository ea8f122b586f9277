/*
 * Moves a number or a point smoothly towards a target, one time step per call. Both versions use a
 * polynomial in place of exponential decay, limit the distance they work with, and stop on the
 * target when a step would pass it.
 */
#include "engine/Math.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    // With smoothTime 0.5 and maxSpeed 10, maxChange is 5: going from 0 to 20, change becomes -5
    // and this step pulls towards 5.
    float shiftedTarget = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = shiftedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    // The default maxSpeed squares to infinity in a float, which leaves the change unclamped.
    if (change.SqrLength() > maxChange * maxChange) change = change.Normalized() * maxChange;
    Vec2 shiftedTarget = current - change;
    Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec2 result = shiftedTarget + (change + temp) * decay;
    Vec2 toTarget = target - current;
    Vec2 past = result - target;
    // A positive dot product means the result lies beyond the target in the direction of travel.
    if (toTarget.x * past.x + toTarget.y * past.y > 0.0f) {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : Vec2{};
    }
    return result;
}

}  // namespace engine
