#pragma once
#include <pugixml.hpp>

#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVUIScreenBase;

/// Lays a page's texts, images and spaces out from the top of a frame down.
class RichContent {
public:
    RichContent(QVUIScreenBase& screen, const QVBaseObject& frame);

    void add(const pugi::xml_node& element);

private:
    void addText(const pugi::xml_node& element);
    void addImage(const pugi::xml_node& element);
    void place(QVBaseObject& piece, Vec2 halfSize, const pugi::xml_node& element, float textScale = 1.f);

    QVUIScreenBase& _screen;
    const QVBaseObject& _frame;
    float _cursor;
    /// Of the piece placed last.
    float _previousRight;
    float _previousY;
};
