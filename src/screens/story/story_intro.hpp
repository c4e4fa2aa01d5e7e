#pragma once
#include "menu/menu_screen.hpp"

/// Shows the story, which plays by itself, and leaves when it is over or skipped. The first tap reveals SKIP.
class UI_Screen_StoryIntro final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    /// A replay leads back to the level list; a first showing leads on to the first recruit.
    static inline bool isReplay = false;

    void createScreenArrangement() override;
    void update() override;
    void goBackHandler() override { skipIntro(QVUIInteraction::release()); }

    void showSkip(const QVUIInteraction& interaction);
    void skipIntro(const QVUIInteraction& interaction);
    /// A stage is known by the second at which it ends.
    void setContentForStage(float inStage);

private:
    Ref<QVBaseObject> _btnSkip;
    float _introSeq = 0.f;
    float _currentStage = -1.f;
};
