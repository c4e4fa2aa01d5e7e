/*
 * Shows a plate with a row of stars and makes them grow in turn from a single timer.
 * InitRatingFrame creates the plate and the stars, shrunk to nothing if transitions are on; update
 * then advances the timer and growStar derives each star's scale from it. When the last star
 * reaches full size the animation ends and the callback runs.
 */
#include "menu/widgets/rating_frame.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/level_info.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"

using namespace layout;

namespace {

// In game seconds.
constexpr float _animStartDelay = 0.5f;
// The stars start at 0.5, 0.65 and 0.8 seconds and take 0.1 each, so one is full before the next
// begins and the last lands at 0.9.
constexpr float _animPhaseDelay = 0.15f;
constexpr float _animDuration = 0.1f;

constexpr int unlitFrame = 0;
constexpr int litFrame = 1;

}  // namespace

void UIO_RatingFrame::InitRatingFrame(float inWidth, int inRating, Color inColor, bool playSound,
                                      std::function<void(int)> endStarsCallback) {
    _playSfx = playSound;
    _callback = std::move(endStarsCallback);
    frameColor = inColor;
    _rating = inRating;

    _ratingFrame = &addSprite(*_uiScreen, *this, names::sprite("gBriefingRating"));
    // Stretches sideways only. The plate has to exist before w() is used below, as the frame's
    // size is read from it.
    _ratingFrame->object().setLocalScale({inWidth / _ratingFrame->w(), 1.f, 1.f});
    tint(*_ratingFrame, inColor);

    const std::string_view sprite =
        GE_Main::instance->endlessMode ? names::sprite("gEndlessStarLarge") : names::sprite("gRatingStarLarge");
    for (int index = 0; index < starCount; ++index) {
        // Centres the stars in equal thirds: on a width of 300 they lie 50, 150 and 250 from the
        // left, which is -100, 0 and 100 from the middle.
        const float fromLeft = w() * static_cast<float>(2 * index + 1) / (2.f * starCount);
        QVBaseObject& star = addSprite(*_uiScreen, *this, sprite, {fromLeft - w2(), 0.f, -1.f});
        star.setCurrentFrame(index < inRating ? litFrame : unlitFrame);
        if (UI_Transition_Item::triggerTransitions) star.object().setLocalScale(0.f);
        _ratingStars[index] = &star;
    }
}

void UIO_RatingFrame::SetRatingWaveRequirements(const GE_EndlessLevelInfo& endlessLevel) {
    for (int index = 0; index < starCount; ++index) {
        // Needs the stars and the colour that InitRatingFrame sets, so that has to run first.
        QVSpriteString& label = addText(*_uiScreen, *this, "Rating Requirement " + std::to_string(index),
                                        "Wave: " + std::to_string(endlessLevel.wavesForStars[index]),
                                        centred(body(frameColor)), {_ratingStars[index]->lx(), 0.f, -2.f});
        // The label's own height is needed to rest it on the plate's lower edge, so it is moved
        // only after it has been created.
        label.setLy(_ratingFrame->lBorderBottom() + label.h2() + innerVertical + 2.f);
    }
}

void UIO_RatingFrame::update() {
    QVBaseObject::update();
    // Until InitRatingFrame has made the plate there are no stars to grow, and the timer stands
    // still.
    if (_animationFinished || !_ratingFrame) return;
    _timer += QVTime::deltaTime;
    for (int index = 0; index < starCount; ++index) growStar(index);
}

void UIO_RatingFrame::growStar(int index) {
    SceneObject& star = _ratingStars[index]->object();
    const float start = _animPhaseDelay * static_cast<float>(index) + _animStartDelay;
    // Passing over a full star keeps its sound from playing again in later frames.
    if (_timer <= start || star.localScale().x >= 1.f) return;

    // At 0.7 seconds the second star, which started at 0.65, is at 0.05 / 0.1 = 0.5. The cap below
    // stops a long frame from overshooting.
    const float scale = (_timer - start) / _animDuration;
    star.setLocalScale(std::min(scale, 1.f));
    if (scale < 1.f) return;

    // Unlit stars grow as well, but without a sound.
    if (_playSfx && index < _rating) QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_rankStars);
    if (index < starCount - 1) return;
    _animationFinished = true;
    if (_callback) _callback(0);
}
