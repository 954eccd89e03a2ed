#pragma once
// A patient of the doctor scene, on its node under the level manager's
// patient holder: the injuries drawn on it and the three tools that treat
// them, all shown when the child chooses it. Its first child carries its
// animator.
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class Patient : public Component {
  public:
    static constexpr std::size_t kBodyChild = 0;
    static constexpr std::size_t kTools = 3;

    std::vector<NodeRef> injuries;  // holders under the level's injuries holder
    std::vector<NodeRef> tools;     // tools under the level's inner items holder

    static void describe(TypeInfo<Patient>& t);

    // Shows the patient with its injuries and tools.
    void show();
};

}  // namespace ff
