// A table as a host uses it: opened and described, set up for some of its fields, then read row by row.
#pragma once

#include "host/Buffer.h"
#include "host/Session.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host
{

using Names = std::vector<std::string>;

// A number in decimal, or a text; nothing for a null.
using Cell = std::optional<std::string>;

class Table
{
public:
    // Opens the table that the logon record names, which by default is the session's own.
    explicit Table(const Session& session) : Table(session, session.info) {}
    Table(const Session& session, const quarnisk::LogonInfo& info);
    Table(const Table&) = delete;
    ~Table();

    std::span<quarnisk::HostFieldDesc> Fields() const { return {description->fields, description->fieldCount}; }
    // Throws for a name that the table does not have.
    std::size_t NumberOf(const std::string& name) const;
    const quarnisk::HostFieldDesc& Field(const std::string& name) const { return Fields()[NumberOf(name)]; }

    // Marks fields for the two buffers, and the one to look up by. Select also has the driver set the reading up.
    void Mark(const Names& recordFields, const Names& keyFields = {}, const std::string& lookUpBy = "");
    void Select(const Names& recordFields, const Names& keyFields = {}, const std::string& lookUpBy = "");

    // False when there is no further row. The value is in the encoding of its field's key type; null stands for a null.
    bool Read();
    bool LookUp(const void* value, bool restart);

    // Of the last row. A memo's text is fetched.
    Cell Display(const std::string& name) const;
    Cell Key(const std::string& name) const;
    std::string FetchMemo(const void* reference) const;

    const Session& session;
    quarnisk::DataFileHandle* handle = nullptr;
    quarnisk::DataFileInfo* description = nullptr;
    quarnisk::DataFileIndexInfo* indexes = nullptr;
    Buffer record;
    Buffer key;
    std::uint32_t skipped = 0; // by the last Read

private:
    explicit Table(const Session* owner) : session(*owner) {}
};

// One query set-up for tables of one session, as they are marked.
void SetUp(const std::vector<Table*>& tables);

} // namespace host
