#pragma once
#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"

/// One picture, caption or model of a story, and how it moves. Its curves run over the seconds since `from`;
/// an empty one leaves the object as the template has it.
class StoryCue final : public engine::Component {
public:
    static void describe(engine::Fields<StoryCue>& fields);

    /// Makes the cue's sprite or text, if it has one.
    void prepare(QVCoreSystem& factory);
    void showAt(float storySeconds);

private:
    void pose(float seconds);

    float from = 0.f;
    float until = engine::infinity;
    engine::SpriteName sprite;
    /// A '|' in it begins a new line.
    std::string text;
    std::string font = "heading";
    Color color = engine::colors::white;
    /// Seconds in which a sprite or text appears, and disappears.
    float fade = 0.f;
    /// Enlarges a sprite until it covers the screen's width, whatever that is.
    bool cover = false;
    engine::Curve x, y, scale, roll, opacity;

    Ref<QVBaseObject> _picture;
    Vec3 _restingScale{1.f};
    Quat _restingRotation{1.f, 0.f, 0.f, 0.f};
};

/// A film made of the cues below it, which plays by itself on its own sheet of sprites.
class StorySequence final : public QVBaseObject {
public:
    static void describe(engine::Fields<StorySequence>& fields);
    void init() override;
    void update() override;
    void destruct() override;

private:
    std::string sheet;
    std::vector<Ref<StoryCue>> _cues;
    float _seconds = 0.f;
};
