#pragma once
// The site's goal: every station and factory its purchase spots sell. When the last one is
// bought (or at the start, when an earlier run bought it), the site is marked complete, once
// per save, and SITE_COMPLETE tells the win screen and the analytics relay.
/// Finds the spots of its own scene when it starts. A site without spots has no goal.

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class Building;

class SiteGoal final : public Platform::Component {
public:
    void Start() override;

    /// The spots of the site's stations and factories, and how many of them are bought.
    int Total() const { return static_cast<int>(spots_.size()); }
    int Bought() const;

    static void Describe(Platform::TypeBuilder<SiteGoal>& b);

private:
    void Check();

    std::vector<Platform::Ref<Building>> spots_;
};

}  // namespace Sandforge
