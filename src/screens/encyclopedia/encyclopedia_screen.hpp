#pragma once
#include "menu/menu_screen.hpp"

class Encyclopedia;

class UI_Screen_Encyclopedia final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void update() override;
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void goBackHandler() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

private:
    Ref<Encyclopedia> _encyclopedia;
};
