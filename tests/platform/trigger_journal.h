#pragma once
// A component that writes every contact its node hears into a shared list,
// as "<node> begin|stay|end <other node>", and can act inside the calls.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff::test {

class ContactJournal : public Component {
  public:
    static std::vector<std::string>& lines();
    static void registerType();
    static void describe(TypeInfo<ContactJournal>&) {}

    // Runs after the line is written: (what, other area).
    std::function<void(const std::string&, TriggerArea&)> then;

    void onContactBegin(TriggerArea& other) override { note("begin", other); }
    void onContactStay(TriggerArea& other) override { note("stay", other); }
    void onContactEnd(TriggerArea& other) override { note("end", other); }

  private:
    void note(const std::string& what, TriggerArea& other);
};

}  // namespace ff::test
