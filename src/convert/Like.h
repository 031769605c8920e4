// The LIKE test by which the host filters table names.
#pragma once

#include <string_view>

namespace quarnisk
{

// "%" matches any run of bytes and "_" any one byte. The case of ASCII letters is ignored.
bool MatchLikePattern(std::string_view name, std::string_view pattern);

} // namespace quarnisk
