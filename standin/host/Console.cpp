// A console host: reads a folder through quarnisk.dll from whichever Outlook is registered, and prints it.
#include "host/Table.h"

#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{

using host::Names;
using quarnisk::DisplayType;
using Row = std::vector<std::string>;

#define ITEM_TYPES R"(Appointment, Contact, "Journal Entry", Task or Mail)"

constexpr char Usage[] = R"(Usage: quarnisk-host [--type TYPE --folder PATH] [FIELD...]

Reads an Outlook folder through quarnisk.dll. Prints the given fields of every row, or with none, the folder's fields.

  --type TYPE    )" ITEM_TYPES R"(
  --folder PATH  the folder names from the top level down, joined with @, such as Mailbox@Inbox
  --help         this text

Without --type and --folder, the driver asks for the folder in a dialog.
)";

struct Options
{
    std::string itemType;
    std::string folderPath;
    Names fields;
    bool help = false;
};

Options ParseArguments(std::span<char*> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string argument = *next++;
        if (argument == "--help")
            options.help = true;
        else if (!argument.starts_with("-"))
            options.fields.push_back(argument);
        else if (argument != "--type" && argument != "--folder")
            throw std::runtime_error("unknown option " + argument + "; try --help");
        else if (next == arguments.end())
            throw std::runtime_error(argument + " needs a value");
        else
            (argument == "--type" ? options.itemType : options.folderPath) = *next++;
    }
    if (!options.help && options.itemType.empty() != options.folderPath.empty())
        throw std::runtime_error("--type and --folder go together");
    return options;
}

// The driver's texts are ANSI. A console takes wide ones; a file or a pipe gets UTF-8.
void Print(DWORD stream, const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));

    const HANDLE handle = GetStdHandle(stream);
    DWORD written = 0;
    if (WriteConsoleW(handle, wide.data(), wide.size(), &written, nullptr))
        return;

    std::string utf8(3 * wide.size(), '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), utf8.data(), utf8.size(), nullptr, nullptr));
    WriteFile(handle, utf8.data(), utf8.size(), &written, nullptr);
}

// The first row is the heading.
void PrintTable(std::vector<Row> rows)
{
    std::vector<std::size_t> widths(rows[0].size());
    for (const Row& row : rows)
        std::ranges::transform(row, widths, widths.begin(),
                               [](const auto& cell, std::size_t width) { return std::max(cell.size(), width); });

    Row& rule = *rows.emplace(rows.begin() + 1);
    for (const std::size_t width : widths)
        rule.emplace_back(width, '-');

    for (const Row& row : rows)
    {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column)
            line.append(row[column]).append(widths[column] - row[column].size() + 2, ' ');
        Print(STD_OUTPUT_HANDLE, line.substr(0, line.find_last_not_of(' ') + 1) + "\n");
    }
}

std::string TypeName(DisplayType type)
{
    switch (type)
    {
    case DisplayType::Int32:
    case DisplayType::UInt32:
        return "integer";
    case DisplayType::Number:
        return "number";
    case DisplayType::Currency:
        return "currency";
    case DisplayType::YesNo:
        return "yes/no";
    case DisplayType::Date:
        return "date";
    case DisplayType::Text:
        return "text";
    case DisplayType::Memo:
        return "memo";
    default:
        return "unsupported";
    }
}

std::string DateText(int dayNumber)
{
    using namespace std::chrono;
    constexpr int dayNumberOf1970 = 2440587;
    if (dayNumber == -1)
        return "(none)";

    const year_month_day date{sys_days(days(dayNumber - dayNumberOf1970))};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

// A row is one line, and somebody else's mail has no business steering the terminal.
std::string OnOneLine(std::string text)
{
    std::erase(text, '\r');
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return text;
}

std::string CellText(const host::Table& table, const std::string& field)
{
    const host::Cell cell = table.Display(field);
    if (!cell)
        return "";
    if (table.Field(field).displayType == DisplayType::Date)
        return DateText(std::stoi(*cell));
    if (table.Field(field).displayType == DisplayType::YesNo)
        return *cell == "1" ? "yes" : "no";
    return OnOneLine(*cell);
}

std::vector<Row> ListFields(const host::Table& table)
{
    std::vector<Row> rows = {{"Field", "Type", "Length"}};
    for (const quarnisk::HostFieldDesc& field : table.Fields())
        rows.push_back({OnOneLine(field.name), TypeName(field.displayType), std::to_string(field.displayLength)});
    return rows;
}

std::vector<Row> ReadRows(host::Table& table, const Names& fields)
{
    std::vector<Row> rows = {fields};
    table.Select(fields);
    while (table.Read())
    {
        Row& row = rows.emplace_back();
        for (const std::string& field : fields)
            row.push_back(CellText(table, field));
    }
    return rows;
}

void Run(const Options& options)
{
    const host::Driver driver;
    const host::Database database(driver);
    host::Session session(driver, host::MakeLogonInfo(options.itemType, options.folderPath));
    host::Table table(session);
    std::vector<Row> rows = options.fields.empty() ? ListFields(table) : ReadRows(table, options.fields);
    session.LogOff();

    Print(STD_OUTPUT_HANDLE, database.Name() + ": " + session.info.folderPath + " (" + session.info.itemType + ")\n");
    PrintTable(std::move(rows));
}

// What a status means, where the driver has not said so itself.
std::string Advice(const host::ExportError& error)
{
    const bool opening = error.exportName == "SQLOpenDataFileIfRecognizedVer19";
    const bool reading = error.exportName == "SQLReadNextRecurringRecord";
    const std::string checkKind = "; check that --type is the folder's kind";
    switch (error.status)
    {
    case host::Status::Failed:
        if (opening)
            return ": there is no table of this type, or its fields cannot be listed" + checkKind +
                   ", one of " ITEM_TYPES " (case matters)";
        // The driver does not compare the type with the folder's, so a wrong one may show no sooner than this.
        return reading ? ": an item cannot be read" + checkKind
                       : ": a call to Outlook failed, or memory or temporary disk space ran out";
    case host::Status::LogonFailed:
        return ": the logon to Outlook failed, or was cancelled";
    case host::Status::NotRecognized:
        return opening ? ": the folder or its items cannot be opened" + checkKind : ": the memo reference is not valid";
    case host::Status::NotSupported:
        return ": the driver does not support this";
    default:
        return "";
    }
}

int Fail(const std::string& reason)
{
    Print(STD_ERROR_HANDLE, "quarnisk-host: " + reason + "\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    OleInitialize(nullptr);
    try
    {
        const Options options = ParseArguments({argv + 1, argv + argc});
        if (options.help)
            Print(STD_OUTPUT_HANDLE, Usage);
        else
            Run(options);
    }
    catch (const host::ExportError& error)
    {
        exitCode = Fail(error.what() + Advice(error));
    }
    catch (const std::exception& error)
    {
        exitCode = Fail(error.what());
    }
    OleUninitialize();
    return exitCode;
}
