/*
 * Turns the latest log lines and the console's input line into a mesh that the engine can draw
 * itself. Lines are collected by remember at any time, even before ImGui has a context; the first
 * buildOverlay creates the context, the font texture and the material. Each build then lays out
 * one ImGui frame and copies its draw lists into the same mesh. A reset drops the lines, the
 * context and the overlay, and the next build sets up anew.
 */
#include "engine/platform/console_overlay.hpp"

#include <imgui.h>

#include <deque>

#include "engine/core/reset_hook.hpp"
#include "engine/platform/console.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"

namespace engine::console {
namespace {

constexpr std::size_t shownLines = 18;

std::deque<std::pair<log::Level, std::string>> recentLines;
std::optional<Overlay> overlay;

const ResetHook dropOverlay([] {
    recentLines.clear();
    // The overlay's presence stands for the context's, as setUp creates both. Destroying a context
    // that was never made is thereby avoided.
    if (overlay) ImGui::DestroyContext();
    overlay.reset();
});

void setUp() {
    ImGui::CreateContext();
    // Without a file name ImGui does not write its window layout to disk.
    ImGui::GetIO().IniFilename = nullptr;
    Image font;
    unsigned char* pixels = nullptr;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &font.width, &font.height);
    // ImGui owns the pixels it hands out, so they are copied: four bytes for each, which makes 512
    // by 64 pixels 131072 bytes.
    font.pixels.assign(pixels, pixels + font.width * font.height * 4);
    overlay.emplace().material = {"console", resources::shader("Effect/Blended"), Texture::fromImage(std::move(font))};
}

ImVec4 colorOf(log::Level level) {
    if (level == log::Level::error) return {1.f, 0.4f, 0.35f, 1.f};
    return level == log::Level::warning ? ImVec4(1.f, 0.8f, 0.3f, 1.f) : ImVec4(0.8f, 0.85f, 0.9f, 1.f);
}

void layOut(Vec2 screenSize) {
    ImGui::GetIO().DisplaySize = {screenSize.x, screenSize.y};
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.f, 0.f});
    // The three extra line heights leave room for the separator, the input line and the padding.
    ImGui::SetNextWindowSize({screenSize.x, ImGui::GetTextLineHeightWithSpacing() * (shownLines + 3)});
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration);
    // The line goes in as an argument, not as the format, so a percent sign in a log message is
    // printed as it stands.
    for (const auto& [level, line] : recentLines) ImGui::TextColored(colorOf(level), "%s", line.c_str());
    ImGui::Separator();
    ImGui::Text("> %s_", inputLine().c_str());
    ImGui::End();
    ImGui::Render();
}

void append(Mesh& mesh, const ImDrawList& list) {
    // The indices of a draw list count from its own first vertex. With 100 vertices already in the
    // mesh, index 3 has to become 103.
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.editVertices().emplace_back(vertex.pos.x, vertex.pos.y, 0.f);
        mesh.editUvs().emplace_back(vertex.uv.x, vertex.uv.y);
        mesh.editColors().push_back({color.x, color.y, color.z, color.w});
    }
    for (const ImDrawIdx index : list.IdxBuffer) mesh.editIndices().push_back(first + index);
}

}  // namespace

void remember(log::Level level, std::string_view line) {
    // Just the first line of a message is kept, so that one message takes one row. Without a line
    // break, find returns npos and substr takes it whole.
    recentLines.emplace_back(level, line.substr(0, line.find('\n')));
    if (recentLines.size() > shownLines) recentLines.pop_front();
}

// The result refers to the one shared overlay: the next call rewrites its mesh, and a reset
// destroys it.
const Overlay& buildOverlay(Vec2 screenSize) {
    if (!overlay) setUp();
    layOut(screenSize);
    overlay->mesh.clear();
    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (int i = 0; i < drawn.CmdListsCount; ++i) append(overlay->mesh, *drawn.CmdLists[i]);
    return *overlay;
}

}  // namespace engine::console
