#pragma once
// The only addresses the game ever opens, as its desktop metadata names
// them (src/app/data/fin-friends.metainfo.xml; a test keeps them equal).
#include <string_view>

namespace ff::own {

inline constexpr std::string_view kAppStreamId = "org.fin_friends.FinFriends";
// The game's page in the desktop's software centre.
inline constexpr std::string_view kStorePage = "appstream:org.fin_friends.FinFriends";
// Where the store page is not available, and the root of every web address
// the game may open.
inline constexpr std::string_view kHomePage = "https://fin-friends.org/";

}  // namespace ff::own
