#include "convert/Like.h"

#include <algorithm>

namespace quarnisk
{
namespace
{

constexpr char AnyRun = '%';
constexpr char AnyByte = '_';

char Lower(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool ByteMatches(char name, char pattern)
{
    return pattern == AnyByte || Lower(name) == Lower(pattern);
}

bool IsAllPercent(std::string_view pattern)
{
    return pattern.find_first_not_of(AnyRun) == pattern.npos;
}

// Matches a name against a pattern that begins with "%". A literal run between two wildcards is best matched as early
// as it can be, so there is no backtracking for a hostile pattern to blow up.
bool LikeMatch(std::string_view name, std::string_view pattern)
{
    if (IsAllPercent(pattern))
        return true;

    pattern.remove_prefix(pattern.find_first_not_of(AnyRun));
    const std::string_view run = pattern.substr(0, pattern.find(AnyRun));
    if (run.size() == pattern.size())
        return name.size() >= run.size() && std::ranges::equal(name.substr(name.size() - run.size()), run, ByteMatches);

    const auto found = std::ranges::search(name, run, ByteMatches);
    return !found.empty() && LikeMatch({found.end(), name.end()}, pattern.substr(run.size()));
}

} // namespace

bool MatchLikePattern(std::string_view name, std::string_view pattern)
{
    const std::size_t wildcard = pattern.find(AnyRun);
    if (!std::ranges::equal(name.substr(0, wildcard), pattern.substr(0, wildcard), ByteMatches))
        return false;
    return wildcard == pattern.npos || LikeMatch(name.substr(wildcard), pattern.substr(wildcard));
}

} // namespace quarnisk
