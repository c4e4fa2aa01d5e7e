#include "screens/encyclopedia/list_item.hpp"

#include "data/code_names.hpp"
#include "engine/core/text.hpp"
#include "menu/widgets/panel.hpp"
#include "screens/common/arrangement.hpp"

using namespace layout;

void UIO_EncyclopediaListItem::InitItem(float width, std::string_view iconName, std::string_view title) {
    constexpr float iconMargin = 2.f;
    _frame = &makePanel(*_uiScreen, this, "Frame",
                        {names::sprite("gFrameFilled"), engine::toUpper(title), {width, height}, teal, {height, 0.f}});
    _frame->centerTextVertically();
    setW(_frame->w());
    setH(_frame->h());
    objTitle = _frame->objTitle();

    QVBaseObject& icon = *_uiScreen->createSpriteIn(this, iconName.empty() ? names::sprite("gBtnEncyc") : iconName);
    icon.object().setLocalScale((height - 2.f * iconMargin) / icon.h());
    moveToLocal(icon, icon.w2() - w2() + iconMargin, 0.f);
}

void UIO_EncyclopediaListItem::ColorItem(Color inColor) {
    tintAll(*_frame, inColor);
}
