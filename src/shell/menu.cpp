/*
 * Opens and closes a panel through the IsOpen bool of the Animator on its node, found in onCreate.
 * Without an Animator, IsOpen is false and setIsOpen does nothing.
 */
#include "shell/menu.h"

#include "platform/scene/engine.h"

namespace ff {

void Menu::describe(TypeInfo<Menu>& t) {
    t.field("onBack", &Menu::onBack)
        .method("ResetObject", &Menu::ResetObject)
        .method("DisableObject", &Menu::DisableObject);
}

void Menu::onCreate() {
    _animtor = get<Animator>();
    node()->rect().setOffsets({0, 0}, {0, 0});  // fill the parent
}

bool Menu::IsOpen() const {
    return _animtor && _animtor->getBool("IsOpen");
}

void Menu::setIsOpen(bool open) {
    if (_animtor) _animtor->setBool("IsOpen", open);
}

// Hides the panel's own node and leaves the animator's bool alone.
void Menu::ResetObject() {
    node()->setActive(false);
}

void Menu::DisableObject(std::string objectName) {
    Node* n = Engine::current().find(objectName);
    if (n && n->activeSelf()) n->setActive(false);
}

}  // namespace ff
