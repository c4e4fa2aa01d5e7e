#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GpuTexture;

/// RGBA bytes, bottom row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// Empty when the file cannot be decoded.
    static Image load(const std::filesystem::path& file);
    bool savePng(const std::filesystem::path& file) const;
};

/// An image file, decoded only if something can draw it, or a target that cameras draw into and that keeps its
/// contents. Texture coordinate (0, 0) is the bottom left. It lives for as long as anything holds it.
class Texture {
public:
    std::string name;

    /// None when the file is no image.
    static std::shared_ptr<Texture> fromFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture> fromImage(Image image);
    static std::shared_ptr<Texture> renderTarget(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    /// For render targets. With nothing to draw with, the image is empty.
    Image readPixels() const;
    void writePixels(const Image& image);

private:
    friend struct GpuTexture;

    int _width = 0, _height = 0;
    std::filesystem::path _file;
    Image _image;
    mutable std::future<Image> _decoding;
    mutable std::shared_ptr<GpuTexture> _gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
