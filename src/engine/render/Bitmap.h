#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One pixel or vertex colour. The colour channels are premultiplied by alpha, so that filtering leaves no dark
// fringes, and a colour with zero alpha adds light instead of covering what is behind it.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

// A block of pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A picture in main memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {});

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // The channels are stored as they are, without undoing the premultiplication.
    std::string ToPng() const;
    // Throws when the bytes are not a PNG file.
    static Bitmap FromPng(const std::string& bytes);
};

} // namespace Engine
