// A modal dialog on a template of the current resource module.
#pragma once

#include "platform/Win32.h"

namespace quarnisk
{

class CDialog
{
public:
    static constexpr INT_PTR Failed = -1;

    explicit CDialog(UINT templateId) : m_templateId(templateId) {}
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog() = default;

    // Answers IDOK or IDCANCEL; or Failed, when the dialog cannot be created or one of its handlers has thrown.
    INT_PTR DoModal();

protected:
    virtual void OnInitDialog() = 0;
    // The control's answer is always 0.
    virtual void OnNotify(const NMHDR& notification) = 0;

    void OnOK() { EndDialog(IDOK); }
    // Throws when the template lacks the control.
    HWND GetDlgItem(int id) const;
    void MessageBox(LPCSTR text, LPCSTR caption) const;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void EndDialog(INT_PTR result);

    UINT m_templateId;
    HWND m_hWnd = nullptr;
    bool m_ended = false;
};

} // namespace quarnisk
