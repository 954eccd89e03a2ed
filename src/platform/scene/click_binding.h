#pragma once
// Calls that scene files bind to buttons and touch receivers: a method, by
// name, of a component on a node, with at most one argument. In a scene:
//   "onClick": [{"target": "Canvas", "component": "MenuManager",
//                "method": "LoadSceneAndShowTransitionScreen", "arg": "MainScene"}]
// The loader checks that the node exists, has that component, that the type
// has that method and that the argument fits it.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/field_codec.h"

namespace ff {

struct ClickBinding {
    NodeRef target;
    std::string component;  // registered type name
    std::string method;
    Value arg;
    NodeRef nodeArg;  // the node `arg` names, for a method taking one

    // Calls the method on the first component of that type on the target;
    // false, with a warning, when the target has none or it, or the node
    // argument, is gone.
    bool invoke() const;
};

// Scene bindings, then listeners added by code, in the order given.
class UIEvent {
  public:
    std::vector<ClickBinding> bindings;

    void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void clearListeners() { listeners_.clear(); }
    // A listener added during the call runs from the next call on.
    void invoke() const;

  private:
    std::vector<std::function<void()>> listeners_;
};

template <>
struct FieldCodec<ClickBinding> {
    static void load(ClickBinding& out, const nlohmann::json& j, LoadContext& ctx);
};

// A list of bindings.
template <>
struct FieldCodec<UIEvent> {
    static void load(UIEvent& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff
