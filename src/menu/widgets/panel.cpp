/*
 * Builds panels by replacing a sprite's mesh with a grid of cells. The size is recorded first,
 * then the sprite is created, and BuildMesh turns both into two lists of cuts, one for the columns
 * and one for the rows, which buildGrid makes into vertices and triangles. The kinds of panel
 * differ mainly in the cuts they pass on. The tint is applied after the mesh is built, and again
 * after a rebuild.
 */
#include "menu/widgets/panel.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "menu/layout.hpp"

namespace {

constexpr float third = 1.f / 3.f;
constexpr float titleInset = 10.f;

}  // namespace

void UIO_SlicedPanel::initObject(std::string_view inSprite, std::string_view inTitle, float inWidth, float inHeight,
                                 Color inTitleColor, float titleOffsetX, float titelOffsetY,
                                 std::string_view customTitleFont) {
    _w = inWidth;
    _h = inHeight;
    createPanelSprite(inSprite);
    // Both come from the sprite's height, not the panel's, since the corners keep the sprite's
    // size. A sprite 90 high gives a title bar of 30, its upper third, and a title 15 below the
    // top edge, in the middle of that third.
    _titleHeight = _panel->h() / 6.f;
    _titleBarHeight = _panel->h() / 3.f;
    BuildMesh();
    setColor(inTitleColor);
    createTitle(inTitle, inTitleColor, {titleOffsetX, titelOffsetY}, customTitleFont);
}

void UIO_SlicedPanel::createPanelSprite(std::string_view sprite) {
    _panel = &layout::addSprite(*_uiScreen, *this, sprite);
}

void UIO_SlicedPanel::createTitle(std::string_view title, Color color, Vec2 offset, std::string_view font) {
    if (title.empty()) return;
    const TextStyle style{.font = font.empty() ? BRAXOAssets::font_subHeading : font, .color = color};
    // Positions count from the panel's middle, so on a panel 300 wide the title starts at 10 - 150
    // = -140 before the offset is added.
    _objTitle = &layout::addText(*_uiScreen, *_panel, "objTitle", title, style,
                                 {titleInset - w2() + offset.x, h2() - _titleHeight + offset.y, 0.f});
}

void UIO_SlicedPanel::setColor(Color inColor) {
    layout::tint(*_panel, inColor);
}

void UIO_SlicedPanel::extendDown(float height) {
    const auto* renderer = _panel->object().get<engine::MeshRenderer>();
    // The colour lives only in the mesh's vertices, so a mesh without colours is left alone. It
    // has to be read before BuildMesh clears them.
    if (!renderer || !renderer->sharedMesh() || renderer->sharedMesh()->colors().empty() || height == _h) return;
    const Color color = renderer->sharedMesh()->colors().front();
    // Growing from 200 to 260 gives a drop of 30: the mesh gains 30 at both ends and the sprite
    // moves down 30, so the top edge stays and the bottom one sinks by 60. A smaller height makes
    // the drop negative and raises the bottom edge.
    const float drop = (height - _h) / 2.f;
    _h = height;
    BuildMesh();
    // The mesh is laid out around the sprite's middle, which moves down by half the growth to keep the top edge.
    const Vec3 middle = _panel->object().localPosition();
    _panel->object().setLocalPosition({middle.x, middle.y - drop, middle.z});
    // The title is a child of the sprite and has just moved down with it, so it is raised by the
    // same amount.
    if (_objTitle) _objTitle->setLy(_objTitle->ly() + drop);
    layout::tint(*_panel, color);
}

void UIO_SlicedPanel::centerTextHorizontally() {
    // The title runs to the right from its x, so a string 120 wide has to start at -60.
    if (_objTitle) _objTitle->setLx(-_objTitle->stringWidth() * 0.5f);
}

void UIO_SlicedPanel::centerTextVertically() {
    if (_objTitle) _objTitle->setLy(0.f);
}

QVSpriteString* UIO_SlicedPanel::objTitle() const {
    return _objTitle;
}

// For a length of 300 and a sprite of 90 the cuts lie at 0, 30, 270 and 300, with shares of 0,
// 1/3, 2/3 and 1. The outer cells keep their 30 while the middle one stretches from 30 to 240. The
// cuts stay in order only if the length is at least two corners.
UIO_SlicedPanel::Cuts UIO_SlicedPanel::stretchedCuts(float length, float spriteLength) {
    const float corner = spriteLength / 3.f;
    return {{0.f, 0.f}, {corner, third}, {length - corner, 2.f * third}, {length, 1.f}};
}

void UIO_SlicedPanel::BuildMesh() {
    buildGrid(stretchedCuts(w(), _panel->w()), stretchedCuts(h(), _panel->h()));
}

void UIO_SlicedPanel::buildGrid(const Cuts& columns, const Cuts& rows) {
    auto* renderer = _panel->object().get<engine::MeshRenderer>();
    if (!renderer) return;
    engine::Mesh& mesh = renderer->ownMesh();
    // Read before the mesh is cleared. The grid is written from the top left to the bottom right
    // and its shares run from 0 to 1, so the first and last entries still hold the sprite's outer
    // corners when the mesh is built again.
    const Vec2 topLeft = mesh.uvs().front();
    const Vec2 toBottomRight = mesh.uvs().back() - topLeft;

    mesh.clear();
    for (const Cut& row : rows) {
        for (const Cut& column : columns) {
            mesh.editVertices().emplace_back(column.distance - w2(), h2() - row.distance, 0.f);
            mesh.editUvs().push_back(topLeft + toBottomRight * Vec2(column.share, row.share));
        }
    }

    const auto stride = static_cast<std::uint32_t>(columns.size());
    std::vector<std::uint32_t>& indices = mesh.editIndices();
    for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::uint32_t column = 0; column + 1 < stride; ++column) {
            // Vertices are numbered row by row. With four columns, the cell in row 1 and column 2
            // has upper 6 and lower 10, which gives the triangles 6, 7, 10 and 7, 11, 10, both
            // wound the same way.
            const std::uint32_t upper = row * stride + column;
            const std::uint32_t lower = upper + stride;
            indices.insert(indices.end(), {upper, upper + 1, lower, upper + 1, lower + 1, lower});
        }
    }
}

void UIO_StretchedPanel::initObject(std::string_view inSprite, std::string_view inTitle, float inWidth,
                                    float /*inHeight*/, Color inTitleColor, float titleOffsetX, float titelOffsetY,
                                    std::string_view customTitleFont) {
    // Callers that know only the base class arrive here; the height is dropped and the other
    // overload does the work.
    initObject(inSprite, inTitle, inWidth, inTitleColor, titleOffsetX, titelOffsetY, customTitleFont);
}

void UIO_StretchedPanel::initObject(std::string_view inSprite, std::string_view inTitle, float inWidth,
                                    Color inTitleColor, float titleOffsetX, float titelOffsetY,
                                    std::string_view customTitleFont) {
    _w = inWidth;
    createPanelSprite(inSprite);
    // The sprite must exist by now, and BuildMesh reads this height through h(). With half of it
    // as the title's distance from the top, the title lies on the bar's middle line.
    _h = _titleBarHeight = _panel->h();
    _titleHeight = _panel->h2();
    BuildMesh();
    setColor(inTitleColor);
    createTitle(inTitle, inTitleColor, {titleOffsetX, titelOffsetY}, customTitleFont);
}

void UIO_StretchedPanel::BuildMesh() {
    // Two cuts are enough for the rows, because the height is the sprite's own and nothing
    // stretches that way.
    buildGrid(stretchedCuts(w(), _panel->w()), {{0.f, 0.f}, {h(), 1.f}});
}

// For a length of 300 and a sprite of 90 the corner is 30, and 300 / 30 = 10 becomes 11 and then 9
// middle cells, each 240 / 9 = 26.7 long. Below two corners the count would fall to -1, so it is
// held at 1.
UIO_SlicedPanel::Cuts UIO_TiledPanel::tiledCuts(float length, float spriteLength) {
    const float corner = spriteLength / 3.f;
    // An odd count brings the last middle cell back to the line next to the far corner.
    const int middleCells = std::max(1, (engine::truncToInt(length / corner) | 1) - 2);
    const float cellLength = (length - 2.f * corner) / static_cast<float>(middleCells);

    Cuts cuts{{0.f, 0.f}};
    // Nine cells need ten lines, hence the <=. The shares swing between 1/3 and 2/3, so
    // neighbouring cells meet at the same line of the texture.
    for (int line = 0; line <= middleCells; ++line)
        cuts.push_back({corner + cellLength * static_cast<float>(line), line % 2 == 0 ? third : 2.f * third});
    cuts.push_back({length, 1.f});
    return cuts;
}

void UIO_TiledPanel::BuildMesh() {
    buildGrid(tiledCuts(w(), _panel->w()), tiledCuts(h(), _panel->h()));
}
