// The local advertising service's loads: ready after the load delay of
// engine time and not before; with the failing setting, a message instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/services/local_ad_service.h"
#include "platform/setup/register.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// Steps engine time by a chosen amount after a load and compares the callbacks received, and the
// loaded state, with the values of the case. The events are compared as a whole list, so an empty
// one means that neither callback ran, and a second "loaded" would fail.
struct LoadCase {
    const char* name;
    bool failLoads;
    float waited;  // seconds after load()
    std::vector<std::string> events;
    bool loaded;
};

class LocalAdLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LocalAdLoad, CompletesOnlyAfterTheDelay) {
    registerPlatformTypes();
    TempDir dir;
    // Steps of 0.01 s put the 0.5 s delay at about 50 frames; the cases stop at 48 and 52, which
    // leaves room for rounding in the summed time.
    Headless h(dir.path(), 1, {}, 0.01f);
    // The delay and the failing setting belong to the local service, so the cast also checks that
    // this is the one in use.
    auto* service = dynamic_cast<LocalAdService*>(AdService::current());
    ASSERT_NE(service, nullptr);
    service->loadSeconds = 0.5f;
    service->failLoads = GetParam().failLoads;
    std::vector<std::string> events;
    RewardedVideo& video = service->rewardedVideo();
    video.onLoaded = [&] { events.push_back("loaded"); };
    video.onFailedToLoad = [&](const std::string& m) { events.push_back("failed: " + m); };

    video.load(AdRequest{}, "unit");
    video.load(AdRequest{}, "unit");  // one load at a time
    h.seconds(GetParam().waited);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(video.isLoaded(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAdLoad,
    ::testing::Values(LoadCase{"JustBeforeTheDelay", false, 0.48f, {}, false},
                      LoadCase{"AfterTheDelay", false, 0.52f, {"loaded"}, true},
                      LoadCase{"FailingSetting",
                               true,
                               0.52f,
                               {std::string("failed: ") + LocalAdService::kFailMessage},
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test
