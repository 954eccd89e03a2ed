#pragma once
// Every clip the game plays, by the name the game asks for it with.
#include <filesystem>

namespace ff::soundgen {

// Writes every clip into `dir` (created if missing): <name>.ogg when it is
// longer than two seconds, else <name>.wav. Throws
// std::runtime_error or std::filesystem::filesystem_error when it cannot.
void writeClips(const std::filesystem::path& dir);

}  // namespace ff::soundgen
