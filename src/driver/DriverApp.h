// The driver's application object: what lives from SQLInitPhysicalDatabase to SQLTermPhysicalDatabase.
#pragma once

#include "platform/CString.h"
#include "platform/WinApp.h"

#include <optional>

namespace quarnisk
{

class CDriverApp : public CWinApp
{
public:
    // Makes the localized resource library, where there is one, the current resource module.
    void LoadResources();
    void FreeResources();

    void LoadDatabaseName();
    void FreeDatabaseName() { m_databaseName.reset(); }
    // Throws when the name is not loaded.
    const CString& GetDatabaseName() const { return m_databaseName.value(); }

private:
    HMODULE m_hResourceDll = nullptr;
    std::optional<CString> m_databaseName;
};

extern CDriverApp theApp;

} // namespace quarnisk
