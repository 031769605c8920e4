#include "support/WithDriver.h"

TempPath::TempPath(const std::string& path)
{
    GetTempPathA(sizeof m_previous, m_previous);
    SetEnvironmentVariableA("TMP", path.c_str());
}

WithDriver::WithDriver(const std::string& driverPath) : driver(driverPath)
{
    SetCursor(m_cursor);
}

WithDriver::~WithDriver()
{
    m_session.reset();
    CHECK(CursorIsRestored());
    CHECK(spoolDirectory.Files() == Texts{});
}

standin::Folder& WithDriver::MakeFolder(Kind kind)
{
    const char* const itemTypes[] = {"Mail", "Appointment", "Contact", "Task", "Journal Entry"};
    info = host::MakeLogonInfo(itemTypes[static_cast<int>(kind)], "Mailbox@Data");
    return mailbox.AddFolder("Data", kind);
}

host::Session& WithDriver::LogOn()
{
    return m_session ? *m_session : m_session.emplace(driver, info);
}

Status StatusOf(const std::function<void()>& action)
{
    try
    {
        action();
        return Status::Ok;
    }
    catch (const host::ExportError& error)
    {
        return error.status;
    }
}

bool ReadGuarded(host::Table& table)
{
    table.record.Wipe();
    table.key.Wipe();
    const bool got = table.Read();
    CHECK((table.record.GuardsIntact() && table.key.GuardsIntact()));
    return got;
}

std::string RowText(const host::Table& table, const Names& record, const Names& key)
{
    std::string text;
    for (const std::string& name : record)
        text += (&name == &record.front() ? "" : "|") + table.Display(name).value_or("null");
    for (const std::string& name : key)
        text += (&name == &key.front() ? " / " : "|") + table.Key(name).value_or("null");
    return text;
}

Texts ReadRows(host::Table& table, const Names& record, const Names& key)
{
    table.Select(record, key);
    Texts rows;
    while (ReadGuarded(table))
        rows.push_back(RowText(table, record, key));
    return rows;
}
