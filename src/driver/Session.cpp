#include "driver/Session.h"

#include "platform/WaitCursor.h"

namespace quarnisk
{
namespace
{

bool StartOutlook(Application& application)
{
    const WaitCursor wait;
    return application.CreateDispatch(L"Outlook.Application");
}

// No profile or password is ever passed: Outlook asks the user itself where it has to. The logon counts only when the
// profile's Inbox can then be reached.
bool LogonNameSpace(const NameSpace& ns)
{
    const Variant profile{""}, password{""}, showDialog{true}, newSession{true};
    return ns.TryLogon(profile, password, showDialog, newSession) && ns.TryGetDefaultFolder(NameSpace::InboxFolder);
}

} // namespace

CSession::~CSession()
{
    try
    {
        Disconnect();
    }
    catch (const std::exception&)
    {
        // Only a logon that has failed already gets here, and it has a status of its own.
    }
}

CSession::Connection CSession::Connect()
{
    if (!StartOutlook(m_app))
        return Connection::NoOutlook;

    m_ns = NameSpace{m_app.GetNamespace(NameSpace::Mapi)};
    return LogonNameSpace(m_ns) ? Connection::LoggedOn : Connection::Refused;
}

void CSession::Disconnect()
{
    m_files.Clear();
    const NameSpace ns = std::move(m_ns);
    const Application application = std::move(m_app);
    ns.Logoff();
}

} // namespace quarnisk
