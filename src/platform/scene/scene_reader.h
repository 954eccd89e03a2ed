#pragma once
// How the engine turns scene and template files into nodes. The scene_file
// room installs its SceneLoader here (registerPlatformTypes), so this room
// needs nothing above it. Each throws LoadError naming file, node and field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ff {

class Engine;
class Node;

struct SceneReader {
    std::shared_ptr<const nlohmann::json> (*parse)(Engine& engine,
                                                   const std::string& relative) = nullptr;
    std::vector<std::unique_ptr<Node>> (*buildScene)(Engine& engine, const nlohmann::json& doc,
                                                     const std::string& file) = nullptr;
    std::unique_ptr<Node> (*buildTemplate)(Engine& engine, std::string_view name) = nullptr;
};

}  // namespace ff
