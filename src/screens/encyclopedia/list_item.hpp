#pragma once
#include "framework/base_object.hpp"

class UIO_SlicedPanel;

/// One topic of the encyclopedia's list.
class UIO_EncyclopediaListItem final : public QVBaseObject {
public:
    static constexpr float height = 60.f;

    /// An empty icon name gives the book.
    void InitItem(float width, std::string_view iconName, std::string_view title);
    void ColorItem(Color inColor);

    /// On the first item: its local y, and so the list's scroll position.
    float anchorY = 0.f;
    std::string itemDisplayName;
    /// The topic's id, or the name of the hero class, tower type or enemy template.
    std::string itemID;
    int itemIndex = 0;
    /// For a tower, the level to show.
    int itemIntVal = -1;
    Ref<QVBaseObject> objTitle;

private:
    Ref<UIO_SlicedPanel> _frame;
};
