/*
 * Tests the rules for putting component types into a Platform::TypeRegistry and handing it to an
 * engine. Two small component types, one deriving from the other, are registered in different
 * orders, and RegistrationError turns a refusal into text the tests can search. A base has to be
 * registered before the type derived from it, and sealing ends registration. An engine accepts the
 * registry only once it is sealed, so the last test registers, seals and then builds the engine.
 */
#include "Platform/Scene/TypeRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

namespace {

class Piece : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Piece>& b) { b.Field("weight", &Piece::weight); }
    int weight = 0;
};

class Brick final : public Piece {
public:
    static void Describe(Platform::TypeBuilder<Brick>& b) { b.Field("colour", &Brick::colour); }
    int colour = 0;
};

// An empty result means the registration went through. Only std::logic_error is turned into text,
// so an exception of another kind escapes and fails the calling test.
std::string RegistrationError(Platform::TypeRegistry& registry) {
    try {
        registry.RegisterComponent<Brick, Piece>("Brick");
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(TypeRegistryTest, AComponentRegisteredBeforeItsBaseIsRefusedNamingBoth) {
    Platform::TypeRegistry registry;
    const std::string error = RegistrationError(registry);
    EXPECT_NE(error.find("Brick"), std::string::npos) << error;
    EXPECT_NE(error.find("Piece"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(registry.Find("Brick"), nullptr);
}

TEST(TypeRegistryTest, AComponentRegisteredAfterItsBaseHasTheBaseFields) {
    Platform::TypeRegistry registry;
    registry.RegisterAbstract<Piece, Platform::Component>("Piece");
    EXPECT_EQ(RegistrationError(registry), "");
    const Platform::TypeInfo* brick = registry.Find("Brick");
    ASSERT_NE(brick, nullptr);
    // The chain starts at the base: it has two entries with Piece in front, so Platform::Component
    // is not counted in it.
    ASSERT_EQ(brick->Chain().size(), 2u);
    EXPECT_EQ(brick->Chain().front()->OwnFields().at(0).name, "weight");
}

TEST(TypeRegistryTest, ASealedRegistryRefusesEveryRegistrationAndKeepsItsTypes) {
    Platform::TypeRegistry registry;
    registry.RegisterAbstract<Piece, Platform::Component>("Piece");
    registry.Seal();
    const std::string error = RegistrationError(registry);
    EXPECT_NE(error.find("Brick registered after the registry was sealed"), std::string::npos) << error;
    EXPECT_THROW((registry.RegisterAbstract<Piece, Platform::Component>("Piece")), std::logic_error);
    EXPECT_EQ(registry.Find("Brick"), nullptr);
    EXPECT_NE(registry.Find("Piece"), nullptr);
}

TEST(TypeRegistryTest, AnEngineTakesOnlyASealedRegistryAndGivesItsTypesToComponentsAddedFromCode) {
    Platform::TypeRegistry registry;
    registry.RegisterAbstract<Piece, Platform::Component>("Piece");
    registry.RegisterComponent<Brick, Piece>("Brick");
    // The braces matter: Platform::Engine(registry) as a statement would declare a new variable
    // called registry instead of building an engine from this one.
    EXPECT_THROW(Platform::Engine{registry}, std::logic_error);

    registry.Seal();
    Platform::Engine engine(registry);
    Platform::GameObject& object = engine.ActiveScene().CreateObject("Wall");
    EXPECT_EQ(object.AddComponent<Brick>()->Type(), registry.Find("Brick"));
    // Another engine's registry does not know the type.
    Platform::Engine other;
    EXPECT_EQ(other.ActiveScene().CreateObject("Wall").AddComponent<Brick>()->Type(), nullptr);
}
