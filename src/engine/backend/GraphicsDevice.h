#pragma once

#include "base/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <future>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class DrawList;

// Draws draw lists into one window and keeps the device's copies of the pages that they use.
class GraphicsDevice {
public:
    explicit GraphicsDevice(SDL_Window* window);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // The window's size in real pixels.
    Vector2Int OutputSize() const;
    // Returns whether vertical sync is now in force.
    bool SetVSync(bool on);

    // Starts reading a baked page in the background. Present copies it to the device when it is ready, so that its
    // first use costs nothing.
    void Preload(Texture& page);
    void Present(const DrawList& list);
    // Draws the list into a picture instead of the window.
    Bitmap Capture(const DrawList& list, Vector2Int size);

private:
    struct DevicePage {
        Weak<Texture> source;
        std::future<Bitmap> reading;
        SDL_Texture* texture = nullptr;
    };

    void Draw(const DrawList& list);
    SDL_Texture* Resolve(Texture& page);
    SDL_Texture* Upload(const Bitmap& pixels);
    void AddMipmaps(SDL_Texture* texture);
    void TendPages();

    SDL_Renderer* m_renderer;
    bool m_isOpenGl = false;
    // By the page's serial number.
    std::unordered_map<uint64_t, DevicePage> m_pages;
};

} // namespace Engine
