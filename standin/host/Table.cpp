#include "host/Table.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace host
{
namespace
{

using namespace quarnisk;

template <class Number>
std::string InDecimal(const char* bytes)
{
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    char text[32];
    return {text, std::to_chars(text, std::end(text), number).ptr};
}

// A key type shares its code with the display type of the same encoding.
std::string Decode(DisplayType type, const char* bytes, std::size_t room)
{
    switch (type)
    {
    case DisplayType::UInt8:
    case DisplayType::YesNo:
        return InDecimal<std::uint8_t>(bytes);
    case DisplayType::Int32:
    case DisplayType::UInt32:
    case DisplayType::Date:
        return InDecimal<std::int32_t>(bytes);
    case DisplayType::Number:
    case DisplayType::Currency:
        return InDecimal<double>(bytes);
    case DisplayType::Text:
        if (strnlen(bytes, room) == room)
            throw std::logic_error("the driver has left a text unterminated");
        return bytes;
    default:
        throw std::logic_error("the driver has delivered a value of an unexpected type");
    }
}

// A failed read must not claim a row as well.
bool Delivered(const char* exportName, Status status, std::uint16_t flag)
{
    if (flag > 1 || (flag == 1 && status != Status::Ok))
        throw std::logic_error(std::string(exportName) + " has answered with a flag that cannot be");
    Check(exportName, status);
    return flag == 1;
}

} // namespace

// Delegating makes the destructor run when a later step throws.
Table::Table(const Session& session, const LogonInfo& info) : Table(&session)
{
    const Driver& driver = session.driver;
    const std::string name = TableNames(driver, info).at(0);
    char message[HostTextSize] = "";
    std::uint16_t recognized = 2;
    const Status status = driver.SQLOpenDataFileIfRecognizedVer19(session.handle, &info, name.c_str(), nullptr, nullptr,
                                                                  &recognized, &handle, message);
    if (recognized != (status == Status::Ok))
        throw std::logic_error("the driver's status and its recognized flag disagree");

    Check("SQLOpenDataFileIfRecognizedVer19", status, message);
    Check("SQLFetchDataFileInfo", driver.SQLFetchDataFileInfo(handle, nullptr, &description, nullptr));
    Check("SQLFetchDataFileIndexInfo", driver.SQLFetchDataFileIndexInfo(handle, nullptr, &indexes, nullptr));
}

Table::~Table()
{
    session.driver.SQLFreeDataFileIndexInfo(&indexes, nullptr);
    session.driver.SQLFreeDataFileInfo(&description, nullptr);
    if (session.handle) // or else the logoff has closed it
        session.driver.SQLCloseDataFile(session.handle, &handle, nullptr);
}

std::size_t Table::NumberOf(const std::string& name) const
{
    const auto field = std::ranges::find(Fields(), name, &HostFieldDesc::name);
    if (field == Fields().end())
        throw std::runtime_error("the table has no field \"" + name + "\"");
    return field - Fields().begin();
}

void Table::Mark(const Names& recordFields, const Names& keyFields, const std::string& lookUpBy)
{
    for (HostFieldDesc& field : Fields())
        field.inRecord = field.inKey = 0;
    for (const std::string& name : recordFields)
        Fields()[NumberOf(name)].inRecord = 1;
    for (const std::string& name : keyFields)
        Fields()[NumberOf(name)].inKey = 1;

    record = key = {};
    for (std::size_t number = 0; number < Fields().size(); ++number)
    {
        HostFieldDesc& field = Fields()[number];
        field.recordOffset = field.inRecord ? record.Add(number, field.displayLength) : 0;
        field.keyBufferOffset = field.inKey ? key.Add(number, field.keyLength) : 0;
    }

    const std::span all(indexes->indexes, indexes->indexCount);
    const auto fieldOf = [](const HostIndexDesc& index) { return index.keyFields[0]; };
    indexes->useAlternateIndex = 0;
    indexes->chosenIndex = lookUpBy.empty() ? 0 : std::ranges::find(all, NumberOf(lookUpBy), fieldOf) - all.begin();
}

void Table::Select(const Names& recordFields, const Names& keyFields, const std::string& lookUpBy)
{
    Mark(recordFields, keyFields, lookUpBy);
    SetUp({this});
}

bool Table::Read()
{
    std::uint16_t got = 2;
    const Status status = session.driver.SQLReadNextRecurringRecord(nullptr, handle, record.Values(), record.Flags(),
                                                                    key.Values(), key.Flags(), &got, &skipped, nullptr);
    return Delivered("SQLReadNextRecurringRecord", status, got);
}

bool Table::LookUp(const void* value, bool restart)
{
    const NullFlag flag = value ? NullFlag::Present : NullFlag::Null;
    std::uint16_t found = 2;
    const Status status = session.driver.SQLLookupMatchingRecurringRecord(nullptr, handle, value, &flag, nullptr,
                                                                          restart, record.Values(), record.Flags(),
                                                                          key.Values(), key.Flags(), &found, nullptr);
    return Delivered("SQLLookupMatchingRecurringRecord", status, found);
}

Cell Table::Display(const std::string& name) const
{
    const HostFieldDesc& field = Field(name);
    const std::size_t position = record.Position(NumberOf(name));
    if (record.IsNull(position))
        return std::nullopt;
    if (field.displayType == DisplayType::Memo)
        return FetchMemo(record.Value(position));
    return Decode(field.displayType, record.Value(position), field.displayLength);
}

Cell Table::Key(const std::string& name) const
{
    const HostFieldDesc& field = Field(name);
    const std::size_t position = key.Position(NumberOf(name));
    if (key.IsNull(position))
        return std::nullopt;
    return Decode(static_cast<DisplayType>(field.keyType), key.Value(position), field.keyLength);
}

std::string Table::FetchMemo(const void* reference) const
{
    char* copy = nullptr;
    Check("SQLFetchPersistentMemoField", session.driver.SQLFetchPersistentMemoField(handle, reference, &copy, nullptr));
    const std::string text = copy ? copy : "";
    session.driver.SQLFreePersistentMemoField(nullptr, &copy, nullptr);
    return text;
}

void SetUp(const std::vector<Table*>& tables)
{
    std::vector<DataFileHandle*> handles;
    std::vector<DataFileInfo*> selections;
    std::vector<DataFileIndexInfo*> choices;
    for (const Table* table : tables)
    {
        handles.push_back(table->handle);
        selections.push_back(table->description);
        choices.push_back(table->indexes);
    }

    QueryRecordA first;
    QueryRecordB second;
    Check("SQLBuildAndExecSQLQueryVer110",
          tables.at(0)->session.driver.SQLBuildAndExecSQLQueryVer110(
              nullptr, nullptr, handles.data(), selections.data(), nullptr, choices.data(), tables.size(), nullptr,
              nullptr, nullptr, nullptr, nullptr, 0, &first, &second, nullptr));
}

} // namespace host
