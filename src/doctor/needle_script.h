#pragma once
// Stitch recognition on the sewing needle: passing a thread's first collider
// and then its second sews that thread. Thread n's colliders are
// "Collider" n "1" and "Collider" n "2"; a first collider replaces the
// memory of any earlier one.
#include <string>
#include <string_view>

#include "platform/scene/registry.h"

namespace ff {

class NeedleScript : public Component {
  public:
    std::string lastColliderName;  // the first collider passed last, or empty

    static void describe(TypeInfo<NeedleScript>& t);

    void onStart() override { lastColliderName.clear(); }
    void onContactBegin(TriggerArea& other) override;

  private:
    // Sews `thread` for the live game unless it is sewn already.
    static void stitch(Node* thread);
};

}  // namespace ff
