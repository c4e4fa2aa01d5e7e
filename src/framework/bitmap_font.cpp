/*
 * Reads XML font descriptions into tables of glyphs, makes a material for each font's texture, and
 * serves both by name to the sprites that show single characters. The loader's methods are static
 * and share one registry, `loaded`. Constructing a loader empties that registry and finds the
 * shader, so it has to happen before loadSheet(). A glyph carries the name of its texture, and
 * QVFontCharacterSprite uses that name to find the material whenever a glyph is shown.
 */
#include "framework/bitmap_font.hpp"

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "framework/sheet_files.hpp"

namespace {

using sheet_files::integer;
using sheet_files::lookUp;
using Glyph = std::shared_ptr<QVBitmapFontCharacter>;

// The two tables have different keys: fonts go by the xmlPath given to loadSheet(), materials by
// the file name of the texture. A font's name therefore does not find its material.
struct Fonts {
    sheet_files::Registry<QVFontSheet> characterSprites;
    sheet_files::Registry<engine::MaterialPtr> fontMaterials;
    const engine::Shader* unlitShader = nullptr;
} loaded;

// Drops the shader along with the tables, so a loader must be constructed again before new fonts
// get their materials.
const engine::ResetHook forgetFonts([] { loaded = {}; });

Glyph readGlyph(pugi::xml_node element) {
    const auto id = integer(element, "id"), x = integer(element, "x"), y = integer(element, "y");
    const auto width = integer(element, "width"), height = integer(element, "height");
    const auto xOffset = integer(element, "xoffset"), yOffset = integer(element, "yoffset");
    const auto xAdvance = integer(element, "xadvance");
    // Tests whether each number could be read, not its value, so a blank character with a width of
    // 0 passes. One unreadable number drops this glyph only; readGlyphs() goes on with the next.
    if (!id || !x || !y || !width || !height || !xOffset || !yOffset || !xAdvance) {
        engine::log::error("QVBitmapFontLoader > skipping a malformed char: {}", element.attribute("id").value());
        return nullptr;
    }
    // The id is the character's code point: 65 gives the name "fontChar_A".
    const auto code = static_cast<char32_t>(*id);
    auto glyph = std::make_shared<QVBitmapFontCharacter>();
    glyph->initCharacterData("fontChar_" + engine::encodeUtf8(code), *width, *height, *x, *y,
                             static_cast<float>(*xOffset), static_cast<float>(*yOffset), static_cast<float>(*xAdvance),
                             code);
    return glyph;
}

void readGlyphs(QVFontSheet& sheet, const pugi::xml_document& description, const std::string& textureName,
                const engine::Texture& texture) {
    const pugi::xml_node common = sheet_files::elements(description, "common").first().node();
    // Glyph positions are measured in the scale the description states, so that is preferred to
    // the size of the loaded texture, which only fills in when the value is missing. The lower
    // limit of 1 keeps a stated 0 from becoming the sheet's size.
    const int sheetWidth = std::max(1, integer(common, "scaleW").value_or(texture.width()));
    const int sheetHeight = std::max(1, integer(common, "scaleH").value_or(texture.height()));
    if (const auto lineHeight = integer(common, "lineHeight")) sheet.LineHeight = static_cast<float>(*lineHeight);

    for (const pugi::xpath_node& element : sheet_files::elements(description, "char")) {
        const Glyph glyph = readGlyph(element.node());
        if (!glyph) continue;
        // This is the key under which loadSheet() stored the material; materialOf() looks it up
        // again when the glyph is shown.
        glyph->atlasTexName = textureName;
        glyph->prepArraysWithNumFrames(1);
        glyph->createBaseRenderDataFromSourceSize(sheetWidth, sheetHeight);
        // If an id occurs twice, the later glyph replaces the earlier.
        sheet.FontDictionary[glyph->keyCode] = glyph;
    }
}

}  // namespace

void QVBitmapFontCharacter::initCharacterData(std::string inSpriteName, int inW, int inH, int inOX, int inOY,
                                              float inXoffset, float inYoffset, float inXAdvance, char32_t inKeyCode) {
    // The four zeros say that no clear edges were trimmed. A glyph's own offsets are kept apart,
    // in the fields below.
    initData(std::move(inSpriteName), inW, inH, inOX, inOY, 0, 0, 0, 0);
    // Offsets and advance stay in pixels as read, while is2X halves the quad: a glyph 40 pixels
    // wide is drawn 20 wide, and its advance is still the full number.
    xOffset = inXoffset;
    yOffset = inYoffset;
    xAdvance = inXAdvance;
    keyCode = inKeyCode;
    isBitmapFontCharacter = true;
    is2X = true;
}

QVBitmapFontLoader::QVBitmapFontLoader() {
    loaded = {.unlitShader = engine::resources::shader("Custom/QVBasic_VColor_TexAlphaMask")};
    if (!loaded.unlitShader) engine::log::error("QVBitmapFontLoader > failed to find unlit shader (Unlit/Texture)");
}

void QVBitmapFontLoader::loadSheet(std::string_view basePath, std::string_view xmlPath) {
    // The entry is made before anything is read, so a new font whose description or texture fails
    // to load is still known by name, with no glyphs and a line height of -1. A repeated name is
    // logged and then read into the existing table, replacing glyphs with the same id.
    const auto [entry, isNew] = loaded.characterSprites.try_emplace(std::string(xmlPath));
    if (!isNew) engine::log::error("duplicate font name > already loaded font called: {}", xmlPath);

    pugi::xml_document description;
    if (!sheet_files::readDescription(description, basePath, xmlPath)) return;
    const std::string textureName = sheet_files::textureName(description, "page", "file");
    const engine::TexturePtr texture = engine::resources::texture(std::string(basePath) + textureName);
    if (!texture)
        return engine::log::error(
            "QVBitmapFontLoader > failed to load atlas texture (filename:{}) referenced in atlas XML: {}", textureName,
            xmlPath);

    // Indexed only once the texture is found, so a failed load adds no empty material. Another
    // font with the same texture file name replaces the material, and glyphs of both then get the
    // new one when next shown.
    engine::MaterialPtr& material = loaded.fontMaterials[textureName];
    material = engine::Material::create(fmt::format("atlas_{}", xmlPath), loaded.unlitShader);
    material->mainTexture = texture;
    material->renderQueue = engine::renderQueue::text;
    readGlyphs(entry->second, description, textureName, *texture);
}

Glyph QVBitmapFontLoader::getSpriteForKeycode(char32_t inKeycode, std::string_view inFont) {
    const auto font = loaded.characterSprites.find(inFont);
    if (font == loaded.characterSprites.end()) {
        engine::log::info("QVBitmapFontLoader > no font exists named: {}", inFont);
        return nullptr;
    }
    // Tested first because indexing the map with a missing key would insert a null glyph, and
    // ContainsKey() would from then on report it as present.
    if (font->second.ContainsKey(inKeycode)) return font->second.FontDictionary[inKeycode];
    engine::log::info("QVBitmapFontLoader > no sprite exists for keycode: {}", static_cast<std::uint32_t>(inKeycode));
    return nullptr;
}

float QVBitmapFontLoader::GetLineHeight(std::string_view inFont) {
    const auto font = loaded.characterSprites.find(inFont);
    if (font != loaded.characterSprites.end()) return font->second.LineHeight;
    engine::log::info("QVBitmapFontLoader > no font sheet exists for keycode: {}", inFont);
    return -1.f;
}

engine::MaterialPtr QVBitmapFontLoader::getAtlasMaterialNamed(std::string_view inName) {
    engine::MaterialPtr material = lookUp(loaded.fontMaterials, inName);
    if (!material) engine::log::info("QVBitmapFontLoader > no material exists named: {}", inName);
    return material;
}

engine::TexturePtr QVBitmapFontLoader::getAtlasTextureNamed(std::string_view inName) {
    const engine::MaterialPtr material = lookUp(loaded.fontMaterials, inName);
    if (!material) engine::log::info("QVBitmapFontLoader > no texture exists named: {}", inName);
    return material ? material->mainTexture : nullptr;
}

// A sprite that is not a glyph is logged but still created, with charData left null.
void QVFontCharacterSprite::createSpriteData(std::shared_ptr<QVSpriteData> inSprite) {
    if (!inSprite) return;
    charData = std::dynamic_pointer_cast<QVBitmapFontCharacter>(inSprite);
    if (!charData)
        engine::log::error(
            "QVFontCharacter > createSpriteData failed to link a font character - inSprite is not "
            "QVBitmapFontCharacter");
    QVBaseObject::createSpriteData(std::move(inSprite));
}

void QVFontCharacterSprite::swapFontCharacterByKeycode(char32_t keyCode, std::string_view font) {
    const Glyph glyph = QVBitmapFontLoader::getSpriteForKeycode(keyCode, font);
    if (!glyph) return;
    // charData has to change together with the picture; swapSpriteData() called on its own would
    // leave it at the previous glyph.
    charData = glyph;
    swapSpriteData(glyph);
}

// showSprite() calls this on creation and on every swap, so changing to a glyph of another font
// changes the material too.
engine::MaterialPtr QVFontCharacterSprite::materialOf(const QVSpriteData& sprite) const {
    return QVBitmapFontLoader::getAtlasMaterialNamed(sprite.atlasTexName);
}
