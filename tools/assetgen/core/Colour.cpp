/*
 * Turns hex text and HSV values into channels of 0..1, blends colours, and writes them back as
 * hex. Channels may leave 0..1 in between, as Mix does not clamp; they are brought into range only
 * when Css writes them.
 */
#include "core/Colour.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("bad hex colour digit");
}

int Channel(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

Colour Colour::Hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) throw std::invalid_argument("bad hex colour");
    auto byte = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0; };
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0};
}

Colour Colour::Hsv(double hue, double sat, double val, double a) {
    // The inner remainder can be negative, so a turn is added and the remainder taken again: -30
    // becomes 330, then 5.5, which is sector 5.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    int sector = static_cast<int>(hue);
    double f = hue - sector;
    double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    switch (sector) {
        case 0:
            return {val, t, p, a};
        case 1:
            return {q, val, p, a};
        case 2:
            return {p, val, t, a};
        case 3:
            return {p, q, val, a};
        case 4:
            return {t, p, val, a};
        default:
            return {val, p, q, a};
    }
}

Colour Colour::Mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Colour Colour::Shade(double amount) const {
    // The target has this colour's own alpha, so shading leaves the alpha unchanged.
    Colour target = amount >= 0 ? Colour{1, 1, 1, a} : Colour{0, 0, 0, a};
    return Mix(target, std::fabs(amount));
}

std::string Colour::Css() const {
    // Exactly '#', six digits and the terminator; Channel's limit of 255 keeps each channel to two
    // digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", Channel(r), Channel(g), Channel(b));
    return buf;
}

}  // namespace assetgen
