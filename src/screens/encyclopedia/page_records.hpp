#pragma once
// What the elements of an encyclopedia page (content/Encyclopedia) may say, declared once for the screen and the lint.
#include <string>
#include <vector>

#include "engine/resources/fields.hpp"

/// A topic of a menu page: the page of that name below this one.
struct PageTopic {
    std::string name;
    engine::SpriteName icon;
    float inset = 0.f;

    static const std::vector<engine::RecordField<PageTopic>>& fields();
};

/// A page that lists units of the game in place of topics.
struct PageList {
    /// A name of `Encyclopedia::ContentList`.
    std::string content;
    /// Enemies left out of the list, separated by commas.
    std::string exceptions;

    static const std::vector<engine::RecordField<PageList>>& fields();
};

/// A text, a picture or a space of a page's content, laid out below the one before.
struct PageElement {
    std::string type;
    /// The picture of an image.
    engine::SpriteName name;
    std::string text;
    std::string font = "body";
    std::string textCase;
    std::string color;
    std::string align;
    /// An image's height; zero leaves it as large as its sprite.
    float size = 0.f;
    float space = 0.f;
    float leadingSpace = 0.f;
    float trailingSpace = 0.f;
    /// Beside the element before rather than below it.
    bool sharesLine = false;
    /// Mirrors an image.
    bool flip = false;

    static const std::vector<engine::RecordField<PageElement>>& fields();
};
