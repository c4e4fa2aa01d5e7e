/*
 * Places rows under one another each frame, from the first row's `anchorY` down, using their
 * current heights. Rows added inactive are switched on one after another by a counter that the
 * same loop advances. Pressing a row only changes the `isExpanded` flags; the new positions follow
 * in later updates.
 */
#include "menu/lists/vertical_item_list.hpp"

namespace {

constexpr float rowGap = 8.f;
/// How far the reveal counter, which counts rows visited, must advance from one row to the next.
constexpr int revealSpacing = 3;

}  // namespace

void UIO_VerticalItemList::update() {
    const UIO_ListItem* above = nullptr;
    int revealAfter = 0;
    for (const Ref<UIO_ListItem>& row : _itemList) {
        if (!row) continue;
        // With three hidden rows the counter starts at -2 and gains 3 a frame, so they appear in
        // the second, third and fourth frames. The parts are arranged first, so that a row does
        // not show up unarranged.
        if (revealAfter < _initializationIndex && !row->object().activeSelf()) {
            row->arrangeBGItems();
            row->object().setActive(true);
        }
        revealAfter += revealSpacing;
        ++_initializationIndex;

        row->setLy(above ? above->ly() - above->h2() - row->h2() - rowGap : row->anchorY - row->h2());
        above = row;
    }
    QVBaseObject::update();
}

float UIO_VerticalItemList::getCombinedHeight() const {
    float height = 0.f;
    for (const Ref<UIO_ListItem>& row : _itemList)
        if (row) height += row->h();
    return height;
}

void UIO_VerticalItemList::addItem(UIO_ListItem* inItem) {
    inItem->object().setParent(&object());
    _itemWidth = std::max(_itemWidth, inItem->w());
    _totalHeight += inItem->h();
    _itemList.emplace_back(inItem);
}

void UIO_VerticalItemList::clearItems() {
    // The list is emptied before the rows are destroyed, so nothing that runs meanwhile finds a
    // dying row in it.
    for (const Ref<UIO_ListItem>& row : std::exchange(_itemList, {}))
        if (row) row->destruct();
    _initializationIndex = revealStart;
    _totalHeight = 1.f;
}

void UIO_VerticalItemList::collapseList() {
    for (const Ref<UIO_ListItem>& row : _itemList)
        if (row) row->isExpanded = false;
}

void UIO_VerticalItemList::listItemPress(const QVUIInteraction& uiInteraction) {
    auto* row = dynamic_cast<UIO_ListItem*>(uiInteraction.parentObj.get());
    if (!uiInteraction.isUp() || !row) return;
    collapseList();
    row->isExpanded = true;
}
