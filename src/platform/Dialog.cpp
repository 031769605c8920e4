#include "platform/Dialog.h"

#include "platform/WinApp.h"

#include <stdexcept>

namespace quarnisk
{

INT_PTR CDialog::DoModal()
{
    m_ended = false;
    return DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_templateId), GetSafeOwner(), DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

HWND CDialog::GetDlgItem(int id) const
{
    const HWND control = ::GetDlgItem(m_hWnd, id);
    if (!control)
        throw std::runtime_error("the dialog's template lacks a control");
    return control;
}

void CDialog::MessageBox(LPCSTR text, LPCSTR caption) const
{
    MessageBoxA(m_hWnd, text, caption, MB_OK);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrA(window, DWLP_USER, lParam);

    // Once it has ended, nothing that is still in the queue may change the dialog's outcome.
    auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog || dialog->m_ended)
        return FALSE;

    dialog->m_hWnd = window;
    try
    {
        return dialog->OnMessage(message, wParam, lParam);
    }
    catch (...) // the frames above are Windows' own, and cannot be unwound
    {
        dialog->EndDialog(Failed);
        return FALSE;
    }
}

bool CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        OnInitDialog();
    else if (message == WM_NOTIFY)
        OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    else if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        EndDialog(LOWORD(wParam));
    else
        return false;
    return true;
}

void CDialog::EndDialog(INT_PTR result)
{
    m_ended = true;
    ::EndDialog(m_hWnd, result);
}

} // namespace quarnisk
