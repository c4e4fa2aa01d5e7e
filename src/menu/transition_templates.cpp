/*
 * Staggers animations over a group of objects and builds the standard ones on top. Objects gather
 * in one list shared by the whole program, which is sorted by position before each entry gets a
 * new item whose delay grows with its place. The group setters leave the list filled, so a new
 * group has to begin with `Clear`, as the templates that use the group do.
 */
#include <algorithm>
#include <array>

#include "engine/core/reset_hook.hpp"
#include "framework/sprite_string.hpp"
#include "menu/transition.hpp"

namespace {

/// Group delays are shortened by this much.
constexpr float haste = 0.7f;

std::vector<Ref<SceneObject>> groupItems;

// Puts both statics back to their starting values: an empty group, and triggering on.
const engine::ResetHook forgetGroup([] {
    groupItems.clear();
    UI_Transition_Item::triggerTransitions = true;
});

/// Calls `animate(item, delay)` with a new item on each object of the group.
void stagger(float firstDelay, float delayPerItem, auto animate) {
    // Sorting also drops dead references, which the loop would otherwise dereference. A first
    // delay of 0.14 s and a step of 0.08 s start three objects at 0.14, 0.22 and 0.30 s.
    UI_Transition_Item::SortGroupItemsXorY();
    float index = 0.f;
    for (const Ref<SceneObject>& object : groupItems)
        animate(object->add<UI_Transition_Item>(), index++ * delayPerItem + firstDelay);
}

}  // namespace

void UI_Transition_Item::Clear() {
    groupItems.clear();
}

void UI_Transition_Item::Add(const Objects& objects) {
    // Duplicates are kept: an object added twice gets two items and takes two places.
    groupItems.insert(groupItems.end(), objects.begin(), objects.end());
}

void UI_Transition_Item::Add(SceneObject* object) {
    groupItems.emplace_back(object);
}

void UI_Transition_Item::AddGroup(const SceneObject& container) {
    Add(container.children());
}

void UI_Transition_Item::SortGroupItemsXorY() {
    std::erase_if(groupItems, [](const Ref<SceneObject>& object) { return !object; });
    if (groupItems.empty()) return;

    // Spans the positions alone, not the sizes of the objects. It starts from a member because the
    // origin may lie outside the group.
    engine::Bounds box{groupItems.front()->position(), groupItems.front()->position()};
    for (const Ref<SceneObject>& object : groupItems) box.enclose(object->position());
    const bool isRow = box.size().x > box.size().y;
    // Y points up, so it is negated to put the top first. Equal keys keep the order in which they
    // were added.
    std::ranges::stable_sort(groupItems, {}, [isRow](const Ref<SceneObject>& object) {
        return isRow ? object->position().x : -object->position().y;
    });
}

void UI_Transition_Item::SetGroupFadeMove(float timeOffset, float timeOffsetItem, Vec2 positionOffset, float scale,
                                          float timeDuration) {
    stagger(timeOffset, timeOffsetItem, [&](UI_Transition_Item& item, float delay) {
        item.SetFadeMove(delay, positionOffset, scale, timeDuration);
    });
}

void UI_Transition_Item::SetGroupPulse(float timeOffset, float timeOffsetItem, float scale, float timeTrue,
                                       float timeFalse) {
    stagger(timeOffset, timeOffsetItem,
            [&](UI_Transition_Item& item, float delay) { item.SetPulse(delay, scale, timeTrue, timeFalse, true); });
}

void UI_Transition_Item::TemplateButton(SceneObject& button, bool isMajor, float timeOffset) {
    button.add<UI_Transition_Item>().SetFlash(timeOffset, 1, isMajor ? 1.05f : 1.02f, isMajor ? 0.15f : 0.1f, 0.1f);
}

void UI_Transition_Item::TemplateTextSlide(SceneObject& container, float itemOffset, float delay) {
    Clear();
    for (SceneObject* child : container.children()) {
        // A doomed child would otherwise take up a place in the stagger.
        if (child->isDoomed()) continue;
        if (child->get<QVSpriteStringLine>())
            AddGroup(*child);
        else
            Add(child);
    }
    // Mind the names: `delay` is the group's first delay and `itemOffset` the step between
    // letters. By default the tenth letter starts at 0.05 + 9 * 0.01 = 0.14 s.
    SetGroupFadeMove(delay, itemOffset, {8.f, 0.f}, 0.8f, 0.2f);
}

void UI_Transition_Item::TemplatePanel(float timeOffset, const Objects& objects) {
    Clear();
    Add(objects);
    // `haste` shortens the first delay, 0.2 s to 0.14 s, but not the step. The panels grow from
    // nothing while they rise.
    SetGroupFadeMove(timeOffset * haste, 0.08f, {0.f, 42.f}, 0.f, 0.21f);
}

void UI_Transition_Item::TemplatePanelContent(eDir dir, const Objects& objects) {
    // Indexed by `eDir`, so the order must stay up, dn, lt, rt. Each entry is the direction of
    // travel: `up` starts 40 units below.
    static constexpr std::array<Vec2, 4> offsets{{{0.f, 40.f}, {0.f, -40.f}, {-40.f, 0.f}, {40.f, 0.f}}};
    for (SceneObject* object : objects)
        object->add<UI_Transition_Item>().SetFadeMove(0.1f, offsets[static_cast<std::size_t>(dir)], 0.9f, 0.7f);
}

void UI_Transition_Item::SetPulseAnimation(float timeOffset, float scale, const Objects& objects) {
    Clear();
    Add(objects);
    // A `timeOffset` of 0.2 becomes (0.2 + 0.2) * 0.7 = 0.28 s, and the pulse then rests 1 s
    // before its first swell.
    SetGroupPulse((timeOffset + 0.2f) * haste, 0.056f, scale, 0.2f, 1.f);
}
