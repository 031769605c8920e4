#include "support/WindowWatcher.h"

#include <utility>

namespace
{

constexpr UINT PlayMessage = WM_APP + 1;
constexpr int MessageBoxTextId = 0xFFFF;

} // namespace

WindowWatcher::WindowWatcher()
    : m_hooks{SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId()),
              SetWindowsHookExA(WH_GETMESSAGE, OnPosted, nullptr, GetCurrentThreadId())}
{
    s_current = this;
}

WindowWatcher::~WindowWatcher()
{
    for (const HHOOK hook : m_hooks)
        UnhookWindowsHookEx(hook);
    CHECK_MESSAGE(m_messages == Texts{}, "unexpected windows");
}

Texts WindowWatcher::TakeMessages()
{
    return std::exchange(m_messages, {});
}

LRESULT WindowWatcher::AfterMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_INITDIALOG)
        s_current->Opened(message->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT WindowWatcher::OnPosted(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == PlayMessage)
        s_current->Play(message->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowWatcher::Opened(HWND window)
{
    if (const HWND text = GetDlgItem(window, MessageBoxTextId))
    {
        m_messages.push_back(WindowText(window) + ": " + WindowText(text));
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    else
        PostMessageA(window, PlayMessage, 0, 0);
}

void WindowWatcher::Play(HWND dialog)
{
    try
    {
        if (const auto script = std::exchange(m_script, nullptr))
            script(dialog);
        else
            m_messages.push_back("the dialog " + WindowText(dialog));
    }
    catch (...) // nothing may unwind through the message loop
    {
        m_messages.push_back("the dialog's script has failed");
    }
    // A dialog that has ended never gets to this.
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

std::string WindowText(HWND window)
{
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}
