// Folder paths: the names from a top-level folder down to the one meant, joined with "@".
//
// Saved reports hold these paths and the table names made from them, so the format stays as it is. In particular a "@"
// within a name has no escape.
#pragma once

#include "platform/CString.h"

namespace quarnisk
{

struct FolderPathParts
{
    CString first;
    CString rest; // empty after the last name
};

CString JoinFolderPath(const CString& first, const CString& rest);
FolderPathParts SplitFolderPath(const CString& path);

// The first 15 bytes of the last name.
CString TableNameFromPath(const CString& path);

} // namespace quarnisk
