#pragma once
#include "framework/vocabulary.hpp"
#include "screens/encyclopedia/page_records.hpp"

class QVBaseObject;
class QVUIScreenBase;

/// Lays a page's texts, images and spaces out from the top of a frame down.
class RichContent {
public:
    RichContent(QVUIScreenBase& screen, const QVBaseObject& frame);

    void add(const PageElement& element);

private:
    void addText(const PageElement& element);
    void addImage(const PageElement& element);
    void place(QVBaseObject& piece, Vec2 halfSize, const PageElement& element, float textScale = 1.f);

    QVUIScreenBase& _screen;
    const QVBaseObject& _frame;
    float _cursor;
    /// Of the piece placed last.
    float _previousRight;
    float _previousY;
};
