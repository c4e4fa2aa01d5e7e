#pragma once
#include <functional>

#include "framework/interaction.hpp"

class QVBaseObject;

using PressHandler = std::function<void(const QVUIInteraction&)>;

/// A handler that calls a method of `target`, which must live as long as the button does.
template <class Target, class Owner>
PressHandler handler(Target* target, void (Owner::*method)(const QVUIInteraction&)) {
    return [target, method](const QVUIInteraction& interaction) { (target->*method)(interaction); };
}

/// The usual feel of a button: it swells to `swell` times its size while it is held. True when it is clicked.
/// A record that no touch made has no object to swell.
bool clicked(const QVUIInteraction& interaction, float swell);
/// The same, but it is `shown` that swells.
bool clicked(const QVUIInteraction& interaction, QVBaseObject* shown, float swell);
bool released(const QVUIInteraction& interaction);

/// The record of a click, for a key that stands in for a button.
QVUIInteraction simulatedClick(int intVal = 0, QVBaseObject* button = nullptr);
