// Border arrows on a 1080 x 1920 screen with a 100-pixel border: the inner rectangle is
// 440 pixels to either side of the centre (540, 960) and 860 above and below it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Sandforge/BorderArrows/BorderArrow.h"
#include "Sandforge/BorderArrows/BorderArrowFactory.h"
#include "Sandforge/LevelFixture.h"

namespace SandforgeTest {
namespace {

// SCALE and VIEW are placeholders, so this is not valid JSON until LoadArrow fills them in. The
// target is 10 units in front of the camera, and the player starts 50 units from the target, well
// outside the near zone.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "isMain": true}]},
  {"name": "Target", "position": [0, 0, 0]},
  {"name": "Player", "position": [0, 0, 50]},
  {"name": "Container", "scale": [SCALE, SCALE, 1],
   "components": [{"type": "Canvas"}, {"type": "UIRect", "size": [0, 0]}],
   "children": [{"name": "Arrow",
     "components": [{"type": "BorderArrow", "_borderOffset": 100, "_arrowPivot": "Container/Arrow/Pivot",
                     "_target": "Target", "_viewInScreen": VIEW, "_centerOffZone": 25,
                     "_text": "Container/Arrow/Pivot#Text"}],
     "children": [{"name": "Pivot", "components": [{"type": "Text"}]}]}]}
]})";

class BorderArrowTest : public LevelFixture {
protected:
    void LoadArrow(bool viewInScreen = false, float canvasScale = 1.0f) {
        // The expected positions in these tests all rest on this size.
        engine.GetScreen().SetSize(1080, 1920);
        std::string level = kLevel;
        // The search is case-sensitive, so it passes over the "view" in "_viewInScreen" and hits
        // the placeholder.
        level.replace(level.find("VIEW"), 4, viewInScreen ? "true" : "false");
        const std::string scale = std::to_string(canvasScale);
        // Replaces both placeholders; the loop ends because the number put in never contains the
        // word SCALE itself.
        for (std::size_t at; (at = level.find("SCALE")) != std::string::npos;) level.replace(at, 5, scale);
        Load(level);
        // The level names no player for the arrow, so it is given here, before the first frame
        // places the pivot.
        Get<Sandforge::BorderArrow>("Container/Arrow").SetPlayer(&Object("Player").GetTransform());
        Frames(1);
    }
    Sandforge::BorderArrow& Arrow() { return Get<Sandforge::BorderArrow>("Container/Arrow"); }
    Platform::Transform& Pivot() { return Object("Container/Arrow/Pivot").GetTransform(); }
    // This is the pivot's local position, in canvas units; they equal screen pixels only while the
    // canvas scale is 1.
    glm::vec2 PivotAt() { return glm::vec2(Pivot().LocalPosition()); }
    /// Moves the target to where the camera sees screen point `pixel`, 10 units away.
    void TargetAt(glm::vec2 pixel) {
        // The third coordinate is the depth from the camera. With the camera at z = -10 the target
        // therefore stays in the plane z = 0, also for pixels outside the screen.
        const glm::vec3 world = Get<Platform::Camera>("Camera").ScreenToWorldPoint(glm::vec3(pixel, 10.0f));
        Object("Target").GetTransform().SetPosition(world);
    }
    bool TextShown() { return Get<Platform::Text>("Container/Arrow/Pivot").Enabled(); }
};

// The tolerance leaves room for expected values written with two decimals, such as 568.67 for
// 568.666...
void ExpectAt(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << "y";
}

TEST_F(BorderArrowTest, AnOffScreenTargetPutsTheArrowOnTheBorderTowardsIt) {
    LoadArrow();
    struct Case {
        glm::vec2 target, arrow;
    };
    // The offset from the centre is shortened until it meets the inner rectangle. (640, 3960) is
    // (100, 3000) from the centre; cut to a height of 860 it keeps 100 * 860 / 3000 = 28.67
    // across, giving (568.67, 1820). (-500, 200) is (-1040, -760) away and meets the left side
    // first: 760 * 440 / 1040 = 321.54 below the centre, giving 638.46.
    for (const Case c :
         {Case{{2000, 960}, {980, 960}}, Case{{640, 3960}, {568.67f, 1820}}, Case{{-500, 200}, {100, 638.46f}}}) {
        SCOPED_TRACE(::testing::Message() << "target at " << c.target.x << ", " << c.target.y);
        TargetAt(c.target);
        Frames(1);
        ExpectAt(PivotAt(), c.arrow);
        const glm::vec2 towards = glm::normalize(c.target - glm::vec2(540, 960));
        // Only the screen part of the forward direction is used, so a pivot tilted out of the
        // screen plane would fall short of 1 as well.
        EXPECT_NEAR(glm::dot(glm::vec2(Pivot().Forward()), towards), 1.0f, 1e-4f) << "turned towards the target";
        EXPECT_FALSE(TextShown());
    }
}

TEST_F(BorderArrowTest, ATargetBehindTheCameraIsOffScreenWithItsArrowOnItsOwnSide) {
    // The viewing mode is the harder one here: such an arrow would stand on a target taken to be
    // on the screen.
    LoadArrow(true);
    // The camera stands at z = -10 looking along +z; a target behind it at z = -20 has its
    // mirror image through the camera at z = 0, in front.
    struct Case {
        const char* what;
        glm::vec3 target;
    };
    for (const Case c :
         {Case{"behind and to the left", {-5, 0, -20}}, Case{"behind, to the right and above", {5, 5, -20}},
          Case{"behind, where its mirror image is on the screen", {1, -1, -20}}}) {
        SCOPED_TRACE(c.what);
        // Keeping x and y and moving to z = 0 puts the point as far in front of the camera as the
        // target is behind it, on the same side: x = -5 stays left of the centre.
        const glm::vec3 mirror(c.target.x, c.target.y, 0.0f);
        const glm::vec3 seen = Get<Platform::Camera>("Camera").WorldToScreenPoint(mirror);
        // SetBorderPos takes an offset from the screen's centre and moves the pivot at once, so
        // the expected place has to be read before the next frame places the arrow for the real
        // target.
        Arrow().SetBorderPos(glm::vec2(seen) - glm::vec2(540, 960));
        const glm::vec2 expected = PivotAt();
        Object("Target").GetTransform().SetPosition(c.target);
        Frames(1);
        ExpectAt(PivotAt(), expected);
        EXPECT_FALSE(TextShown());
    }
    // The case that was seen: behind and to the left gave an arrow on the right border.
    Object("Target").GetTransform().SetPosition({-5, 0, -20});
    Frames(1);
    // Written out as numbers, 540 - 440 = 100, because the loop above takes its expected places
    // from SetBorderPos itself and would not notice a mistake made there.
    ExpectAt(PivotAt(), {100, 960});

    // Exactly behind, the offset from the centre is zero and gives no direction; the arrow then
    // goes to the middle of the bottom border, 960 - 860 = 100.
    Object("Target").GetTransform().SetPosition({0, 0, -20});
    Frames(1);
    ExpectAt(PivotAt(), {540, 100});
    EXPECT_FALSE(TextShown()) << "straight behind is not on the screen";
}

TEST_F(BorderArrowTest, TheBranchesOfTheBorderPlacement) {
    LoadArrow();
    struct Case {
        const char* what;
        glm::vec2 rel, arrow;
    };
    // The first two offsets have x = 0, where a slope y / x has no value. The last two have the
    // rectangle's own slope, 860 / 440 = 1720 / 880, so both end exactly in a corner.
    for (const Case c : {Case{"straight above", {0, 3000}, {540, 1820}}, Case{"straight below", {0, -3000}, {540, 100}},
                         Case{"on the diagonal: the side branch, into the corner", {440, 860}, {980, 1820}},
                         Case{"on the other diagonal", {-880, -1720}, {100, 100}}}) {
        SCOPED_TRACE(c.what);
        Arrow().SetBorderPos(c.rel);
        ExpectAt(PivotAt(), c.arrow);
    }
}

// IsInScreen also takes offsets from the centre: 440 across and 860 up still count as inside, half
// a pixel or one pixel more does not.
TEST_F(BorderArrowTest, TheInnerRectangleIncludesItsEdge) {
    LoadArrow();
    EXPECT_TRUE(Arrow().IsInScreen({0, 0}));
    EXPECT_TRUE(Arrow().IsInScreen({-440, 860}));
    EXPECT_FALSE(Arrow().IsInScreen({440.5f, 0}));
    EXPECT_FALSE(Arrow().IsInScreen({0, -861}));
}

TEST_F(BorderArrowTest, APlainArrowOverAnOnScreenTargetIsParked) {
    LoadArrow();
    TargetAt({540, 960});
    Frames(1);
    // Parked means five times the screen's width and height, far out of sight. The text stays
    // enabled, unlike that of an arrow on the border.
    ExpectAt(PivotAt(), {5400, 9600});
    EXPECT_TRUE(TextShown());
}

TEST_F(BorderArrowTest, AViewingArrowStandsOnTheTargetUnlessThePlayerIsNear) {
    LoadArrow(true);
    TargetAt({300, 1500});
    Frames(1);
    ExpectAt(PivotAt(), {300, 1500});
    // Standing on the target, the arrow still points away from the screen's centre: (300, 1500) -
    // (540, 960) = (-240, 540).
    EXPECT_NEAR(glm::dot(glm::vec2(Pivot().Forward()), glm::normalize(glm::vec2(-240, 540))), 1.0f, 1e-4f);

    // _centerOffZone is compared with the squared distance: 4.9 units give 24.01, below 25, and
    // the arrow is parked; 5 units give exactly 25 and it is shown again.
    Object("Player").GetTransform().SetPosition(Object("Target").GetTransform().Position() + glm::vec3(4.9f, 0, 0));
    Frames(1);
    ExpectAt(PivotAt(), {5400, 9600});
    // The near zone ends at its squared distance.
    Object("Player").GetTransform().SetPosition(Object("Target").GetTransform().Position() + glm::vec3(5, 0, 0));
    Frames(1);
    ExpectAt(PivotAt(), {300, 1500});
}

TEST_F(BorderArrowTest, TheCanvasScaleTurnsPixelsIntoCanvasUnits) {
    LoadArrow(false, 2.0f);
    TargetAt({2000, 960});
    Frames(1);
    // The border point is (980, 960) in pixels, halved by the canvas scale of 2.
    ExpectAt(PivotAt(), {490, 480});
}

TEST_F(BorderArrowTest, AnArrowWithoutATargetIsHiddenAndStaysPut) {
    LoadArrow();
    TargetAt({2000, 960});
    Frames(1);
    // Losing the target hides only the pivot and leaves its position alone; the frame after a new
    // target is set shows it again.
    Arrow().SetTarget(nullptr);
    Frames(1);
    EXPECT_FALSE(Object("Container/Arrow/Pivot").ActiveSelf());
    ExpectAt(PivotAt(), {980, 960});
    Arrow().SetTarget(&Object("Target").GetTransform());
    Frames(1);
    EXPECT_TRUE(Object("Container/Arrow/Pivot").ActiveSelf());
}

TEST_F(BorderArrowTest, HiddenArrowsKeepPlacing) {
    LoadArrow();
    Arrow().SetUnactive();
    EXPECT_FALSE(Object("Container/Arrow").ActiveSelf());
    TargetAt({2000, 960});
    Frames(1);
    // At load the target was in the middle of the screen and the arrow parked, so reaching the
    // border shows that placing ran while the arrow's object was inactive.
    ExpectAt(PivotAt(), {980, 960});
    Arrow().SetActive();
    EXPECT_TRUE(Object("Container/Arrow").ActiveInHierarchy());
}

// Reads the template from the source tree; a file that can't be opened gives an empty string.
std::string ShippedTemplate(const std::string& name) {
    std::ifstream file(std::string(SANDFORGE_SOURCE_DIR) + "/resources/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(BorderArrowTest, EachFactoryMakesItsOwnLastingContainerFromTheShippedTemplates) {
    // The templates have to be among the test's resources before the factories make anything from
    // them.
    for (const char* name : {"BorderArrow", "BorderTutorArrow", "ArrowsContainer"}) {
        WriteResource(std::string(name) + ".json", ShippedTemplate(name));
    }
    LoadArrow();
    Sandforge::BorderArrowFactory first(engine);
    Sandforge::BorderArrowFactory second(engine);
    Sandforge::BorderArrow* plain = first.CreateArrow();
    Sandforge::BorderArrow* tutor = first.CreateTutorArrow();
    Sandforge::BorderArrow* other = second.CreateArrow();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(tutor, nullptr);
    ASSERT_NE(other, nullptr);
    const Platform::GameObject* container = plain->gameObject().Parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(tutor->gameObject().Parent(), container);
    EXPECT_NE(other->gameObject().Parent(), container);
    // Being in the persistent scene, not the level's, is what makes the containers outlast a
    // change of level.
    EXPECT_EQ(&container->GetScene(), &engine.PersistentScene());
    EXPECT_EQ(&other->gameObject().Parent()->GetScene(), &engine.PersistentScene());

    Frames(1);
    EXPECT_FALSE(plain->gameObject().GetTransform().GetChild(0)->gameObject().ActiveSelf()) << "no target yet";

    // The shipped head is drawn by its corners: its top edge's middle is the tip.
    plain->SetTarget(&Object("Target").GetTransform());
    TargetAt({2000, 1500});
    Frames(1);
    // The arrow's first child is the pivot, and the pivot's first child is the head.
    const Platform::GameObject& head = plain->gameObject().GetTransform().GetChild(0)->GetChild(0)->gameObject();
    std::array<glm::vec2, 4> corners;
    ASSERT_TRUE(head.GetComponent<Platform::UIRect>()->ScreenCorners(corners));
    const glm::vec2 tip = (corners[2] + corners[3]) * 0.5f;
    const glm::vec2 base = (corners[0] + corners[1]) * 0.5f;
    // The target's offset is (2000 - 540, 1500 - 960) = (1460, 540). Checking the drawn corners
    // catches a head that is turned wrongly inside a correctly turned pivot.
    EXPECT_NEAR(glm::dot(glm::normalize(tip - base), glm::normalize(glm::vec2(1460, 540))), 1.0f, 1e-4f);

    tutor->SetTarget(&Object("Target").GetTransform());
    tutor->SetPlayer(&Object("Player").GetTransform());
    TargetAt({5000, 960});
    Frames(1);
    const Platform::Transform* pivot = tutor->gameObject().GetTransform().GetChild(0);
    // The shipped tutorial arrow keeps 80 pixels from the edge, not the 100 of the test level's
    // arrow, so a target far to the right puts it at x = 1000.
    EXPECT_NEAR(pivot->Position().x, 1080 - 80, 0.01f) << "on the tutorial arrow's border track";
}

}  // namespace
}  // namespace SandforgeTest
