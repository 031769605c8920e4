// Plays the user for whatever window the driver opens on this thread, so that no test can hang on one.
#pragma once

#include "support/Test.h"

#include <windows.h>

#include <functional>

// Message boxes are noted and dismissed; one that the test has not taken by the end fails it. So does a dialog that
// the test has not announced, which is cancelled.
class WindowWatcher
{
public:
    WindowWatcher();
    WindowWatcher(const WindowWatcher&) = delete;
    ~WindowWatcher();

    // The script runs in the next dialog's own message loop, once that is idle. A dialog it leaves open is cancelled.
    void OnDialog(std::function<void(HWND)> script) { m_script = std::move(script); }

    // Each as "caption: text".
    Texts TakeMessages();

private:
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnPosted(int code, WPARAM wParam, LPARAM lParam);
    void Opened(HWND window);
    void Play(HWND dialog);

    static inline WindowWatcher* s_current;
    HHOOK m_hooks[2];
    std::function<void(HWND)> m_script;
    Texts m_messages;
};

std::string WindowText(HWND window);
