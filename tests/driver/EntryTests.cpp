// What a host asks before it logs on.
#include "host/Driver.h"
#include "support/Test.h"

#include <algorithm>
#include <cstdint>
#include <utility>

using host::Driver;
using host::Status;

namespace
{

// Every cell starts with this pattern, so a cell that still equals it after the call was not
// written to.
constexpr std::uint64_t Untouched = 0xAAAA'AAAA'AAAA'AAAA;

constexpr std::uint64_t Word(std::uint16_t value)
{
    // Windows is little-endian, so a 16-bit write at the start of a cell replaces its low 16 bits
    // and leaves the other 48 alone. Word(1) is therefore 0xAAAA'AAAA'AAAA'0001, and a write of
    // any other width would not match it.
    return Untouched << 16 | value;
}

constexpr std::uint64_t Dword(std::uint32_t value)
{
    // The same for 32 bits: Dword(3) is 0xAAAA'AAAA'0000'0003.
    return Untouched << 32 | value;
}

// Calls an export with every argument pointing at a guarded cell, and answers the status followed by the cells.
template <class... Pointers>
std::vector<std::uint64_t> Probe(Status(WINAPI* function)(Pointers...))
{
    // One cell for the status and one for each parameter, deduced from the export's own signature.
    std::vector<std::uint64_t> cells(1 + sizeof...(Pointers), Untouched);
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        cells[0] = static_cast<int>(function(reinterpret_cast<Pointers>(&cells[1 + I])...));
    }
    (std::index_sequence_for<Pointers...>());
    return cells;
}

template <class Record>
const Record* At(HMODULE module, DWORD offset)
{
    // A module handle is the address at which the image is loaded, so an offset found in its
    // headers can simply be added to it.
    return reinterpret_cast<const Record*>(reinterpret_cast<const char*>(module) + offset);
}

template <class Record>
const Record* Directory(HMODULE module, int entry)
{
    // The DOS header at offset 0 holds the offset of the NT headers. These are read in their
    // 32-bit layout, so the module has to be a 32-bit image. An entry the image does not have has
    // the address 0, and the answer would then point at the DOS header.
    const auto* headers = At<IMAGE_NT_HEADERS32>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<Record>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

} // namespace

TEST_SUITE_BEGIN("entry");

TEST_CASE("the constant answers are written at their width and nowhere else")
{
    const Driver driver;
    using Cells = std::vector<std::uint64_t>;
    constexpr auto _ = Untouched;

    // Read a row as the status followed by the arguments in order: here the status is 0, the first
    // argument receives a 16-bit 1, the second a 16-bit 12, and the third is not written to.
    CHECK(Probe(driver.PhysSQLVersionNumber) == Cells{0, Word(1), Word(12), _});
    CHECK(Probe(driver.SQLCanRecognizeDataFile) == Cells{0, Word(1), _});
    CHECK(Probe(driver.SQLCanFetchDataFileInfo) == Cells{0, Word(1), _});
    CHECK(Probe(driver.SQLCanFetchDataFileIndexInfo) == Cells{0, Dword(3), _});
    CHECK(Probe(driver.SQLCanBuildIndex) == Cells{0, Dword(0), _});
    CHECK(Probe(driver.SQLCanFetchNRecurringRecords) == Cells{0, Word(1), _});
    CHECK(Probe(driver.SQLServerCompatible) == Cells{0, Word(1), Word(0), Word(0), _});
    CHECK(Probe(driver.SQLCanReadSortedOrder) == Cells{0, Word(0), _});
    CHECK(Probe(driver.SQLCanReadRangeOfValues) == Cells{0, Word(0), _});
    CHECK(Probe(driver.SQLCanUseRecordLocking) == Cells{0, Word(0), Word(0), _});
    CHECK(Probe(driver.SQLCanUseFileLocking) == Cells{0, Word(0), Word(0), _});
    CHECK(Probe(driver.SQLFetchJoinOptionInfo) == Cells{0, _, _, Word(0), _});
    CHECK(Probe(driver.SQLFreeJoinOptionInfo) == Cells{0, _, _, _});
    // Two widths in one call: the fifth argument receives 16 bits, the seventh 32, and the other
    // six stay as they were.
    CHECK(Probe(driver.SQLOpenDataAndIndexFileIfRecog) == Cells{0, _, _, _, _, Word(0), _, Dword(0), _});
    CHECK(Probe(driver.SQLOpenDataFileAndIndexChoice) == Cells{0, _, _, _, _, _, _, _});
    CHECK(Probe(driver.SQLFreeSQLQueryVer110) == Cells{0, _, _});
    // The four calls that answer 8 write nothing, so the host's variables keep whatever they held.
    CHECK(Probe(driver.SQLLogOnSQLServerWithPrivateInfo) == Cells{8, _, _, _, _});
    CHECK(Probe(driver.SQLChooseSQLTable) == Cells{8, _, _, _, _});
    CHECK(Probe(driver.SQLUseRecordLocking) == Cells{8, _, _});
    CHECK(Probe(driver.SQLUseFileLocking) == Cells{8, _, _});
}

TEST_CASE("the database has its name from initialization to termination only")
{
    const Driver driver;
    // Status 2 comes with a count of 0 in the third argument, so a host that goes by the count
    // finds no name, although the name array itself is not written to.
    const std::vector<std::uint64_t> noName = {2, Untouched, Untouched, Word(0), Untouched, Untouched};
    CHECK(Probe(driver.SQLFetchDatabaseNameVer17) == noName);

    REQUIRE(driver.SQLInitPhysicalDatabase(nullptr) == Status::Ok);
    char other[] = "the host's";
    // The second name and the second count are there to show that the driver fills just one entry
    // of each.
    char* names[] = {nullptr, other};
    std::uint16_t count[] = {9, 9};
    REQUIRE(driver.SQLFetchDatabaseNameVer17(names, nullptr, count, nullptr, nullptr) == Status::Ok);
    CHECK(std::string(names[0]) == "Outlook");
    CHECK((count[0] == 1 && count[1] == 9));
    // The count tells the driver how many names to free. It clears the one it allocated and must
    // leave the second, which is the host's own.
    CHECK(driver.SQLFreeDatabaseNameVer17(names, count[0], nullptr) == Status::Ok);
    CHECK((!names[0] && names[1] == other));

    CHECK(driver.SQLTermPhysicalDatabase(nullptr) == Status::Ok);
    CHECK(Probe(driver.SQLFetchDatabaseNameVer17) == noName);
}

TEST_CASE("the host can load the three database bitmaps by the name it is given")
{
    const Driver driver;
    HMODULE module = nullptr;
    char* name = nullptr;
    REQUIRE(driver.SQLFetchDatabasebitmap(&module, &name, nullptr) == Status::Ok);
    CHECK(module == driver.Module());
    CHECK(std::string(name) == "OUTLOOK");

    for (const char state : {'S', 'U', 'X'})
    {
        // The letter is appended to the name, as in "OUTLOOKS". Sizes of 0 without LR_DEFAULTSIZE
        // keep the resource's own size, and LR_CREATEDIBSECTION keeps its own colour depth instead
        // of the screen's, which the check for 4 bits relies on.
        const HANDLE picture =
            LoadImageA(module, (std::string(name) + state).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        // Zeroed, so that a bitmap that failed to load is compared as 0 by 0 and fails the check.
        BITMAP bitmap{};
        GetObjectA(picture, sizeof bitmap, &bitmap);
        CHECK(std::vector<long>{bitmap.bmWidth, bitmap.bmHeight, bitmap.bmBitsPixel} == std::vector<long>{142, 43, 4});
        DeleteObject(picture);
    }

    CHECK(driver.SQLFreeDatabasebitmap(&name, nullptr) == Status::Ok);
    CHECK(!name);
}

TEST_CASE("the library exports its 46 functions and no more, and needs nothing but Windows")
{
    const Driver driver; // which has found each by its name
    // This counts the entries of the address table, so an export by ordinal alone, without a name,
    // would be noticed too.
    CHECK(Directory<IMAGE_EXPORT_DIRECTORY>(driver.Module(), IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions == 46);

    const Texts windows = {"COMCTL32.DLL", "GDI32.DLL",    "KERNEL32.DLL", "MSVCRT.DLL",
                           "OLE32.DLL",    "OLEAUT32.DLL", "USER32.DLL"};
    auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(driver.Module(), IMAGE_DIRECTORY_ENTRY_IMPORT);
    // The import table has no count; a descriptor without a name ends it.
    for (; import->Name; ++import)
    {
        // A copy, because CharUpperA changes the text in place. The list above is in upper case to
        // match.
        std::string name = At<char>(driver.Module(), import->Name);
        CharUpperA(name.data());
        CHECK_MESSAGE(std::ranges::count(windows, name) == 1, name);
    }
}
