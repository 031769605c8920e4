// The Choose Folder dialog.
#pragma once

#include "outlook/Application.h"
#include "outlook/MAPIFolder.h"

#include <optional>

namespace quarnisk
{

struct ChosenFolder
{
    MAPIFolder folder;
    CString path;
};

// Nothing when the user cancels, when there is no folder to choose, or when the dialog fails.
std::optional<ChosenFolder> ChooseFolder(const Application& application);

} // namespace quarnisk
