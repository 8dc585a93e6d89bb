#pragma once
// The live scene at a moment, as JSON, for tests, tools and level designers:
//     {"gameSeconds": 12.5, "objects": [{"path": "Zone1/Quarry/Rock1", "name": "Rock1",
//       "active": true, "activeInHierarchy": true, "layer": 0, "position": [x, y, z],
//       "components": [{"type": "SandTable", "enabled": true, "fields": {...}, "values": {...}}]}]}
// Objects come depth-first, the active scene's first, then those kept across scenes;
// "position" is the world position, "fields" the serialised fields as a scene file writes
// them, "values" the run-time values that types declare. Built only when asked for: the
// frame pays nothing for it.

#include <nlohmann/json.hpp>

namespace Platform {

class World;

class SceneDumper {
public:
    static nlohmann::json Dump(World& world);
};

}  // namespace Platform
