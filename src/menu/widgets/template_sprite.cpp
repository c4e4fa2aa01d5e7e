/*
 * Builds and tints the sprite when first enabled, and later only swaps in its data again by name.
 */
#include "menu/widgets/template_sprite.hpp"

#include "engine/resources/fields.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/mesh_util.hpp"

ENGINE_COMPONENT(TemplateSprite);

void TemplateSprite::describe(engine::Fields<TemplateSprite>& fields) {
    fields.inherit<QVBaseObject>();
    // A template must name a sprite, but may leave out the tint, which is then white.
    fields.required("sprite", &TemplateSprite::sprite);
    fields.optional("tint", &TemplateSprite::tint);
}

void TemplateSprite::onEnable() {
    if (_spriteMeshFilter) return swapSpriteDataByName(sprite);
    createSpriteData(QVAtlasLoader::getSpriteNamed(sprite));
    QVMeshUtil::setMeshColorOnObject(object(), tint);
}
