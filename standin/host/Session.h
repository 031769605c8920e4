// A host's logon to the driver.
#pragma once

#include "host/Driver.h"

#include <string>
#include <vector>

namespace host
{

// With no folder path, the driver will ask the user.
quarnisk::LogonInfo MakeLogonInfo(const std::string& itemType = "", const std::string& folderPath = "");

// Keeps the driver initialized.
class Database
{
public:
    explicit Database(const Driver& driver);
    Database(const Database&) = delete;
    ~Database() { m_driver.SQLTermPhysicalDatabase(nullptr); }

    std::string Name() const;

private:
    const Driver& m_driver;
};

class Session
{
public:
    Session(const Driver& driver, const quarnisk::LogonInfo& info);
    Session(const Session&) = delete;
    ~Session() { driver.SQLLogOffSQLServer(handle, nullptr); }

    // For callers that want to know whether it worked.
    void LogOff();

    const Driver& driver;
    quarnisk::LogonInfo info;
    quarnisk::CSession* handle = nullptr;
};

std::vector<std::string> TableNames(const Driver& driver, const quarnisk::LogonInfo& info,
                                    const std::string& pattern = "");

} // namespace host
