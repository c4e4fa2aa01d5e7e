#include "engine/render/texture.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/render/gl/gpu_texture.hpp"

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;
/// Smaller copies than this would bleed through the padding of an atlas.
constexpr int smallestMipLevel = 2;
/// What a phone's graphics take at most. The largest atlas of the game is 4096 by 2784.
constexpr int widestImage = 8192;
constexpr long long mostPixels = 4096LL * 4096;

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool startsWith(const std::vector<unsigned char>& bytes, std::initializer_list<unsigned char> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

bool isPng(const std::vector<unsigned char>& bytes) {
    return startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
}

bool isJpeg(const std::vector<unsigned char>& bytes) {
    return startsWith(bytes, {0xff, 0xd8, 0xff});
}

/// The decoder allocates what a PNG's chunk claims before it reads the chunk, so a damaged length would take
/// gigabytes: each chunk (length, type, data, check sum) must lie within the file. It also copies the first
/// picture-data chunk into a buffer that only exists once some data came, so that chunk must not be empty.
bool chunksAreSound(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t signature = 8, framing = 12;
    bool pictureDataSeen = false;
    for (std::size_t at = signature; at + framing <= bytes.size();) {
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - framing) return false;
        if (!pictureDataSeen && std::equal(&bytes[at + 4], &bytes[at + 8], "IDAT")) {
            if (length == 0) return false;
            pictureDataSeen = true;
        }
        at += framing + length;
    }
    return true;
}

/// The decoder writes one entry past its table for a Huffman table of more than 256 codes, so each one that a JPEG
/// defines must hold at most that many, and every segment must lie within the file.
bool huffmanTablesFit(const std::vector<unsigned char>& bytes) {
    constexpr unsigned char marker = 0xff, startOfScan = 0xda, endOfImage = 0xd9, huffmanTables = 0xc4;
    constexpr std::size_t codeLengths = 16, mostCodes = 256;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != marker) return false;
        const unsigned char kind = bytes[at + 1];
        if (kind == marker) {
            ++at;
            continue;
        }
        if (kind == endOfImage) return true;
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return false;
        for (std::size_t table = at + 4; kind == huffmanTables && table < at + 2 + length;) {
            if (table + 1 + codeLengths > at + 2 + length) return false;
            std::size_t codes = 0;
            for (std::size_t i = 0; i < codeLengths; ++i) codes += bytes[table + 1 + i];
            if (codes > mostCodes) return false;
            table += 1 + codeLengths + codes;
        }
        at += 2 + length;
        // The coded picture that follows a scan's header ends at the next marker that is not a byte of it.
        if (kind == startOfScan)
            while (at + 1 < bytes.size() &&
                   !(bytes[at] == marker && bytes[at + 1] != 0 && (bytes[at + 1] < 0xd0 || bytes[at + 1] > 0xd7)))
                ++at;
    }
    return true;
}

/// A damaged header can claim any size, and decoding it would take gigabytes before the data runs out.
bool isUsable(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return false;
    // The game's images are PNGs and JPEGs. The decoder would take any of a dozen formats for what the bytes look
    // like, and a damaged file of a few bytes can keep some of them busy for many seconds.
    if (isPng(bytes) ? !chunksAreSound(bytes) : !isJpeg(bytes) || !huffmanTablesFit(bytes)) {
        log::error("{}: the image is damaged", file.string());
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
        return false;
    if (width > widestImage || height > widestImage || static_cast<long long>(width) * height > mostPixels) {
        log::error("{}: an image of {} by {} pixels is too large to be used", file.string(), width, height);
        return false;
    }
    return true;
}

void upload(const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void makeTarget(GpuTexture& gpu, int width, int height) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    constexpr GLfloat black[] = {0.f, 0.f, 0.f, 1.f};
    glColorMask(true, true, true, true);
    glClearBufferfv(GL_COLOR, 0, black);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

}  // namespace

Image Image::load(const std::filesystem::path& file) {
    Image image;
    const std::vector<unsigned char> encoded = readBytes(file);
    if (!isUsable(file, encoded)) return image;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &image.width, &image.height, nullptr,
                              bytesPerPixel),
        stbi_image_free);
    if (!bytes) return {};
    const int rowSize = image.width * bytesPerPixel;
    image.pixels.reserve(rowSize * image.height);
    for (int row = image.height - 1; row >= 0; --row)
        image.pixels.insert(image.pixels.end(), bytes.get() + row * rowSize, bytes.get() + (row + 1) * rowSize);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    stbi_flip_vertically_on_write(true);
    return stbi_write_png(file.c_str(), width, height, bytesPerPixel, pixels.data(), width * bytesPerPixel) != 0;
}

TexturePtr Texture::fromFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>();
    texture->name = file.stem();
    texture->_file = file;
    // Sheets and level pictures are asked for together and drawn later, so they can be decoded side by side.
    if (currentGlContext) texture->_decoding = std::async(std::launch::async, Image::load, file);
    return stbi_info(file.c_str(), &texture->_width, &texture->_height, nullptr) ? texture : nullptr;
}

TexturePtr Texture::fromImage(Image image) {
    TexturePtr texture = renderTarget(image.width, image.height);
    texture->_image = std::move(image);
    return texture;
}

TexturePtr Texture::renderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->_width = width;
    texture->_height = height;
    return texture;
}

Image Texture::readPixels() const {
    if (!currentGlContext || !GpuTexture::of(*this).framebuffer) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, *_gpu->framebuffer);
    return readFramebuffer(_width, _height);
}

void Texture::writePixels(const Image& image) {
    if (!currentGlContext || image.width != _width || image.height != _height) return;
    glBindTexture(GL_TEXTURE_2D, GpuTexture::of(*this).texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

GpuTexture& GpuTexture::of(const Texture& texture) {
    if (texture._gpu && texture._gpu->texture.isCurrent()) return *texture._gpu;
    GpuTexture& gpu = *(texture._gpu = std::make_shared<GpuTexture>());
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (!texture._file.empty()) {
        const Image image = texture._decoding.valid() ? texture._decoding.get() : Image::load(texture._file);
        if (image.pixels.empty()) log::error("{} cannot be decoded", texture._file.string());
        upload(image);
    } else if (!texture._image.pixels.empty()) {
        upload(texture._image);
    } else {
        makeTarget(gpu, texture._width, texture._height);
    }
    return gpu;
}

Image readFramebuffer(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(width * height * bytesPerPixel)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace engine
