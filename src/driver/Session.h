// The host's connection: Outlook logged on to the user's profile, and the data files opened in it.
#pragma once

#include "driver/DataFile.h"
#include "outlook/Application.h"
#include "outlook/NameSpace.h"

namespace quarnisk
{

class CSession
{
public:
    enum class Connection
    {
        LoggedOn,
        NoOutlook,
        Refused,
    };

    CSession() = default;
    // Logs off, if that has not been done, whether Outlook agrees or not.
    ~CSession();

    Connection Connect();
    // Closes the data files, logs off and lets go of Outlook; even when it throws.
    void Disconnect();

    const Application& GetApplication() const { return m_app; }
    const NameSpace& GetNameSpace() const { return m_ns; }
    OpenFileList& GetFiles() { return m_files; }

private:
    Application m_app;
    NameSpace m_ns;
    OpenFileList m_files;
};

} // namespace quarnisk
