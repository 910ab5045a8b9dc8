#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace Engine {

// The coverage of one glyph, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    // From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// One installed typeface in one weight. Faces are opened on first use and live as long as the process.
class FontFace {
public:
    // None when the family is not installed.
    static FontFace* Find(const std::string& family, bool bold);
    // Whatever the system offers as its sans-serif face. Throws when it has no fonts at all.
    static FontFace& SystemDefault(bool bold);

    // A small number that tells the faces apart.
    int Id() const { return m_id; }
    // 0 when the face lacks the character.
    unsigned GlyphIndex(char32_t character) const;
    // Ems.
    float Advance(unsigned glyph) const;
    // All in pixels: the em, how much to fatten the shape all round, and how far to move it to the right.
    GlyphImage Rasterise(unsigned glyph, float size, float outline, float shift);

private:
    FontFace(FT_FaceRec_* face, int id) : m_face(face), m_id(id) {}

    static FontFace* Match(const std::string& family, bool bold, bool exactFamily);

    FT_FaceRec_* m_face;
    int m_id;
    float m_size = 0;
};

} // namespace Engine
