#pragma once
#include <vector>

#include "framework/base_object.hpp"

/// A card of the battle screen that looks different when it is selected or held down.
class UIO_BaseSelectableHUDElement : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_BaseSelectableHUDElement>& fields);
    float w() const override;
    float h() const override;
    engine::BoxCollider* addCustomBoxCollider() override;

    virtual void setColor(Color inColor);
    void setSelected();
    void setDeselected();
    void setDownState() { setColor(downColor); }
    bool isSelected() const { return _isSelected; }
    /// Switches the touch area.
    void setEnabled(bool val);

    bool isCurrentlyDown = false;

protected:
    Ref<SceneObject> hitBoxParent;
    Ref<engine::BoxCollider> _hitBox;
    bool _enabled = true;

private:
    std::vector<Ref<engine::MeshRenderer>> colorSwapMeshes;
    /// Gives the element its size, if it is set.
    Ref<engine::MeshRenderer> boundsObj;
    Color selectedColor = engine::colors::clear;
    Color deselectedColor = engine::colors::clear;
    Color downColor = engine::colors::clear;
    Color _currentColor = engine::colors::clear;
    bool _isSelected = false;
};
