#pragma once
#include <cstdint>

#include <SDL.h>

namespace engine {

/// How a filled quad meets what is under it, as SDL's blend modes NONE, BLEND and ADD do.
enum class QuadBlend : uint8_t { Copy, Blend, Add };

/// A picture in memory, 32-bit ARGB, straight alpha.
struct QuadPicture {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    /// Pixels from one row to the next.
    int stride = 0;
};

/// Whether v (four corners in order, screen pixels, texture coordinates 0-1) is a parallelogram
/// on the screen and in the picture, all corners one colour: a rectangle turned and scaled any
/// way, which FillQuad draws.
bool FillableQuad(const SDL_Vertex* v);

/// Draws the fillable quad v textured with picture into a 32-bit (A)RGB target, inside clip,
/// sampling the nearest texel at each pixel's centre and tinted by the corners' colour.
///
/// SDL's software renderer fills such a quad as two triangles: every pixel of each triangle's
/// bounding box is tested, texture coordinates come from two 64-bit divisions a pixel, and a
/// tinted or blended one goes through a generic per-channel blend. This walks each row's span
/// once, steps the texture coordinates in fixed point and skips transparent texels.
void FillQuad(SDL_Surface* target, const SDL_Rect& clip, const QuadPicture& picture, const SDL_Vertex* v,
              QuadBlend blend);

}  // namespace engine
