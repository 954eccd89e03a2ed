#pragma once
// Checks every scene and template in the engine's asset roots without
// playing them: each one loads (references, bindings and animation events
// resolve), each animation track's node exists, and each node that a
// component's code looks up by path or child index (the links its
// describe() declares) exists wherever the component is, also in the
// copies of templates that the code makes in a scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Engine;
class Node;

// A check the game adds for content of its own (its catalog): run once per
// scene with the scene's file and the roots it built, and once more with an
// empty file and no roots for the game's own files. Adds one line per
// problem, naming the file and the node.
using ContentCheck =
    std::function<void(const std::string& file, const std::vector<const Node*>& roots,
                       std::vector<std::string>& problems)>;
void addContentCheck(ContentCheck check);

// One line per problem, naming the file and the node; empty when all is
// well. A picture or sound that a file names but that does not exist is a
// problem here, though the game plays on without it. `startScene` is loaded first, as the game
// does, so that the nodes it keeps alive count as present in every scene.
std::vector<std::string> checkAssets(Engine& engine, std::string_view startScene = "Splash");

}  // namespace ff
