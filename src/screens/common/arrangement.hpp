#pragma once
#include "data/code_names.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"

/// What the menu screens add to the widgets' ways of putting things together. Unlike `pin`, the makers here leave
/// an object at the depth that the screen's stack gave it. A parent may be none.
namespace layout {

using Transition = UI_Transition_Item;

inline constexpr Color teal = BRAXOAssets::gcol_uiTeal;
inline constexpr float side = QVUIScreenBase::_paddingSide;
inline constexpr float vertical = QVUIScreenBase::_paddingVertical;

inline const SoundEffectsList& sfx() {
    return BRAXOAssets::sfx();
}

/// Asks the menu system for another screen.
void goTo(std::string_view screenKey, std::string_view context = {});

struct Panel {
    std::string_view sprite = names::sprite("gFrameWithTitle");
    std::string_view title{};
    Vec2 size;
    Color color = blue;
    Vec2 titleOffset{0.f};
    std::string_view font{};
};
UIO_SlicedPanel& makePanel(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                           const Panel& panel);
/// As high as its sprite, whatever the size says.
UIO_StretchedPanel& makeBar(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                            const Panel& bar);
UIO_StretchedPanel& makeDivider(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                                float length);
/// Edges a picture as the portraits of the hero cards are edged, `behind` it by that much depth.
UIO_SlicedPanel& framePicture(QVUIScreenBase& screen, const QVBaseObject* parent, const QVBaseObject& picture,
                              float behind, std::string_view sprite = names::sprite("gFrameFilled"));
/// A filled strip, 30 high, that heads a list or a table.
UIO_SlicedPanel& makeStrip(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view name,
                           std::string_view title, float width, Color color);
QVBaseObject& makeButton(QVUIScreenBase& screen, const QVBaseObject* parent, std::string_view label, Color color,
                         Vec2 scale = Vec2(1.f), std::string_view font = {});

// These keep the depth.
void moveTo(QVBaseObject& object, float x, float y);
void moveToLocal(QVBaseObject& object, float x, float y);

void tintAll(const QVBaseObject& object, Color color);
/// Turns an arrow round, for presses too.
void mirror(QVBaseObject& button);
/// A touch area of that size, centred on the object.
engine::Rect areaOf(const QVBaseObject& object, Vec2 size);

/// Destructs them all and empties the list.
template <class Object>
void discardAll(std::vector<Ref<Object>>& objects) {
    for (Ref<Object>& object : objects) discard(object);
    objects.clear();
}

Transition::Objects objectsOf(const auto& list) {
    Transition::Objects objects;
    for (const auto& each : list) objects.push_back(&each->object());
    return objects;
}

/// The flash with which a button calls for attention once its screen has settled.
void flashOnEntry(const QVBaseObject& button, bool isMajor);
/// That, after drifting in from the nearest edge of the screen.
void driftInAndFlash(const QVBaseObject& button, bool isMajor);
/// That, after sliding in from the left, for a button inside a panel.
void slideInAndFlash(const QVBaseObject& button, bool isMajor);
void slideInFromRight(const QVBaseObject& content);

/// The emblem of the dimension that a level lies in.
std::string_view worldIconOf(std::string_view levelName);
/// That emblem as a large, faint watermark.
QVBaseObject& makeWatermark(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view levelName,
                            float diameter);
/// A picture so pale that text may run over it.
QVBaseObject& addFaintSprite(QVUIScreenBase& screen, const QVBaseObject& parent, std::string_view sprite, float width);

}  // namespace layout
