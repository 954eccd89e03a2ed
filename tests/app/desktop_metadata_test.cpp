// The addresses the game may open are the ones its desktop metadata
// announces, so the software centre and the home page find the same game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/own_addresses.h"

namespace ff {
namespace {

std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const auto from = text.find(open);
    if (from == std::string::npos) return {};
    const auto start = from + open.size();
    return text.substr(start, text.find(close, start) - start);
}

TEST(DesktopMetadata, NamesTheAddressesTheGameOpens) {
    std::ifstream in(std::string(FF_SOURCE_DIR) + "/src/app/data/fin-friends.metainfo.xml");
    std::stringstream metainfo;
    metainfo << in.rdbuf();
    const std::string id = between(metainfo.str(), "<id>", "</id>");
    EXPECT_EQ(id, own::kAppStreamId);
    EXPECT_EQ("appstream:" + id, own::kStorePage);
    EXPECT_EQ(between(metainfo.str(), "<url type=\"homepage\">", "</url>"), own::kHomePage);
}

}  // namespace
}  // namespace ff
