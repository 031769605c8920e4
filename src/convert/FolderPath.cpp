#include "convert/FolderPath.h"

#include "platform/AnsiText.h"

namespace quarnisk
{
namespace
{

constexpr char Separator[] = "@";
constexpr std::size_t TableNameLength = 15;

} // namespace

CString JoinFolderPath(const CString& first, const CString& rest)
{
    return first + Separator + rest;
}

FolderPathParts SplitFolderPath(const CString& path)
{
    const LPCSTR separator = FindChar(path.GetString(), *Separator);
    if (!separator)
        return {path, {}};
    return {path.Left(separator - path.GetString()), separator + 1};
}

CString TableNameFromPath(const CString& path)
{
    const LPCSTR separator = FindLastChar(path.GetString(), *Separator);
    return CString(separator ? separator + 1 : path.GetString()).Left(TableNameLength);
}

} // namespace quarnisk
