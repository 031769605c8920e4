// The test program carries the driver's resources, and so stands in for its module.
#include "driver/DriverApp.h"
#include "resources/resource.h"

namespace
{

[[maybe_unused]] const bool s_initialized =
    (quarnisk::theApp.InitInstance(GetModuleHandleA(nullptr), AFX_IDS_APP_TITLE), true);

} // namespace
