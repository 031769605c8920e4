#include "host/Session.h"

#include <cstring>
#include <utility>

namespace host
{

using namespace quarnisk;

LogonInfo MakeLogonInfo(const std::string& itemType, const std::string& folderPath)
{
    if (itemType.size() >= HostTextSize || folderPath.size() >= HostTextSize)
        throw std::runtime_error("an item type or a folder path has at most 254 characters");

    LogonInfo info{};
    itemType.copy(info.itemType, itemType.size());
    folderPath.copy(info.folderPath, folderPath.size());
    return info;
}

Database::Database(const Driver& driver) : m_driver(driver)
{
    const Status status = driver.SQLInitPhysicalDatabase(nullptr);
    if (status != Status::Ok)
        driver.SQLTermPhysicalDatabase(nullptr);
    Check("SQLInitPhysicalDatabase", status);
}

std::string Database::Name() const
{
    char* copy = nullptr;
    std::uint16_t count = 0;
    Check("SQLFetchDatabaseNameVer17", m_driver.SQLFetchDatabaseNameVer17(&copy, nullptr, &count, nullptr, nullptr));
    const std::string name = copy;
    m_driver.SQLFreeDatabaseNameVer17(&copy, count, nullptr);
    return name;
}

Session::Session(const Driver& driver, const LogonInfo& initialInfo) : driver(driver), info(initialInfo)
{
    char message[HostTextSize] = "";
    Check("SQLLogOnSQLServerVer16", driver.SQLLogOnSQLServerVer16(&info, &handle, nullptr, nullptr, message), message);
}

void Session::LogOff()
{
    Check("SQLLogOffSQLServer", driver.SQLLogOffSQLServer(std::exchange(handle, nullptr), nullptr));
}

std::vector<std::string> TableNames(const Driver& driver, const LogonInfo& info, const std::string& pattern)
{
    std::vector<char> storage(sizeof(TableFilter) + pattern.size());
    auto* filter = new (storage.data()) TableFilter{.listTables = 1, .reserved2 = {}, .pattern = {}};
    pattern.copy(storage.data() + offsetof(TableFilter, pattern), pattern.size());

    char* name = nullptr;
    std::uint16_t kind = 0;
    std::int32_t count = 0;
    Check("SQLFetchTableNameListVer19",
          driver.SQLFetchTableNameListVer19(nullptr, &info, &name, &kind, nullptr, &count, filter, nullptr));
    const std::vector<std::string> names(&name, &name + count);
    driver.SQLFreeTableNameList(&name, count, nullptr);
    return names;
}

} // namespace host
