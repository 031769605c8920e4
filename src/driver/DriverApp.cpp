#include "driver/DriverApp.h"

#include "resources/ResourceLibrary.h"
#include "resources/resource.h"

#include <utility>

namespace quarnisk
{

constinit CDriverApp theApp;

void CDriverApp::LoadResources()
{
    AfxSetResourceHandle(LoadResDll(m_hInstance, "Vexrud", m_hResourceDll));
}

void CDriverApp::FreeResources()
{
    // One termination ends any number of initializations.
    AfxSetResourceHandle(m_hInstance);
    if (m_hResourceDll)
        FreeLibrary(std::exchange(m_hResourceDll, nullptr));
}

void CDriverApp::LoadDatabaseName()
{
    FreeDatabaseName();
    m_databaseName = CString::LoadString(IDS_DATABASE_NAME);
}

} // namespace quarnisk
