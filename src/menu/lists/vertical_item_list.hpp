#pragma once
#include <vector>

#include "menu/lists/list_item.hpp"

/// Stacks rows from the top down every frame, so that one that opens pushes the others along. Rows that are added
/// inactive cascade into view. Scrolling is the screen's business.
class UIO_VerticalItemList final : public QVBaseObject {
public:
    void update() override;
    /// Of the widest row ever added.
    float w() const override { return _itemWidth; }
    /// Of the rows as they were when added.
    float h() const override { return _totalHeight; }

    const std::vector<Ref<UIO_ListItem>>& items() const { return _itemList; }
    int numItems() const { return static_cast<int>(_itemList.size()); }
    UIO_ListItem* getLastItem() const { return _itemList.empty() ? nullptr : _itemList.back().get(); }
    float getCombinedHeight() const;

    void addItem(UIO_ListItem* inItem);
    void clearItems();
    void collapseList();
    /// Opens the pressed row and closes the others.
    void listItemPress(const QVUIInteraction& uiInteraction);
    void setHeroWeaponsList() { clearItems(); }
    void setHeroArmourList() { clearItems(); }
    void createSubObjects() {}

    // Notes that the screen keeps here.
    float centroidX = 0.f;
    float itemWidth = 100.f;

private:
    static constexpr int revealStart = -2;

    std::vector<Ref<UIO_ListItem>> _itemList;
    float _itemWidth = 1.f;
    float _totalHeight = 1.f;
    int _initializationIndex = revealStart;
};
