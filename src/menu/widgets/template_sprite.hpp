#pragma once
#include <string>

#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"

/// Lets a template show an atlas sprite. The sprite is looked up each time the object becomes active, since its sheet
/// may come and go while the object lives.
class TemplateSprite final : public QVBaseObject {
public:
    static void describe(engine::Fields<TemplateSprite>& fields);
    void onEnable() override;

private:
    engine::SpriteName sprite;
    Color tint = engine::colors::white;
};
