// A grown-up who passed the gate for an address on a desktop with no
// program to open it sees the address in a pop-up, and finds it copied.
#include "platform/base/app.h"
#include "platform/base/own_addresses.h"
#include "platform/scene/engine.h"
#include "platform/ui/label.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

constexpr const char* kBody = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";

class UnopenedAddress : public ShellTest {};

TEST_F(UnopenedAddress, IsShownToReadAndCopied) {
    startIn("MainScene");
    TempDir nothing;  // a PATH with no xdg-open on it
    EnvGuard path("PATH", nothing.path().c_str());
    h->engine().app().launchBrowser = true;  // a desktop run
    const std::string home(own::kHomePage);
    EXPECT_FALSE(App::openUrl(home));
    h->seconds(1);
    Node* title = h->node(std::string(kBody) + "HeaderHolder/TextHeader");
    ASSERT_NE(title, nullptr) << "the message pop-up is open";
    EXPECT_EQ(title->get<Label>()->text, "No program could open this address");
    EXPECT_EQ(h->node(std::string(kBody) + "ContentHolder/TextBG/TextMessage")->get<Label>()->text,
              home + "\nCopied: paste it into a web browser.");
    EXPECT_EQ(h->engine().app().copied, home);
}

}  // namespace
}  // namespace ff::test
