/*
 * Checks the texts that the driver shows for coded values, and the counting that keeps its
 * resource library loaded. The first part calls each conversion with its known codes and some
 * beyond them. The second loads a library twice through one cache and releases it twice.
 */
#include "convert/CodedTexts.h"
#include "resources/ResourceLibrary.h"
#include "support/TempDirectory.h"
#include "unit/Unit.h"

#include "platform/Owned.h"

namespace
{

// Calls a conversion for each value and joins the results with bars, so one comparison covers a
// whole range of codes.
std::string TextsOf(CString (*text)(long), std::initializer_list<long> values)
{
    std::string texts;
    for (const long value : values)
        texts += (texts.empty() ? "" : "|") + std::string(text(value).GetString());
    return texts;
}

} // namespace

TEST_SUITE_BEGIN("units");

TEST_CASE("coded values have their texts")
{
    CHECK(TextsOf(ImportanceText, {-1, 0, 1, 2}) == "Unknown|Low importance|Normal importance|High importance");
    CHECK(TextsOf(SensitivityText, {0, 1, 2, 3, 4}) == "Normal|Personal|Private|Confidential|Unknown");
    CHECK(TextsOf(RemoteStatusText, {0, 1, 2, 3, 4}) ==
          "None|Marked|Marked for download|Marked for copy|Marked for delete");
    // Days are single bits, so 3, which is Sunday and Monday together, has no text.
    CHECK(TextsOf(DayOfWeekText, {0, 1, 2, 3, 4, 8, 16, 32, 64}) ==
          "Unknown|Sunday|Monday|Unknown|Tuesday|Wednesday|Thursday|Friday|Saturday");
    CHECK(TextsOf(InstanceText, {0, 1, 2, 3, 4, 5}) == "Unknown|First|Second|Third|Fourth|Last");
    CHECK(TextsOf(MonthText, {0, 1, 6, 12, 13}) == "Unknown|January|June|December|Unknown");
    CHECK(TextsOf(RecurrenceTypeText, {0, 1, 2, 3, 4, 5, 6}) ==
          "Daily|Weekly|Monthly|Every Nth month|Unknown|Yearly|Every Nth year");
    CHECK(TextsOf(YesNoText, {-1, 0, 1}) == "No|No|Yes");
}

TEST_CASE("the last FreeResDll unloads the library")
{
    const TempDirectory directory;
    directory.Install("library_Fallback.dll", "Baseres.dll");
    // Declared after the directory and so released before it, while the file's directory still
    // exists.
    const OwnedModule own(LoadLibraryA(directory.Install("library_Empty.dll", "own.dll").c_str()));

    HMODULE cache = nullptr;
    const HMODULE library = LoadResDll(own.get(), "Base", cache);
    // The second load is answered from the cache with the same module, but it counts, so two
    // releases are needed.
    CHECK(LoadResDll(own.get(), "Base", cache) == library);
    FreeResDll(cache);
    // GetModuleHandleA takes no reference of its own, so asking does not keep the library loaded.
    CHECK(GetModuleHandleA("Baseres.dll") == library);
    FreeResDll(cache);
    CHECK(!cache);
    CHECK(!GetModuleHandleA("Baseres.dll"));
}
