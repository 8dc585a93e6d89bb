// Every text of the default level's HUD and of the labels in its world reads against what
// is drawn behind it: a contrast of at least 4.5 to 1 (relative luminance as the WCAG
// defines it) against each panel, bar or bubble under it and against the plate of its
// own, a see-through backing taken over black and over white, and a bar that is not full
// taken both as filled and as empty. A text with nothing of its own behind it would stand
// on whatever the world shows there, so it has no contrast to count on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"
#include "Sandforge/SiteFixture.h"

namespace SandforgeTest {
namespace {

using Platform::GameObject;
using Platform::Rect;

constexpr float kMinimum = 4.5f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(glm::vec3 c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec3 Over(glm::vec4 top, glm::vec3 below) { return glm::mix(below, glm::vec3(top), top.a); }

TEST(HudContrastTest, TheContrastCheckReadsAsTheGuidelinesDo) {
    EXPECT_NEAR(Contrast(glm::vec3(1.0f), glm::vec3(0.0f)), 21.0f, 1e-3f);
    EXPECT_NEAR(Contrast(glm::vec3(0.5f), glm::vec3(0.5f)), 1.0f, 1e-6f);
    // White on the light blue and orange that the counters' bars once had.
    EXPECT_LT(Contrast(glm::vec3(1.0f), glm::vec3(0.3f, 0.7f, 1.0f)), 3.0f);
    EXPECT_LT(Contrast(glm::vec3(1.0f), glm::vec3(1.0f, 0.75f, 0.3f)), 2.0f);
}

class HudContrastLevelTest : public SiteFixture {
protected:
    /// The level as a player sees it shortly after pressing PLAY: the HUD laid out, the
    /// tutorial's arrow made.
    void Play() {
        LoadSite();
        StartGame();
        Frames(90);
    }

    /// A widget's rectangle in its canvas's own plane, whether its object is active or not.
    static Rect InCanvas(const Platform::Canvas& canvas, const GameObject& widget) {
        const Platform::UIRect* rect = widget.GetComponent<Platform::UIRect>();
        const Rect local = rect->LocalRect();
        Rect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
        for (const glm::vec2 corner :
             {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
            const glm::vec3 world = widget.GetTransform().TransformPoint(glm::vec3(corner, 0.0f));
            const glm::vec2 p(canvas.transform().InverseTransformPoint(world));
            out.min = glm::min(out.min, p);
            out.max = glm::max(out.max, p);
        }
        return out;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > 0.5f * 1e-3f &&
               std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > 0.5f * 1e-3f;
    }

    /// The lowest contrast of `text` over the backgrounds it may stand on: `behind` are the
    /// pictures drawn under it, bottom first; -1 when nothing of its own is behind it.
    static float WorstContrast(const Platform::Text& text, const std::vector<const Platform::Image*>& behind) {
        std::vector<glm::vec3> grounds;
        if (!behind.empty()) {
            // A bar that is not full may or may not be under the text; the rest always is.
            std::vector<std::size_t> bars;
            for (std::size_t i = 0; i < behind.size(); ++i) {
                if (behind[i]->FillAmount() < 1.0f) bars.push_back(i);
            }
            for (unsigned mask = 0; mask < (1u << bars.size()); ++mask) {
                for (const glm::vec3 backdrop : {glm::vec3(0.0f), glm::vec3(1.0f)}) {
                    glm::vec3 ground = backdrop;
                    for (std::size_t i = 0; i < behind.size(); ++i) {
                        const auto bar = std::find(bars.begin(), bars.end(), i);
                        const bool shown = bar == bars.end() || ((mask >> (bar - bars.begin())) & 1u) != 0;
                        if (shown) ground = Over(behind[i]->Color(), ground);
                    }
                    grounds.push_back(ground);
                }
            }
        }
        if (text.BackColor().a > 0.0f) {
            if (grounds.empty()) grounds = {glm::vec3(0.0f), glm::vec3(1.0f)};
            for (glm::vec3& ground : grounds) ground = Over(text.BackColor(), ground);
        }
        if (grounds.empty()) return -1.0f;
        float worst = 1e9f;
        for (const glm::vec3 ground : grounds) worst = std::min(worst, Contrast(Over(text.Color(), ground), ground));
        return worst;
    }

    void CheckCanvas(const Platform::Canvas& canvas) {
        std::vector<const Platform::Image*> images;
        std::vector<Rect> areas;
        for (const Platform::CanvasWidget& widget : canvas.Widgets()) {
            if (widget.rect == nullptr) continue;
            const Rect area = InCanvas(canvas, *widget.object);
            if (widget.image != nullptr && widget.image->Color().a > 0.0f) {
                images.push_back(widget.image);
                areas.push_back(area);
            }
            if (widget.text == nullptr) continue;
            std::vector<const Platform::Image*> behind;
            for (std::size_t i = 0; i < images.size(); ++i) {
                if (Overlap(areas[i], area)) behind.push_back(images[i]);
            }
            const float contrast = WorstContrast(*widget.text, behind);
            ++checked;
            EXPECT_GE(contrast, kMinimum) << Path(*widget.object) << " \"" << widget.text->GetText() << "\""
                                          << (contrast < 0.0f ? ": nothing of its own behind it" : "");
        }
    }

    static std::string Path(const GameObject& object) {
        return object.Parent() != nullptr ? Path(*object.Parent()) + "/" + object.Name() : object.Name();
    }

    int checked = 0;
};

TEST_F(HudContrastLevelTest, EveryTextOfTheLevelReadsAgainstWhatIsBehindIt) {
    Play();
    for (const Platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        scene->ForEach([&](GameObject& object) {
            if (const auto* canvas = object.GetComponent<Platform::Canvas>()) CheckCanvas(*canvas);
            // A 3D label stands in the world: only its plate is behind it for sure.
            if (const auto* label = object.GetComponent<Platform::Text3D>()) {
                const float contrast = WorstContrast(*label, {});
                ++checked;
                EXPECT_GE(contrast, kMinimum) << Path(object) << " \"" << label->GetText() << "\""
                                              << (contrast < 0.0f ? ": no plate behind it" : "");
            }
        });
    }
    EXPECT_GT(checked, 20) << "the HUD's counters, the popups and the labels were found";
}

}  // namespace
}  // namespace SandforgeTest
