#pragma once
#include "engine/platform/display.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Window;
class PointLights;
struct View;

/// Draws the scene through a window's OpenGL context. One exists at a time, and only while an engine does.
class Renderer {
public:
    /// `economy` does without multisampling and grain, and softens shadow edges only where it finds them, for drawing
    /// in real time without a GPU.
    enum class Finish { fine, economy };

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// Merged batches kept for the frames to come.
        std::size_t keptBatches = 0;
    };

    Renderer(const Window& window, Finish finish);
    ~Renderer();
    static Renderer* current();

    /// Into the window, as large as fits, with bars around it.
    void drawToWindow();
    /// Without showing it.
    void draw(Resolution size);
    Image screenshot(Resolution size);
    void drawIntoTarget(const Camera& camera);
    /// Waits until all drawing has been done.
    void finishDrawing() const;
    /// Of the last frame, shadows included.
    Statistics statistics() const;
    /// 0 when shadows are off.
    int shadowMapSize() const;

private:
    struct Device;
    struct Destination;
    /// A drawable with what it is drawn in the order of.
    struct Keyed {
        int queue, second, third;
        std::size_t place;
        const Drawable* drawable;
    };

    void drawScreen(const Destination& destination);
    void drawCamera(const Camera& camera, const Destination& destination);
    void drawShadowMap(const Camera& camera, const View& view);
    void drawConsole();
    void collectVisible(const Camera& camera, const View& view, const PointLights& lights);
    void sortVisible(const Camera& camera, const View& view);
    void drawInOrder(std::span<const Drawable* const> drawables);
    void setView(const View& view);

    const Window& _window;
    Finish _finish;
    std::unique_ptr<Device> _device;
    RenderList _list;
    std::vector<Drawable> _particles;
    std::vector<Drawable> _silhouettes;
    std::vector<const Drawable*> _visible;
    std::vector<const Drawable*> _casters;
};

}  // namespace engine
