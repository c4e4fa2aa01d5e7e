#include "screens/encyclopedia/encyclopedia.hpp"

#include "data/code_names.hpp"
#include "engine/core/reset_hook.hpp"
#include "menu/menu_screen.hpp"
#include "menu/widgets/panel.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/list_item.hpp"
#include "screens/encyclopedia/page_measures.hpp"
#include "units/unit.hpp"

using namespace layout;

namespace {

constexpr float listDepth = -100.f;
/// The entry's frame lies behind its model, which its dark glass would dim, and all else of the entry in front.
constexpr float entryFrameDepth = -5.f, entryDepth = -600.f;
/// Items lie behind the masks, which lie in the plane of the frame.
constexpr float itemDepth = 20.f;
constexpr float _itemVSpacing = 7.f;
constexpr float indentPerInset = 30.f;
constexpr float speedPerWheelNotch = 32.f;

const engine::ResetHook lockAgain([] { Encyclopedia::unlockEverything = false; });

}  // namespace

void Encyclopedia::InitEncyclopedia(const UI_Screen_BaseBRAXOMenuScreen& parentScreen) {
    createListFrame(parentScreen);
    createEntryFrame();
    _currentItemPath = rootPath;
    GetEncyclopediaItem(nullptr);
    createListMasks();
    Transition::TemplatePanel({&_entryFrame->object()});
    Transition::TemplatePanel({&_listFrame->object()});
}

void Encyclopedia::createListFrame(const UI_Screen_BaseBRAXOMenuScreen& parentScreen) {
    const Vec2 size(0.75f * parentScreen.GetPanelHalfWidth(), parentScreen.GetFullPanelHeight());
    _listFrame = &makePanel(*_uiScreen, this, "List Frame", {.title = "TOPICS", .size = size, .color = teal});
    _listFrame->object().setPosition({QVUIScreenBase::rightBorder() - _listFrame->w2() - side,
                                      QVUIScreenBase::bottomBorder() + _listFrame->h2() + vertical, listDepth});

    _btnBack = &addSprite(*_uiScreen, *_listFrame, names::sprite("gBtnListBack"));
    _btnBack->object().setLocalScale(0.9f);
    moveToLocal(*_btnBack, _listFrame->w2() - _btnBack->w2(), _listFrame->h2() - _btnBack->h2());
    _uiScreen->setObjectInteraction(_btnBack, interactionPhase::all, handlerOf(this, &Encyclopedia::ListGoBack),
                                    sfx().sfx_uiNegative, 1.5f);
}

void Encyclopedia::createEntryFrame() {
    const Vec2 size(QVUIScreenBase::width() - _listFrame->w() - innerSide - 2.f * side, _listFrame->h());
    _entryFrame =
        &makePanel(*_uiScreen, this, "Entry Frame", {.title = "-", .size = size, .font = BRAXOAssets::font_heading});
    _entryFrame->object().setPosition(
        {QVUIScreenBase::leftBorder() + _entryFrame->w2() + side, _listFrame->y(), entryFrameDepth});

    _entryContent = &pin(_uiScreen->createCustomObject<QVBaseObject>("Entry Content"), *_entryFrame);
    _entryContent->setZ(entryDepth);
    _entryContent->setW(size.x);
    _entryContent->setH(size.y);
}

void Encyclopedia::createListMasks() {
    constexpr float upperHeight = 250.f, lowerHeight = 100.f, frameLine = 5.f;
    makeMask(*_uiScreen, _listFrame, {_listFrame->w(), upperHeight})
        .object()
        .setLocalPosition({0.f, _listFrame->h2() + upperHeight * 0.5f - encyclopedia::titleBarHeight, 0.f});
    makeMask(*_uiScreen, _listFrame, {_listFrame->w(), lowerHeight})
        .object()
        .setLocalPosition({0.f, -_listFrame->h2() - lowerHeight * 0.5f + frameLine, 0.f});
}

Encyclopedia::Item& Encyclopedia::CreateEncyclopediaListItem(int i, std::string ID, std::string displayName,
                                                             std::string_view icon, float inset, int intVal) {
    const float indent = indentPerInset * inset;
    // Each item starts the depth stack anew, or a long list's parts would come forward through the masks.
    _uiScreen->ResetZStack();
    Item& item = *_uiScreen->createCustomObject<Item>("");
    item.InitItem(_listFrame->w() - indent - 2.f * _itemVSpacing, icon, displayName);
    item.itemDisplayName = std::move(displayName);
    item.itemID = std::move(ID);
    item.itemIndex = i;
    item.itemIntVal = intVal;
    const float top = _listFrame->h2() - _itemVSpacing - (item.h() + _itemVSpacing) * static_cast<float>(i);
    pin(&item, *_listFrame, {indent * 0.5f, top - item.h2(), itemDepth});

    _uiScreen->setObjectInteraction(&item, interactionPhase::all, handlerOf(this, &Encyclopedia::ListItemInteraction),
                                    areaOf(item, {item.w(), item.h()}), sfx().sfx_uiPositive, item.itemID, i);
    moveToMaskLayer(item);
    _itemList.emplace_back(&item);
    return item;
}

void Encyclopedia::RemoveEntryList() {
    discardAll(_itemList);
    _topListItem = nullptr;
}

void Encyclopedia::UpdateScrollLimits() {
    if (_itemList.empty()) return;
    constexpr float belowTitle = 55.f;
    const auto count = static_cast<float>(_itemList.size());
    _scroll.minY = _listFrame->h2() - 0.75f * Item::height - belowTitle;
    _scroll.maxY = std::max(_scroll.minY, Item::height * (count + 0.5f) + _itemVSpacing * count - _listFrame->h2());
    _topListItem = _itemList.front();
    _topListItem->anchorY = _scroll.minY;
    stackItems();
}

void Encyclopedia::CreateListAnimation() {
    for (const Ref<Item>& item : _itemList) {
        Transition::TemplateTextSlide(item->object(), static_cast<float>(item->itemIndex) * 0.01f, 0.f);
        Transition::Trigger(&item->object());
    }
}

void Encyclopedia::update() {
    if (_topListItem) _scroll.advance(_topListItem->anchorY);
    _scroll.slowDown();
    if (_topListItem) stackItems();
}

void Encyclopedia::stackItems() {
    float y = _topListItem->anchorY;
    for (const Ref<Item>& item : _itemList) {
        item->setLy(y);
        y -= item->h() + _itemVSpacing;
    }
}

void Encyclopedia::handleMoved(Vec3 tVec, Vec3 /*tPosition*/) {
    _scroll.drag(tVec);
    if (!_unitRotated || !_inspectedUnit) return;
    lastRotation -= tVec.x;
    _inspectedUnit->object().rotate({0.f, -tVec.x, 0.f});
}

void Encyclopedia::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    if (!_itemList.empty()) _scroll.turnWheel(wDelta, mousePosition, speedPerWheelNotch);
}

void Encyclopedia::ListItemInteraction(const QVUIInteraction& interaction) {
    _scroll.track(interaction);
    auto* item = dynamic_cast<Item*>(interaction.parentObj.get());
    // An item of a list that has just been replaced lingers to the end of the frame.
    if (!item || item->object().isDoomed()) return;
    if (interaction.pressButton(1.1f, item->objTitle) && !_scroll.wasDragged()) choose(*item);
}

void Encyclopedia::choose(Item& item) {
    if (_lastSelected) _lastSelected->ColorItem(teal);
    item.ColorItem(orange);
    GetEncyclopediaItem(&item);
}

void Encyclopedia::CloseEncyclopedia(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    _itemList.clear();
    _topListItem = nullptr;
}
