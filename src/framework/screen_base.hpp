#pragma once
#include "framework/interaction.hpp"
#include "framework/sub_system.hpp"

class QVSpriteString;
class UIO_NotificationCircle;
struct TextStyle;

/// Marks a place and size in a layout template; it does nothing in play.
class UILayoutObj final : public engine::Component {
public:
    static void describe(engine::Fields<UILayoutObj>& fields);

    Color displayColor = engine::colors::red;
};

/// The base of every screen. It is rebuilt from nothing each time it opens, stacks each new object in front of the
/// last, and turns touches into calls of button handlers. Lengths are interface units from the screen's centre.
class QVUIScreenBase : public QVSubSystem {
public:
    using Handler = QVUIInteraction::Handler;
    using Layout = engine::OrderedMap<std::string, Ref<SceneObject>>;

    static constexpr float _paddingSide = 14.f;
    static constexpr float _paddingVertical = 14.f;
    static constexpr float _innerPaddingSide = _paddingSide * 0.5f;
    static constexpr float _innerPaddingVertical = _paddingVertical * 0.5f;

    void init(QVCoreSystem* parentSystem) override;
    bool handleDown(int touchID, Vec3 position) override;
    bool handleUp(int touchID, Vec3 position) override;
    bool handleHover(int touchID, Vec3 position) override;

    virtual engine::Camera* screenCamera() const;
    virtual void openScreen();
    virtual void closeScreen();
    virtual void destructObjects();
    virtual void createScreenArrangement() {}
    virtual void goBackHandler() {}
    bool screenOpen() const { return _screenOpen; }

    void setCustomInputVal(std::string_view value) { _customInputVal = value; }
    const std::string& readCustomInputVal() const { return _customInputVal; }
    /// The depth of the next object made. Lower is nearer.
    float zStack() const { return _zStack; }
    void ResetZStack(float depth = -1.f) { _zStack = depth; }

    /// Pixels per interface unit.
    static float uiScale();
    static float width();
    static float height();
    static float rightBorder();
    static float topBorder();
    static float leftBorder() { return -rightBorder(); }
    static float bottomBorder() { return -topBorder(); }
    static float realWidth() { return width(); }
    static float realHeight() { return height(); }
    static float realLeftBorder() { return leftBorder(); }
    static float realRightBorder() { return rightBorder(); }
    static float realTopBorder() { return topBorder(); }
    static float realBottomBorder() { return bottomBorder(); }

    /// Makes `target` touchable. Its longer side is multiplied by `expand`, and the shorter grows by as much.
    QVUIInteraction& setObjectInteraction(QVBaseObject* target, interactionPhase triggerPhase, Handler handler,
                                          SfxItem sound = {}, float expand = 1.f, std::string stringVal = {},
                                          int intVal = -1, engine::BoxCollider* collider = nullptr);
    /// The same with a touch area in world units; one without width means the object's own.
    QVUIInteraction& setObjectInteraction(QVBaseObject* target, interactionPhase triggerPhase, Handler handler,
                                          engine::Rect bounds, SfxItem sound = {}, std::string stringVal = {},
                                          int intVal = -1, engine::BoxCollider* collider = nullptr);
    QVUIInteraction& setObjectInteraction(QVBaseObject* target, engine::BoxCollider& collider,
                                          interactionPhase triggerPhase, Handler handler, SfxItem sound = {},
                                          std::string stringVal = {}, int intVal = -1);
    /// Makes the touchable `target` darken `mesh` under the pointer.
    void SetObjectHoverInteraction(const QVBaseObject* target, engine::MeshRenderer* mesh, Color defaultColor);
    void purgeRedundantInteractions();
    /// For touch areas that only swallow touches.
    static void doNothing(const QVUIInteraction&) {}

    /// A sprite or a text under `parent`, at the depth it would have had anyway.
    QVBaseObject* createSpriteIn(const QVBaseObject* parent, std::string_view spriteName);
    QVSpriteString* createTextIn(const QVBaseObject* parent, std::string_view objectName, std::string_view text,
                                 const TextStyle& style);

    /// These two return the button's container, for the caller to place and make touchable.
    QVBaseObject* createLabeledRectangularBtn(std::string_view label, Color baseColor, Color labelColor,
                                              bool inContractBtnFrameToLabelBounds = false, float scaleX = 1.f,
                                              float scaleY = 1.f, std::string_view customFont = {},
                                              std::string_view customSprite = {});
    QVBaseObject* createFittedLabeledRectangularBtn(std::string_view label, Color baseColor, Color labelColor,
                                                    QVBaseObject* fitToParent, bool fitHalf, float fitInset,
                                                    float scaleY = 1.f, std::string_view customFont = {},
                                                    std::string_view customSprite = {});
    UIO_NotificationCircle* setNotificationOnObject(QVBaseObject* target, int number, bool top, bool right);
    QVBaseObject* createSkillCircle(int number, float scale);
    /// The frame behind a popup, and a wash over the whole screen that swallows touches.
    void CreatePanelUnderlay(QVBaseObject* popup, Color underlayColor, Color backwashColor);

    /// The markers below `root`, by name.
    static Layout initLayoutDictionaryFromTransform(SceneObject& root);
    static float getLayoutObjectWidth(const Layout& layout, std::string_view markerName);
    /// Puts `target` in the marker's place, and removes the marker.
    static void transferLayoutObjectToScreenObject(Layout& layout, std::string_view markerName, QVBaseObject& target);
    static void setObjTransformFromLayoutObj(QVBaseObject& target, const SceneObject& marker);

    std::string screenKey;

protected:
    void claim(QVBaseObject& created) override;
    void place(QVBaseObject& created) override;
    void reBuildBaseObj();

    std::string _customInputVal;
    float _zStack = -1.f;
    /// By the name of the collider's object.
    engine::OrderedMap<std::string, std::shared_ptr<QVUIInteraction>> _interactions;
    engine::LayerMask hitMask = engine::Layer::QVUI | engine::Layer::QVUIMask;
    bool _screenOpen = false;
    Ref<SceneObject> _uiObjects;

private:
    struct Hit {
        bool any = false;
        std::shared_ptr<QVUIInteraction> interaction;
    };

    Hit hitTest(Vec3 position) const;
    std::vector<std::shared_ptr<QVUIInteraction>> snapshotOfInteractions() const;
    bool releaseOver(QVUIInteraction& interaction, Vec3 position);
    void releaseAwayFrom(QVUIInteraction& interaction, int touchID, Vec3 position);
    QVBaseObject* createButtonFrame(const QVBaseObject& container, std::string_view customSprite, Color color);
    void labelButton(QVBaseObject& container, const QVBaseObject& frame, std::string_view label, Color color,
                     std::string_view customFont);

    int _interactionID = 0;
};
