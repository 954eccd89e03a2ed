#pragma once
// What `make check-assets` adds for the catalog: the file reads and the
// templates and pictures it names exist; every scene with a
// DecorationManager has one button per entry (and no button naming an entry
// the catalog lacks) and a place holder for each place.
#include <string>
#include <vector>

namespace ff {

class Node;

void checkCatalog(const std::string& file, const std::vector<const Node*>& roots,
                  std::vector<std::string>& problems);

}  // namespace ff
