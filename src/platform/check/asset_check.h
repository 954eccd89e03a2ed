#pragma once
// Checks every scene and template in the engine's asset roots without
// playing them: each one loads (references, bindings and animation events
// resolve), each animation track's node exists, and each node that a
// component's code looks up by path or child index (the links its
// describe() declares) exists wherever the component is, also in the
// copies of templates that the code makes in a scene.
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Engine;

// One line per problem, naming the file and the node; empty when all is
// well. `startScene` is loaded first, as the game does, so that the nodes it
// keeps alive count as present in every scene.
std::vector<std::string> checkAssets(Engine& engine, std::string_view startScene = "Splash");

}  // namespace ff
