#pragma once
#include <array>

#include "framework/vocabulary.hpp"

class QVCoreSystem;
class QVDynamicMesh;
class QVObjectPool;
class QVSpriteData;
class QVSubSystem;
class QVUIScreenBase;

/// The base of every visible thing in the game: a place, a size, an optional animated sprite, and links to its
/// owners. Made by the factories of root systems, sub-systems and screens, or taken from a pool.
class QVBaseObject : public engine::Component {
public:
    static constexpr std::array<std::uint32_t, 6> spriteIndices{0, 1, 2, 1, 3, 2};
    /// Logged only as information, yet it means that something ended an object twice: tests take it for an error.
    static constexpr std::string_view doubleDestructNote = "## ERROR: caught double destruct on: ";

    static void describe(engine::Fields<QVBaseObject>& fields);
    void update() override;

    /// Once, from the factory. Of the owner links only the root system is set by then.
    virtual void init() {}
    /// When a pool hands the object out again.
    virtual void refresh();
    /// Back to its pool, or destroyed with all below it. May be called twice in a frame.
    virtual void destruct();

    SceneObject& transform() const { return object(); }
    Vec3 position() const { return object().position(); }
    float x() const { return position().x; }
    float y() const { return position().y; }
    float z() const { return position().z; }
    float lx() const { return object().localPosition().x; }
    float ly() const { return object().localPosition().y; }
    float lz() const { return object().localPosition().z; }
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    void setLx(float x);
    void setLy(float y);
    void setLz(float z);
    /// Local position to zero.
    void LPZ() { object().setLocalPosition(Vec3(0.f)); }

    /// The base size times the local scale; rotation and the parents' scale play no part.
    virtual float w() const { return _w * object().localScale().x; }
    virtual float h() const { return _h * object().localScale().y; }
    virtual void setW(float width);
    virtual void setH(float height);
    virtual float w2() const { return w() * 0.5f; }
    virtual float h2() const { return h() * 0.5f; }
    virtual float baseW() const { return _w; }
    virtual float baseH() const { return _h; }
    virtual float borderLeft() const { return x() - w2(); }
    virtual float borderRight() const { return x() + w2(); }
    virtual float borderTop() const { return y() + h2(); }
    virtual float borderBottom() const { return y() - h2(); }
    virtual float lBorderLeft() const { return lx() - w2(); }
    virtual float lBorderRight() const { return lx() + w2(); }
    virtual float lBorderTop() const { return ly() + h2(); }
    virtual float lBorderBottom() const { return ly() - h2(); }

    virtual bool visible() const { return _isRenderEnabled; }
    /// Switches the object's own renderer and box collider, not its children's.
    virtual void setVisible(bool visible);
    /// Lets a subclass supply its own touch area.
    virtual engine::BoxCollider* addCustomBoxCollider() { return nullptr; }

    virtual void createSpriteData(std::shared_ptr<QVSpriteData> sprite);
    void swapSpriteData(std::shared_ptr<QVSpriteData> sprite);
    void swapSpriteDataByName(std::string_view spriteName);
    const std::shared_ptr<QVSpriteData>& spriteData() const { return _spriteData; }
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    void updateSpriteFrame();
    float totalFrames() const { return _totalFrames; }
    /// Animation frames per sixtieth of a second.
    float framerate() const { return _frameRate; }
    void setFramerate(float rate) { _frameRate = rate; }

    void createDynamicMesh(engine::MaterialPtr material, int mode);
    QVDynamicMesh* getDynamicMeshObj() const;

    /// Swells the object to `maxScale` times its `baseScale`, on real time.
    void ScaleBtn(float maxScale, float speed);
    void ScaleToBase();

    const Ref<QVCoreSystem>& parentSystem() const { return _parentSystem; }
    void setParentSystem(QVCoreSystem* system);
    void setSubSystem(QVSubSystem* subSystem);
    void setUIScreen(QVUIScreenBase* screen);
    /// The pool must outlive the object's use.
    void setObjectPool(QVObjectPool* pool) { _objectPool = pool; }
    bool isMemberOfObjectPool() const { return _objectPool != nullptr; }

    bool autoDestruct = false;
    bool loopAnimation = false;
    Vec3 baseScale{1.f};
    bool lerping = false;

protected:
    Ref<QVCoreSystem> _parentSystem;
    Ref<QVSubSystem> _subSystem;
    Ref<QVUIScreenBase> _uiScreen;
    QVObjectPool* _objectPool = nullptr;
    Ref<engine::MeshRenderer> _spriteMeshFilter;
    std::shared_ptr<QVSpriteData> _spriteData;
    float _w = 1.f;
    float _h = 1.f;
    float _subFrame = 0.f;
    float _totalFrames = 1.f;
    int _currentFrame = 0;
    float _frameRate = 0.f;
    bool _isRenderEnabled = true;

private:
    virtual engine::MaterialPtr materialOf(const QVSpriteData& sprite) const;
    void showSprite(std::shared_ptr<QVSpriteData> sprite);
    engine::Routine pulse(float maxScale, float speed);
};
