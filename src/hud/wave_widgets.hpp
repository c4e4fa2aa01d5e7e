#pragma once
#include <string>
#include <vector>

#include "framework/base_object.hpp"

/// A next-wave button made of template meshes, which flashes between their own colours and fainter ones.
class UIO_NextWaveBtn final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_NextWaveBtn>& fields);
    void init() override;
    void update() override;

    void setEnabledState() { showMuted(false); }
    void setDisabledState() { showMuted(true); }

private:
    void showMuted(bool muted);

    std::vector<Ref<engine::MeshRenderer>> dynamicColorMeshes;
    std::vector<std::vector<Color>> originalColors;
    bool _hasMutedStateColors = false;
    /// In sixtieths of a second.
    float _flashTimer = 0.f;
};

class UIO_CashWaveDisplay final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_CashWaveDisplay>& fields);

    Ref<SceneObject> nextWaveBtnContainer;
};

class UIO_ScreenHUDEffectorIcon final : public QVBaseObject {};

struct UID_HUDMSG {
    bool willAutoExpire = true;
    float lifespan = 160.f;
    std::string msg;
};
