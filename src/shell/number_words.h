#pragma once
// Numbers from 1 to 99 written out in words, in each of the game's
// languages, for the grown-ups' gate: a question in words cannot be
// answered by a child who only knows digits.
#include <string>
#include <string_view>

namespace ff {

// `n` (1..99) in words in `language` ("de", "fr", ...; any other code gives
// English); outside 1..99 the digits themselves.
std::string numberInWords(int n, std::string_view language);

}  // namespace ff
