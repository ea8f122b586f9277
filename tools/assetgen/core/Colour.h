#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace assetgen {

// An sRGB colour with straight (not premultiplied) alpha.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // "#rrggbb" or "#rrggbbaa".
    static Colour Hex(std::string_view hex);
    static Colour Rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    // Hue in degrees, saturation and value in 0..1.
    static Colour Hsv(double hue, double sat, double val, double a = 1.0);

    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour Mix(const Colour& other, double t) const;
    // Towards white (amount > 0) or black (amount < 0) by |amount| in 0..1.
    Colour Shade(double amount) const;

    // "#rrggbb"; the alpha goes into a separate opacity attribute.
    std::string Css() const;
};

}  // namespace assetgen
