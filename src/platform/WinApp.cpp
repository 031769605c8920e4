#include "platform/WinApp.h"

namespace quarnisk
{
namespace
{

CWinApp* s_pApp;

} // namespace

void CWinApp::InitInstance(HINSTANCE instance, UINT titleId)
{
    s_pApp = this;
    m_hInstance = instance;
    m_hResources = instance;
    m_titleId = titleId;
}

HINSTANCE AfxGetInstanceHandle()
{
    return s_pApp->m_hInstance;
}

HINSTANCE AfxGetResourceHandle()
{
    return s_pApp->m_hResources;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    s_pApp->m_hResources = module;
}

HWND GetSafeOwner()
{
    const HWND active = GetActiveWindow();
    return active ? GetLastActivePopup(active) : nullptr;
}

void AfxMessageBox(LPCSTR text)
{
    char title[256] = "";
    LoadStringA(s_pApp->m_hInstance, s_pApp->m_titleId, title, sizeof title);
    MessageBoxA(GetSafeOwner(), text, title, MB_OK);
}

} // namespace quarnisk
