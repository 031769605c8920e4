// Measures the driver's own overhead against the stand-in Outlook. Absolute times mean nothing under emulation, so
// every time is reported as a ratio within this run.
#include "host/HeapUsage.h"
#include "host/Table.h"
#include "server/Outlook.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace
{

constexpr int Large = 100'000;
constexpr int Small = 10'000;
constexpr int Rounds = 5;

struct Field
{
    const char* caption;
    DISPID id;
};

// In field order: four texts, a date, a time, a number, a yes/no, a coded value and a list.
constexpr Field Fields[] = {{"Categories", 0x9000},   {"CC", 0xE03},
                            {"From", 0xC1A},          {"Importance", 0x17},
                            {"Read", 0xF01C},         {"Received Date", 0xE06},
                            {"Received Time", 0xE06}, {"Size", 0xE08},
                            {"Subject", 0x37},        {"To", 0xE04}};
constexpr DISPID CountId = 0x50, ItemId = 0x51, UserPropertiesId = 0xF816, FoldersId = 0x2103, ItemsId = 0x3100,
                 GetNamespaceId = 0x110;

void FillProfile(standin::Outlook& outlook)
{
    // One item stands for all, so that making items does not drown the difference that is being measured.
    const auto item =
        std::make_shared<standin::Item>(standin::Properties{{"Categories", standin::Strings("Harbour")},
                                                            {"CC", "Tom Okafor; Mei Lindqvist"},
                                                            {"SenderName", "Priya Raman"},
                                                            {"Importance", 1},
                                                            {"UnRead", true},
                                                            {"ReceivedTime", standin::At(2026, 3, 2, 8, 41, 12)},
                                                            {"Size", 18'432},
                                                            {"Subject", "Harbour bid: the final figures for Friday"},
                                                            {"To", "Bid team"},
                                                            {"Body", std::string(2048, 'x')}});
    outlook.AddStore("Large").Generate(Large, [item](int) { return item; });
    outlook.AddStore("Small").Generate(Small, [item](int) { return item; });
    outlook.keepsLog = false;
}

VARIANT Invoke(const VARIANT& object, DISPID id, VARIANT* argument = nullptr)
{
    DISPPARAMS parameters{argument, nullptr, argument ? 1u : 0u, 0};
    EXCEPINFO exception{};
    VARIANT result{};
    if (FAILED(object.pdispVal->Invoke(id, IID_NULL, 0, argument ? DISPATCH_METHOD : DISPATCH_PROPERTYGET, &parameters,
                                       &result, &exception, nullptr)))
        throw std::runtime_error("a call of the bare loop has failed");
    return result;
}

// Invokes a member of an object that is not needed afterwards.
VARIANT Follow(VARIANT object, DISPID id, const standin::Value& argument = {})
{
    VARIANT given = standin::ToVariant(argument);
    const VARIANT result = Invoke(object, id, given.vt == VT_EMPTY ? nullptr : &given);
    VariantClear(&given);
    VariantClear(&object);
    return result;
}

void Discard(VARIANT value)
{
    VariantClear(&value);
}

void CopyOut(VARIANT value, char (&buffer)[256])
{
    if (value.vt == VT_BSTR || value.vt == (VT_ARRAY | VT_BSTR))
    {
        const BSTR text = value.vt == VT_BSTR ? value.bstrVal : *static_cast<BSTR*>(value.parray->pvData);
        WideCharToMultiByte(CP_ACP, 0, text, SysStringLen(text) + 1, buffer, sizeof buffer, nullptr, nullptr);
    }
    else
        std::copy_n(reinterpret_cast<const char*>(&value.llVal), sizeof value.llVal, buffer);
    VariantClear(&value);
}

// The least that any reader has to do: the driver's own calls on the large folder, with the results copied out as ANSI.
void BareLoop(standin::Outlook& outlook)
{
    static char row[std::size(Fields)][256];
    VARIANT application{};
    application.vt = VT_DISPATCH;
    outlook.CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&application.pdispVal));
    const VARIANT items =
        Follow(Follow(Follow(Follow(application, GetNamespaceId, "MAPI"), FoldersId), ItemId, 1), ItemsId);

    for (VARIANT index = standin::ToVariant(1); index.lVal <= Invoke(items, CountId).lVal; ++index.lVal)
    {
        const VARIANT item = Invoke(items, ItemId, &index);
        Discard(Invoke(item, Fields[0].id)); // to count the categories
        for (const Field& field : Fields)
        {
            Discard(Invoke(item, UserPropertiesId));
            CopyOut(Invoke(item, field.id), row[&field - Fields]);
        }
        Discard(item);
    }
    Discard(items);
}

void ReadAll(host::Table& table, int expected)
{
    int rows = 0;
    while (table.Read())
        ++rows;
    if (rows != expected)
        throw std::runtime_error("the driver has not delivered every row");
}

// The best of several rounds, which is the one least disturbed by the rest of the machine.
struct Cost
{
    double secondsPerRow = std::numeric_limits<double>::max();
    int callsPerRow = 0;

    void Measure(const standin::Outlook& outlook, int rows, auto work)
    {
        const int callsBefore = outlook.invocations;
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        secondsPerRow = std::min(secondsPerRow, taken.count() / rows);
        callsPerRow = (outlook.invocations - callsBefore) / rows;
    }
};

struct DriverCost
{
    Cost open, read;

    void Measure(const standin::Outlook& outlook, const host::Session& session, const char* folder, int rows)
    {
        std::optional<host::Table> table;
        open.Measure(outlook, rows, [&] { table.emplace(session, host::MakeLogonInfo("Mail", folder)); });

        host::Names captions;
        for (const Field& field : Fields)
            captions.push_back(field.caption);
        table->Select(captions);
        read.Measure(outlook, rows, [&] { ReadAll(*table, rows); });
    }
};

double HeapGrowthInKiB(const host::Session& session)
{
    host::Table table(session);
    table.Select({"Message", "Subject"});
    const double before = host::HeapBytesInUse();
    ReadAll(table, Large);
    return (host::HeapBytesInUse() - before) / 1024;
}

void Report(const char* what, double figure, double limit)
{
    std::printf("%-58s %7.2f   (at most %g%s)\n", what, figure, limit, figure <= limit ? "" : ": MISSED");
}

void Run()
{
    standin::Outlook outlook;
    FillProfile(outlook);
    outlook.Register();
    const host::Driver driver;
    const host::Database database(driver);
    const host::Session session(driver, host::MakeLogonInfo("Mail", "Large"));

    Cost bare;
    DriverCost large, small;
    for (int round = 0; round < Rounds; ++round)
    {
        bare.Measure(outlook, Large, [&] { BareLoop(outlook); });
        large.Measure(outlook, session, "Large", Large);
        small.Measure(outlook, session, "Small", Small);
    }

    std::printf("Outlook calls per item: %d to open, %d to read ten fields (bare loop: %d)\n", large.open.callsPerRow,
                large.read.callsPerRow, bare.callsPerRow);
    Report("Reading 100,000 items, against the bare loop", large.read.secondsPerRow / bare.secondsPerRow, 1.5);
    Report("Time per row at 100,000 items against 10,000, opening", large.open.secondsPerRow / small.open.secondsPerRow,
           1.15);
    Report("Time per row at 100,000 items against 10,000, reading", large.read.secondsPerRow / small.read.secondsPerRow,
           1.15);
    Report("Heap growth over 100,000 rows with a 2 KB memo each, KiB", HeapGrowthInKiB(session), 1024);
}

} // namespace

int main()
try
{
    OleInitialize(nullptr);
    Run();
    OleUninitialize();
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
