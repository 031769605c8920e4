// A host that loads and unloads the driver for every report.
#include "host/HeapUsage.h"
#include "support/WithDriver.h"

namespace
{

int OpenHandles()
{
    int count = 0;
    DWORD flags;
    for (std::uintptr_t handle = 4; handle < 4096; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != FALSE;
    return count;
}

// The lowest free one is handed out, so it rises with each that is not given back.
DWORD NextTlsIndex()
{
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

} // namespace

TEST_SUITE_BEGIN("unloading");

TEST_CASE_FIXTURE(WithOutlook, "loading, using and unloading the driver leaks no memory, handle or thread-local slot")
{
    standin::Folder& inbox = outlook.AddStore("Mailbox");
    inbox.Add({{"UserProperties", Failure::Exception}}); // has the driver throw, which its runtime sets itself up for
    inbox.Add({{"Body", "text"}, {"Categories", Strings("A")}}, {{"Code", 1, "x"}});
    outlook.keepsLog = false;

    const auto report = [] {
        {
            const host::Driver driver;
            const host::Database database(driver);
            const host::Session session(driver, host::MakeLogonInfo("Mail", "Mailbox"));
            host::Table table(session);
            REQUIRE(ReadRows(table, {"Message", "Categories", "Code (User Defined)"}) == Texts{"text|A|x"});
        }
        REQUIRE(!GetModuleHandleA("quarnisk.dll"));
    };

    report(); // whatever Windows sets up on first use
    const std::size_t heapBytes = host::HeapBytesInUse();
    const int handles = OpenHandles();
    const DWORD tlsIndex = NextTlsIndex();
    for (int round = 0; round < 25; ++round)
        report();

    CHECK(host::HeapBytesInUse() == heapBytes);
    CHECK(OpenHandles() == handles);
    CHECK(NextTlsIndex() == tlsIndex);
}

TEST_CASE("the driver catches its exceptions in a process that has loaded the compiler's shared runtime")
{
    const HMODULE runtime = LoadLibraryA("libgcc_s_dw2-1.dll");
    REQUIRE(runtime);
    {
        const host::Driver driver;
        char* name = nullptr;
        std::uint16_t count = 0;
        CHECK(driver.SQLFetchDatabaseNameVer17(&name, nullptr, &count, nullptr, nullptr) == Status(2));
    }
    FreeLibrary(runtime);
}
