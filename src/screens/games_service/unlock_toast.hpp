#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base_object.hpp"

/// Slides a plate in at the top of the screen for each new achievement, one after another. It belongs to no screen
/// and runs on real time, so neither a switch nor a pause cuts it short; a popup puts it off until it closes, and what
/// the screen keeps in sight where it would rest holds it back for a moment.
class UnlockToast final : public QVBaseObject {
public:
    void update() override;
    void announce(std::string achievementId) { _waiting.push_back(std::move(achievementId)); }
    /// In pixels from the bottom left: where the plate shown now rests, if one is shown.
    static std::optional<engine::Bounds> plateOnTheScreen();

private:
    void showNext();
    void addLine(std::string_view text, std::string_view font, Color color, float y);

    std::deque<std::string> _waiting;
    std::string _shown;
    Ref<QVBaseObject> _plate;
    /// In interface units, where the plate comes to rest.
    engine::Bounds _rest;
    static inline Ref<UnlockToast> _showing;
    /// Shown for so long, and before that held back for so long while it would have hidden what stays in sight.
    float _age = 0.f;
    float _waited = 0.f;
    bool _announced = false;
};
