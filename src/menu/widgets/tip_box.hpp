#pragma once
#include <string_view>

#include "framework/base_object.hpp"
#include "framework/interaction.hpp"

class UIO_SlicedPanel;

/// The popup that introduces a tower during a mission. Closing it resumes the game. Its size is its panel's with the
/// frame round it.
class UIO_TipBox final : public QVBaseObject {
public:
    void setTip(std::string_view inUnlockType, std::string_view inUnlockName, std::string_view inBody,
                std::string_view inIcon);
    void closeTip(const QVUIInteraction& uiInteraction);

private:
    QVBaseObject& createCloseButton(UIO_SlicedPanel& panel);
    void createBody(UIO_SlicedPanel& panel, float bottom, std::string_view words, std::string_view icon);
};
