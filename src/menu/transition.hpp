#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "framework/vocabulary.hpp"

/// One animation of an object, with the resting pose that the object had when it was added.
struct UI_Transition_Item_Instructions {
    enum class eType { fadeMove, flash, pulse };

    eType type = eType::fadeMove;
    Vec3 positionReset{0.f};
    /// A fade-move starts this far before its resting place.
    Vec2 positionOffset{0.f};
    Vec3 scaleReset{1.f};
    float timeOffset = 0.f;
    float timeDuration = 0.f;
    int countFlashes = 1;
    /// The swell of a flash or pulse.
    float timeTrue = 0.2f;
    /// The return of a flash; the rest between pulses.
    float timeFalse = 0.2f;
    /// Where a fade-move starts, and where a flash or pulse peaks.
    float scale = 1.f;
    bool useVertexAlpha = true;
};

/// The entrance animations of a screen object. Instructions are added while it stands at rest, and play together, on
/// real time, when its screen opens or its popup is triggered.
class UI_Transition_Item final : public engine::Component {
public:
    enum class eDir { up, dn, lt, rt };
    enum class eTriggerType { intro, outro };
    using Instruction = UI_Transition_Item_Instructions;
    using Objects = std::vector<SceneObject*>;

    /// Off while a screen rebuilds itself in place: nothing is triggered then.
    static inline bool triggerTransitions = true;

    void SetFadeMove(float timeOffset, Vec2 positionOffset, float scale, float timeDuration);
    /// Along the way from the nearest screen edge.
    void SetFadeMove(float timeOffset = 0.f);
    void SetFlash(float timeOffset, int countFlashes, float scale, float timeTrue, float timeFalse);
    void SetPulse(float timeOffset, float scale, float timeTrue, float timeFalse, bool useVertexColor);
    /// Returns how long the fade-moves take.
    float Trigger(eTriggerType type);
    /// Leaves the object at rest and removes this component.
    void Destroy();
    static Vec2 GetDefaultMovement(Vec3 position, float offsetLength);

    /// Without `forceSubchildren`, parts that have an item of their own are left to it.
    void ColorSave(bool forceSubchildren);
    /// Back to the resting colours.
    void ColorSet() { ColorSet({}, true); }
    void ColorSet(Color color, bool useRestingColors);
    void ColorSetAlpha(float alpha);
    void ColorTween(Color colorB, float duration);
    void ColorTweenAlpha(float alphaA, float alphaB, float duration);

    /// Every item on the container and its active descendants. The completion callback is only logged.
    static void Trigger(SceneObject* container, eTriggerType type = eTriggerType::intro,
                        const std::function<void()>& onActionDoneCall = {});
    static void Trigger(const std::vector<UI_Transition_Item*>& items, eTriggerType type,
                        const std::function<void()>& onActionDoneCall = {});
    static void Destroy(SceneObject* container);
    static void Destroy(const std::vector<UI_Transition_Item*>& items);

    // The group, whose objects start one after another: left to right, or top to bottom if it is taller than wide.
    static void Clear();
    static void Add(const Objects& objects);
    static void Add(SceneObject* object);
    static void AddGroup(const SceneObject& container);
    static void SortGroupItemsXorY();
    static void SetGroupFadeMove(float timeOffset, float timeOffsetItem, Vec2 positionOffset, float scale,
                                 float timeDuration);
    static void SetGroupPulse(float timeOffset, float timeOffsetItem, float scale, float timeTrue, float timeFalse);

    // The standard animations. Each adds a new item to the objects that it animates.
    static void TemplateButton(SceneObject& button, bool isMajor, float timeOffset);
    /// Slides the letters of a text in one by one.
    static void TemplateTextSlide(SceneObject& container, float itemOffset = 0.01f, float delay = 0.05f);
    static void TemplatePanel(const Objects& objects) { TemplatePanel(0.2f, objects); }
    static void TemplatePanel(float timeOffset, const Objects& objects);
    static void TemplatePanelPopup(const Objects& objects) { TemplatePanel(0.01f, objects); }
    static void TemplatePanelContent(eDir dir, const Objects& objects);
    static void SetPulseAnimation(float timeOffset, float scale, const Objects& objects);

private:
    struct TintedMesh {
        Ref<engine::MeshRenderer> renderer;
        Color resting;
    };

    Instruction atRest(Instruction::eType type, float timeOffset, float scale) const;
    engine::Routine intro(Instruction instruction);
    engine::Routine fadeIn(Instruction instruction);
    engine::Routine fadeOut(Instruction instruction, float timeFactor);
    engine::Routine flash(Instruction instruction);
    engine::Routine pulse(Instruction instruction);
    void blendColors(Color target, float share);

    std::vector<TintedMesh> meshList;
    std::vector<Instruction> instructions;
    /// The instruction under way, from which `Destroy` restores the object.
    std::optional<Instruction> lastTransitionInstruction;
    engine::RoutineHandle _colorTween;
};
