// A fixture with a stand-in Outlook. Every test that uses it also shows that the driver leaves no object alive, writes
// nothing, and opens no window that the test did not expect.
#pragma once

#include "server/Outlook.h"
#include "support/Test.h"
#include "support/WindowWatcher.h"

#include <utility>

struct WithOutlook
{
    WithOutlook() { outlook.Register(); }

    ~WithOutlook()
    {
        CHECK(outlook.liveObjects == 0);
        CHECK(outlook.writes == Texts{});
    }

    // The calls since the last time.
    Texts TakeCalls() { return std::exchange(outlook.log, {}); }

    standin::Outlook outlook;
    WindowWatcher windows;
};
