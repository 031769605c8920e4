// A fixture with the built DLL, initialized, and a stand-in Outlook with one store. Every test that uses it also shows
// that the driver restores the cursor and leaves no temporary file.
#pragma once

#include "host/Table.h"
#include "support/TempDirectory.h"
#include "support/WithOutlook.h"

#include <optional>

using host::Names;
using host::Status;
using standin::At;
using standin::Failure;
using standin::Kind;
using standin::Strings;

// Makes a directory the process's temporary one.
class TempPath
{
public:
    explicit TempPath(const std::string& path);
    ~TempPath() { SetEnvironmentVariableA("TMP", m_previous); }

private:
    char m_previous[MAX_PATH] = "";
};

struct WithDriver : WithOutlook
{
    explicit WithDriver(const std::string& driverPath = "quarnisk.dll");
    ~WithDriver();

    // The folder "Mailbox@Data", and a logon record for it.
    standin::Folder& MakeFolder(Kind kind);
    // Logs on with that record, the first time.
    host::Session& LogOn();

    bool CursorIsRestored() const { return GetCursor() == m_cursor; }

    standin::Folder& mailbox = outlook.AddStore("Mailbox");
    const TempDirectory spoolDirectory;
    const host::Driver driver;
    const host::Database database{driver};
    quarnisk::LogonInfo info{};

private:
    const TempPath m_tempPath{spoolDirectory.Path()};
    const HCURSOR m_cursor = LoadCursorA(nullptr, IDC_CROSS);
    std::optional<host::Session> m_session;
};

// The status of the export that fails in `action`, if one does.
Status StatusOf(const std::function<void()>& action);

// Reads a row into wiped buffers, and checks their guard bytes.
bool ReadGuarded(host::Table& table);

// The last row as "display|display / key|key", with "null" for a null.
std::string RowText(const host::Table& table, const Names& record, const Names& key = {});

// Selects the fields and reads on to the end.
Texts ReadRows(host::Table& table, const Names& record, const Names& key = {});
