/*
 * Turns draw lists into SDL renderer calls and keeps one device texture for each page, found by
 * the page's serial number. Draw resolves the page of each textured batch, which uploads it on
 * first use and later sends only what was painted since. Present and Capture share Draw and then
 * tend the pages: textures of pages that are gone are freed, and one finished background read may
 * be uploaded. Preload starts such a read on another thread, while the texture itself is made by
 * the caller of Present, Capture or Draw.
 */
#include "engine/backend/GraphicsDevice.h"

#include "base/Error.h"
#include "base/Files.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <memory>
#include <string_view>

namespace Engine {
namespace {

// The bake leaves four pixels round each sprite, which is enough for two halvings.
constexpr int MipmapLevels = 2;
// Leans towards the larger level: thin outlines stay crisp, and nothing shimmers until well below half size.
constexpr float MipmapBias = -0.6f;

// Light computes source x target twice over, so a source of 0.5 leaves the target as it was and
// brighter ones lighten it. The other mode expects colours already multiplied by their alpha. Both
// keep the target's alpha, which Draw has cleared to 255, so a captured picture stays opaque.
SDL_BlendMode BlendModeOf(Blend blend)
{
    if (blend == Blend::Light) {
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    }
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

int Pitch(const Bitmap& bitmap)
{
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

Bitmap ReadPage(const std::string& file)
{
    return Bitmap::FromPng(ReadTextFile(file));
}

template <class Function>
Function GlFunction(const char* name)
{
    // Null when the driver lacks the function, which the caller must check.
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

GraphicsDevice::GraphicsDevice(SDL_Window* window)
    : m_renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
{
    if (!m_renderer)
        Fail("cannot start drawing (OpenGL is needed): {}", SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    // SDL may choose another driver than OpenGL, and AddMipmaps may call OpenGL only when this one
    // is in use.
    m_isOpenGl = std::string_view(info.name) == "opengl";
}

GraphicsDevice::~GraphicsDevice()
{
    // This also frees the textures made with the renderer, so the pages left in the map need no
    // clearing.
    SDL_DestroyRenderer(m_renderer);
}

Vector2Int GraphicsDevice::OutputSize() const
{
    Vector2Int size;
    SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y);
    return size;
}

bool GraphicsDevice::SetVSync(bool on)
{
    // Turning sync off returns false even when it succeeds, because the result tells whether sync
    // is on.
    return SDL_RenderSetVSync(m_renderer, on ? 1 : 0) == 0 && on;
}

void GraphicsDevice::Preload(Texture& page)
{
    // A page that is already known, whether being read or uploaded, is not read again.
    const auto [entry, isNew] = m_pages.try_emplace(page.Serial());
    if (isNew) {
        entry->second.source = &page;
        entry->second.reading = std::async(std::launch::async, ReadPage, page.File());
    }
}

void GraphicsDevice::Present(const DrawList& list)
{
    Draw(list);
    SDL_RenderPresent(m_renderer);
    // Tending after the frame is shown keeps an upload from delaying that frame.
    TendPages();
}

Bitmap GraphicsDevice::Capture(const DrawList& list, Vector2Int size)
{
    // Destroying the target also sends drawing back to the window.
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(m_renderer, target.get()) != 0)
        Fail("cannot capture the screen: {}", SDL_GetError());

    Draw(list);
    Bitmap picture(size.x, size.y);
    // Reads from the current target, so it must run while the texture is still set.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), Pitch(picture)) != 0)
        Fail("cannot capture the screen: {}", SDL_GetError());
    TendPages();
    return picture;
}

void GraphicsDevice::Draw(const DrawList& list)
{
    // The last batch of the frame before leaves its clip set, which would cut off the background.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // Black goes everywhere first, so whatever lies outside the viewport shows as black bars.
    SDL_RenderClear(m_renderer);
    const Rgba background = list.Background();
    const SDL_Rect viewport = ToSdl(list.Viewport());
    SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(m_renderer, &viewport);

    constexpr int Stride = sizeof(Vertex);
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? Resolve(*batch.texture) : nullptr;
        // SDL takes the blend mode of textured geometry from the texture, where Upload sets it,
        // and that of plain geometry from the renderer.
        if (!texture)
            SDL_SetRenderDrawBlendMode(m_renderer, BlendModeOf(batch.blend));
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(m_renderer, &clip);

        const Vertex& first = list.Vertices()[batch.firstVertex];
        // Position, colour and texture coordinates lie together in each Vertex, hence one stride
        // for all three. The pointers start at the batch's first vertex, so its indices count from
        // there and not from the start of the list.
        if (SDL_RenderGeometryRaw(m_renderer, texture, &first.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.u, Stride,
                                  batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount,
                                  sizeof(int)) != 0)
            Fail("cannot draw: {}", SDL_GetError());
    }
}

SDL_Texture* GraphicsDevice::Resolve(Texture& page)
{
    DevicePage& copy = m_pages[page.Serial()];
    // Taken even when there is no texture yet: the first upload sends the whole page, painted part
    // included.
    const PixelRect painted = page.TakePainted();
    if (copy.texture) {
        if (painted.width > 0) {
            const SDL_Rect block = ToSdl(painted);
            // The pointer starts at the block's top left pixel while the pitch stays that of the
            // whole page, so SDL skips the pixels beside the block.
            SDL_UpdateTexture(copy.texture, &block, &page.Pixels().At(painted.x, painted.y), Pitch(page.Pixels()));
        }
        return copy.texture;
    }

    copy.source = &page;
    if (page.File().empty()) {
        copy.texture = Upload(page.Pixels());
    } else {
        // Waits if the background read is unfinished, and an exception thrown by the read comes
        // out here. Taking the result leaves the future invalid, so TendPages does not pick the
        // page again.
        copy.texture = Upload(copy.reading.valid() ? copy.reading.get() : ReadPage(page.File()));
        AddMipmaps(copy.texture);
    }
    return copy.texture;
}

SDL_Texture* GraphicsDevice::Upload(const Bitmap& pixels)
{
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture)
        Fail("cannot make a texture of {} x {}: {}", pixels.width, pixels.height, SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), Pitch(pixels));
    SDL_SetTextureBlendMode(texture, BlendModeOf(Blend::Cover));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// SDL's renderer knows no mipmaps, and without them an icon shown at a third of its size breaks up.
void GraphicsDevice::AddMipmaps(SDL_Texture* texture)
{
    if (!m_isOpenGl)
        return;
    const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto setParameter = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    // The calls below act on the bound texture, so they must stay between binding and unbinding.
    // Giving up here leaves a texture that still draws, with plain linear filtering.
    if (!generate || !setParameter || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    // Stops at level 2: a page 1024 wide gets copies 512 and 256 wide.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipmapLevels);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

// Drops the copies of pages that are gone, and uploads at most one page that has been read.
void GraphicsDevice::TendPages()
{
    // DevicePage does not free its texture, so that must happen before the entry goes. Erasing an
    // entry whose read is still running waits for the read to end.
    std::erase_if(m_pages, [](const auto& entry) {
        const DevicePage& copy = entry.second;
        if (!copy.source.Get() && copy.texture)
            SDL_DestroyTexture(copy.texture);
        return !copy.source.Get();
    });
    for (auto& [serial, copy] : m_pages) {
        // A wait of zero only asks whether the read is done and never holds up the frame. The
        // source can be used because entries without one were erased just above. Returning after
        // one upload spreads many preloaded pages over as many frames.
        if (copy.reading.valid() && copy.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Resolve(*copy.source.Get());
            return;
        }
    }
}

} // namespace Engine
