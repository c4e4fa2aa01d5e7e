#pragma once
#include <string_view>

/// Where the game's link buttons lead. They start as the build's settings; an empty one has no button.
struct WebLinks {
    std::string_view home, support, socialA, socialB;
};

WebLinks& webLinks();
