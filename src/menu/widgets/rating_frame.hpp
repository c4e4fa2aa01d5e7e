#pragma once
#include <array>
#include <functional>

#include "framework/base_object.hpp"

class GE_EndlessLevelInfo;

/// A plate with three stars that pop in one after another.
class UIO_RatingFrame final : public QVBaseObject {
public:
    void update() override;
    float w() const override { return _ratingFrame->w(); }
    float h() const override { return _ratingFrame->h(); }
    void setW(float width) override { _ratingFrame->setW(width); }
    void setH(float height) override { _ratingFrame->setH(height); }

    /// The callback, which may be empty, gets 0 when the last star has landed.
    void InitRatingFrame(float inWidth, int inRating, Color inColor, bool playSound,
                         std::function<void(int)> endStarsCallback);
    /// Writes under each star the wave that earns it.
    void SetRatingWaveRequirements(const GE_EndlessLevelInfo& endlessLevel);

private:
    static constexpr int starCount = 3;

    void growStar(int index);

    float _timer = 0.f;
    bool _playSfx = false;
    bool _animationFinished = false;
    Color frameColor;
    int _rating = 0;
    Ref<QVBaseObject> _ratingFrame;
    std::array<Ref<QVBaseObject>, starCount> _ratingStars;
    std::function<void(int)> _callback;
};
