// Finds a folder of the profile by its path, and a path by its folder.
#pragma once

#include "outlook/FolderAccess.h"

#include <optional>

namespace quarnisk
{

// Names are compared case-sensitively. Of siblings with one name, the first that has the rest of the path is taken.
std::optional<FolderId> LocateFolder(const NameSpace& ns, const CString& path);

// Empty when no readable folder has the identifier.
CString FindPathOfFolder(const NameSpace& ns, const CString& entryId);

} // namespace quarnisk
