/*
 * Paints the whole HUD into one ImGui background draw list, where later shapes cover earlier ones,
 * so the order of calls in Draw is the stacking order. Draw opens an ImGui frame, walks canvases
 * and labels through a WidgetPainter made for that frame, then closes the frame and hands the list
 * to OpenGL. Positions come from the engine in its own screen pixels with y upwards; the painter
 * gets the scale to ImGui's display units. The list of screen canvases is a member only to keep
 * its memory between frames.
 */
#include "Render/HudRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"
#include "Render/FrameStats.h"
#include "Render/ScalePoses.h"
#include "Render/WidgetPainter.h"

namespace Render {
namespace {

// A bold sans face reads well on a phone; ImGui's built-in bitmap font is the fallback.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFontPixels = 48.0f;  // rasterised once; labels scale it
constexpr glm::vec4 kButtonColor{0.96f, 0.96f, 0.96f, 0.92f};
constexpr glm::vec4 kDimmed{0.6f, 0.6f, 0.6f, 0.7f};
constexpr glm::vec2 kJoystickHome{0.5f, 0.16f};  // of the screen: where a thumb rests
constexpr int kJoystickOrder = 100;              // screen canvases sorted above it draw over the joystick
constexpr float kReadoutShare = 0.022f;          // line height of the F3 readout, of the screen height
// The one sprite drawn by its corners, so that it turns with its widget (border arrows).
constexpr int kArrowSprite = Platform::Image::SpriteIdOf("Arrow");
constexpr int kGearSprite = Platform::Image::SpriteIdOf("Gear");
constexpr glm::vec4 kReadoutColor{1.0f, 1.0f, 0.6f, 1.0f};
constexpr glm::vec4 kReadoutBacking{0.0f, 0.0f, 0.0f, 0.55f};

// Takes null as not live, so a widget's missing components need no check of their own.
bool IsLive(const Platform::Component* component) { return component != nullptr && component->IsActiveAndEnabled(); }

}  // namespace

// The context must exist before fonts are added or the backends start, and the GL context must be
// current, since it is handed to the SDL backend here.
HudRenderer::HudRenderer(SDL_Window* window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the HUD is saved between runs
    io.LogFilename = nullptr;
    // Receives the error, so that a failed lookup counts as a missing file instead of throwing.
    std::error_code missing;
    if (std::filesystem::exists(kFontPath, missing)) font_ = io.Fonts->AddFontFromFileTTF(kFontPath, kFontPixels);
    // Covers both a missing file and one that ImGui could not load.
    if (font_ == nullptr) {
        Platform::Log::Warning(std::string("HUD font '") + kFontPath + "' not found; using the built-in font");
        font_ = io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
    screenCanvases_.reserve(16);
}

// The backends keep their data in the ImGui context, so they shut down before it is destroyed.
HudRenderer::~HudRenderer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

int HudRenderer::Draw(const Platform::Engine& engine, const ScalePoses& scales, const FrameStats* readout) {
    // The backends go first: the SDL one sets the display size and time that NewFrame and the
    // painter's scale rely on.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const glm::vec2 screen = engine.GetScreen().Size();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const WidgetPainter painter(*ImGui::GetBackgroundDrawList(), *font_, screen.y,
                                glm::vec2(display.x / screen.x, display.y / screen.y));

    // Clearing keeps the capacity, so refilling the list does not normally allocate.
    screenCanvases_.clear();
    const std::span<const Platform::Canvas* const> canvases = Platform::Canvas::AllEnabled(engine);
    // World canvases are painted at once and so end up below everything else; screen canvases are
    // only collected here, because they must be sorted first.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Platform::Canvas* canvas = canvases[i];
        if (canvas->IsScreenSpace()) {
            screenCanvases_.push_back({canvas->SortOrder(), static_cast<int>(i), canvas});
        } else {
            DrawCanvas(*canvas, scales, painter);
        }
    }
    DrawLabels(engine, painter);
    // std::sort may reorder equals, so the index makes the order definite: two canvases of order 5
    // keep their places, and neither flickers over the other.
    std::sort(screenCanvases_.begin(), screenCanvases_.end(), [](const OrderedCanvas& a, const OrderedCanvas& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    // Shared by both loops: the second carries on where the first stopped, so each canvas is drawn
    // once.
    auto entry = screenCanvases_.cbegin();
    for (; entry != screenCanvases_.cend() && entry->order <= kJoystickOrder; ++entry) {
        DrawCanvas(*entry->canvas, scales, painter);
    }
    for (const Platform::Joystick* joystick : Platform::Joystick::AllEnabled(engine)) {
        painter.Joystick(*joystick, screen * kJoystickHome);
    }
    for (; entry != screenCanvases_.cend(); ++entry) DrawCanvas(*entry->canvas, scales, painter);
    if (readout != nullptr) DrawReadout(*readout, painter, screen);

    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Each command in ImGui's lists counts as one draw call; the readout's own commands are
    // included.
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) calls += data->CmdLists[i]->CmdBuffer.Size;
    return calls;
}

// Widgets are painted in list order, each with its background first and its text on top. A widget
// gets at most one background: arrow, gear, plain image, or a panel for a button without a live
// image.
void HudRenderer::DrawCanvas(const Platform::Canvas& canvas, const ScalePoses& scales,
                             const WidgetPainter& painter) const {
    const bool screenSpace = canvas.IsScreenSpace();
    for (const Platform::CanvasWidget& widget : canvas.Widgets()) {
        // Below an inactive object nothing is active in the hierarchy either.
        if (!widget.object->ActiveInHierarchy() || !IsLive(widget.rect)) continue;
        Platform::Rect area = widget.rect->ScreenRect();
        float zoom = 1.0f;
        // The emptiness test saves a search for every widget while nothing is opening or closing.
        if (const ScalePoses::Entry* popup = scales.Empty() ? nullptr : scales.Find(*widget.node)) {
            const glm::vec2 centre = ScaleCentre(canvas, *popup->root);
            zoom = popup->factor;
            // Both corners move towards the centre by the same factor: with the centre at (100,
            // 100) and a zoom of 0.5, a corner at (80, 90) goes to (90, 95).
            area = {centre + (area.min - centre) * zoom, centre + (area.max - centre) * zoom};
        }
        const glm::vec2 size = area.Size();
        // Also drops widgets whose popup has shrunk to nothing.
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        // Only a live button that cannot be pressed dims its widget; a disabled button component
        // does not.
        const bool dimmed = IsLive(widget.button) && !widget.button->Interactable();
        std::array<glm::vec2, 4> corners;
        // ScreenCorners fills the corners as part of the test; when it fails, the arrow is drawn
        // as a plain image below.
        if (IsLive(widget.image) && widget.image->SpriteId() == kArrowSprite && widget.rect->ScreenCorners(corners)) {
            painter.Arrow(*widget.image, corners, dimmed ? kDimmed : glm::vec4(1.0f));
        } else if (IsLive(widget.image) && widget.image->SpriteId() == kGearSprite) {
            painter.Gear(*widget.image, area, dimmed ? kDimmed : glm::vec4(1.0f));
        } else if (IsLive(widget.image)) {
            painter.Image(*widget.image, area, dimmed ? kDimmed : glm::vec4(1.0f));
        } else if (IsLive(widget.button)) {
            painter.Panel(area, dimmed ? kButtonColor * kDimmed : kButtonColor);
        }
        // A screen canvas needs the zoom in its font size, while in the world the zoom is already
        // in the area's height. There, a font of 20 in a rectangle 40 units high that covers 60
        // pixels is drawn at 30 pixels.
        if (IsLive(widget.text)) {
            // Canvas font sizes are pixels on a screen canvas and local units in the world.
            const float pixels = screenSpace ? widget.text->FontSize() * std::abs(widget.node->LossyScale().y) * zoom
                                             : widget.text->FontSize() * size.y / widget.rect->LocalRect().Size().y;
            painter.Text(*widget.text, area, pixels);
        }
    }
}

// All widgets below one root share this point, so a popup scales as one piece instead of each
// widget shrinking into its own middle.
glm::vec2 HudRenderer::ScaleCentre(const Platform::Canvas& canvas, const Platform::Transform& root) {
    // The middle of the opening or closing object's own rectangle; else the middle of the
    // screen for a screen canvas, or the object's origin as the camera sees it.
    if (const Platform::UIRect* rect = root.gameObject().GetComponent<Platform::UIRect>())
        return rect->ScreenRect().Center();
    if (canvas.IsScreenSpace()) return canvas.GetWorld().GetScreen().Size() * 0.5f;
    const Platform::Camera* camera = canvas.ViewCamera();
    const glm::vec2 origin = camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(root.Position()))
                                               : glm::vec2(root.Position());
    // The label layout moves a world canvas after projection, so the projected origin needs the
    // same shift to stay in step with the widgets.
    return origin + canvas.PlacedShift();
}

void HudRenderer::DrawLabels(const Platform::Engine& engine, const WidgetPainter& painter) const {
    // Where the engine's label layout put them this frame.
    for (const Platform::Text3D* label : Platform::Text3D::AllEnabled(engine)) {
        // Labels that the layout found no place for are skipped.
        if (label->IsPlacedOnScreen()) painter.Label(*label, label->ScreenCentre(), label->ScreenPixels());
    }
}

void HudRenderer::DrawReadout(const FrameStats& stats, const WidgetPainter& painter, glm::vec2 screen) const {
    // A fixed buffer on the stack avoids an allocation, and snprintf cuts off whatever would not
    // fit.
    char text[160];
    std::snprintf(text, sizeof text, "frame %.1f ms\nlogic %.1f ms\ndraw calls %d\nitems %d", stats.frameMs,
                  stats.logicMs, stats.drawCalls, stats.itemsDrawn);
    // Everything below is measured in line heights, so the readout scales with the screen: at 1000
    // pixels high a line is 22 pixels and the backing 198 by 110.
    const float pixels = screen.y * kReadoutShare;
    // On a dark backing, so that it reads over the sky and the sand alike.
    painter.Panel({glm::vec2(0.0f, screen.y - pixels * 5.0f), glm::vec2(pixels * 9.0f, screen.y)}, kReadoutBacking);
    // Four lines of text, with half a line free above and below inside the backing's five. The top
    // edge is at screen.y, as y runs upwards.
    const Platform::Rect corner{glm::vec2(pixels * 0.5f, screen.y - pixels * 4.5f),
                                glm::vec2(screen.x, screen.y - pixels * 0.5f)};
    painter.Block(text, corner, pixels, kReadoutColor);
}

}  // namespace Render
