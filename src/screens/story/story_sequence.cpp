/*
 * Plays a story laid out as data: a StorySequence keeps the clock and hands it to its cues, each
 * of which shows one picture or caption for its own span of time. A cue is prepared once, which
 * fixes its resting scale and rotation, and is then posed afresh from the clock in each update.
 */
#include "screens/story/story_sequence.hpp"

#include "data/game_data/text_resources.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "screens/common/arrangement.hpp"

ENGINE_COMPONENT(StoryCue);
ENGINE_COMPONENT(StorySequence);

namespace {

// A curve without keys leaves the property at its fallback.
float valueOr(const engine::Curve& curve, float seconds, float fallback) {
    return curve.keys.empty() ? fallback : curve.evaluate(seconds);
}

}  // namespace

void StoryCue::describe(engine::Fields<StoryCue>& fields) {
    fields.optional("from", &StoryCue::from);
    fields.optional("until", &StoryCue::until);
    fields.optional("sprite", &StoryCue::sprite);
    fields.optional("text", &StoryCue::text);
    fields.optional("font", &StoryCue::font,
                    engine::oneOf({"heading", "subHeading", "body"}, "the caption's typeface"));
    fields.optional("color", &StoryCue::color);
    fields.optional("fade", &StoryCue::fade);
    fields.optional("cover", &StoryCue::cover);
    fields.optional("x", &StoryCue::x);
    fields.optional("y", &StoryCue::y);
    fields.optional("scale", &StoryCue::scale);
    fields.optional("roll", &StoryCue::roll);
    fields.optional("opacity", &StoryCue::opacity);
}

void StoryCue::prepare(QVCoreSystem& factory) {
    _restingScale = object().localScale();
    _restingRotation = object().localRotation();
    // A sprite takes precedence over a text; with neither, the cue has no picture and only moves
    // its object.
    if (!sprite.empty()) {
        _picture = factory.createSpriteNamed(sprite);
        // Enlarges a picture that is too narrow, never shrinks one: 800 wide on a screen of 1000
        // gives a factor of 1.25, and the next line applies the same factor to the height.
        if (cover) _restingScale.x *= std::max(1.f, QVUIScreenBase::width() / (_picture->w() * _restingScale.x));
        if (cover) _restingScale.y *= _restingScale.x / object().localScale().x;
    } else if (!text.empty()) {
        auto* caption = factory.createCustomObject<QVSpriteString>("caption");
        const std::string fontName = "font_BRAXO_" + font;
        caption->setString(text_resources::withCompanyName(engine::replaceAll(text, "|", "\n")),
                           layout::midHeight(layout::centred({.font = fontName})));
        _picture = caption;
    }
    if (_picture) _picture->object().setParentKeepingLocal(&object());
}

void StoryCue::showAt(float storySeconds) {
    // The end is exclusive, so of two cues that meet at second 5 only the later one shows at that
    // moment.
    object().setActive(storySeconds >= from && storySeconds < until);
    if (!object().activeSelf()) return;
    const float seconds = storySeconds - from;
    pose(seconds);
    if (!_picture) return;
    // Fades in and out alike: shown from 2 until 6 with a fade of 1, a cue has 0.25 at 2.25, 1 at
    // 4 and 0.5 at 5.5. A fade of 0 skips the division.
    const float faded = fade > 0.f ? engine::clamp01(std::min(seconds, until - storySeconds) / fade) : 1.f;
    layout::tintAll(*_picture, color.withAlpha(color.a * faded * valueOr(opacity, seconds, 1.f)));
}

// The x and y curves replace the position, whereas scale and roll are applied to the resting
// values. Starting from the current ones would add up from frame to frame.
void StoryCue::pose(float seconds) {
    const Vec3 place = object().localPosition();
    object().setLocalPosition({valueOr(x, seconds, place.x), valueOr(y, seconds, place.y), place.z});
    object().setLocalScale(_restingScale * valueOr(scale, seconds, 1.f));
    object().setLocalRotation(engine::fromEuler(0.f, 0.f, valueOr(roll, seconds, 0.f)) * _restingRotation);
}

void StorySequence::describe(engine::Fields<StorySequence>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("sheet", &StorySequence::sheet);
}

void StorySequence::init() {
    QVBaseObject::init();
    // Loaded before the cues are prepared, as their sprites may come from this sheet.
    BRAXOAssets::loadInterfaceSheet(sheet);
    for (StoryCue* cue : object().findAllInChildren<StoryCue>()) {
        cue->prepare(*_parentSystem);
        // Hides the cues that start later, before the first update.
        cue->showAt(0.f);
        _cues.emplace_back(cue);
    }
    // Comes after the loop so that the pictures just created take the layer as well.
    object().setLayerRecursively(object().layer());
}

void StorySequence::update() {
    _seconds += QVTime::deltaTime;
    for (StoryCue* cue : _cues) cue->showAt(_seconds);
}

void StorySequence::destruct() {
    // Checked before the base class destructs the object, and balances the load in init.
    if (!object().isDoomed()) BRAXOAssets::unloadInterfaceSheet(sheet);
    QVBaseObject::destruct();
}
