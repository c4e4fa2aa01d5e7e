#pragma once
#include "menu/lists/drag_scroll.hpp"
#include "menu/menu_screen.hpp"

struct CreditsLogo {
    /// The sprite.
    std::string name;
    /// Empty for no link.
    std::string url;
};

/// The credits roll by themselves and then lead back to the title. Sitting through them untouched is an achievement.
class UI_Screen_Credits final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void update() override;
    void goBackHandler() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

    void AddLogo(std::string_view title, const std::vector<CreditsLogo>& logos);
    void AddCreditsContent(std::string_view title, const std::vector<std::string>& contents);
    void AddSpace(float amount) { _yStack -= amount; }
    void SlideCredits(const QVUIInteraction& interaction) { _scroll.track(interaction); }
    void ExternalLink(const QVUIInteraction& interaction);

private:
    void addEntries();
    void addLine(std::string_view name, std::string_view text, std::string_view font, float gap);
    void append(QVBaseObject& entry, float gap);
    void rollOn();

    Ref<QVBaseObject> _creditsContainer;
    /// The bottom of the last entry, and so the end of the roll.
    float _yStack = 0.f;
    float _scrollPos = 0.f;
    float _scrollStartDelay = 0.f;
    float _scrollEndDelay = 0.f;
    DragScroll _scroll;
    /// Once set, it stays so for the rest of the run.
    bool _creditsScrolled = false;
};
