#pragma once
// Scene and template files (JSON) to node trees.
//
// A scene file: {"nodes": [node, ...]}. A template file: one node.
// A node:
//   {"name": "Bucket", "tag": "Fish", "active": true,
//    "position": [x, y, z], "rotation": z or [x, y, z], "scale": s or [x, y(, z)],
//    "rect": {"anchorMin": [..], "anchorMax": [..], "pivot": [..], "pos": [..],
//             "size": [..], "offsetMin": [..], "offsetMax": [..], "stretch": true},
//    "components": [{"type": "Image", "enabled": true, "<field>": value, ...}],
//    "children": [node, ...]}
// {"template": "Name", ...} embeds assets/templates/Name.json: the other keys
// override its root (components of a type it has are merged, children are
// appended) and "patch": {"Sub/Path": {overrides}} changes nodes inside it.
// A template's root may itself name a template: the base's tree is built
// first, then the derived template's keys and patches, then the embedding
// node's. A template that builds on itself is a load error.
// References are paths: from the scene's roots, or in a template from its
// root ("." is the root itself; a leading "/" means the scene's roots).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ff {

class Engine;
class Node;

class SceneLoader {
  public:
    // Reads and parses an asset (e.g. "scenes/MainScene.json"); throws
    // LoadError naming the file on a missing file or a syntax error.
    static std::shared_ptr<const nlohmann::json> parse(Engine& engine, const std::string& relative);
    // Builds a scene's roots, all references resolved; throws LoadError.
    static std::vector<std::unique_ptr<Node>> buildScene(Engine& engine, const nlohmann::json& doc,
                                                         const std::string& file);
    // Builds a copy of a template; throws LoadError.
    static std::unique_ptr<Node> buildTemplate(Engine& engine, std::string_view name);
};

}  // namespace ff
