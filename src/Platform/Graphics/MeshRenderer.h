#pragma once
// Shows its object as a primitive mesh (PrimitiveShape) under the object's transform,
// coloured by an array of materials. Data only: src/Render draws every enabled renderer.
/// Primitives have one part, drawn with the first material; the rest of the array is kept
/// as given, because the game swaps whole arrays (SetMaterials) between looks.

#include <span>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Graphics/PrimitiveShape.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    ~MeshRenderer() override;

    /// The enabled renderers of `world`, in enabling order.
    static std::span<const MeshRenderer* const> AllEnabled(const World& world);

    PrimitiveShape Shape() const { return shape_; }
    void SetShape(PrimitiveShape shape) { shape_ = shape; }

    const std::vector<Material>& Materials() const { return materials_; }
    void SetMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }
    /// The material the primitive is drawn with: the first, or white when the array is empty.
    const Material& MainMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<MeshRenderer>& b);

private:
    PrimitiveShape shape_ = PrimitiveShape::Box;
    std::vector<Material> materials_;
};

}  // namespace Platform
