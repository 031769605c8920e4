// Shows the wait cursor for as long as it lives.
#pragma once

#include "platform/Win32.h"

namespace quarnisk
{

class WaitCursor
{
public:
    WaitCursor() : m_previous(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

} // namespace quarnisk
