// Which resource library the driver takes, shown by the database name that each fixture library gives.
#include "host/Driver.h"
#include "support/TempDirectory.h"
#include "support/Test.h"

#include <map>

using host::Driver;
using host::Status;

namespace
{

class Language
{
public:
    explicit Language(const char* language)
    {
        GetProfileStringA("intl", "sLanguage", "", m_previous, sizeof m_previous);
        WriteProfileStringA("intl", "sLanguage", language);
    }

    ~Language() { WriteProfileStringA("intl", "sLanguage", m_previous); }

private:
    char m_previous[257];
};

std::string DatabaseName(const Driver& driver)
{
    char* copy = nullptr;
    std::uint16_t count = 0;
    REQUIRE(driver.SQLFetchDatabaseNameVer17(&copy, nullptr, &count, nullptr, nullptr) == Status::Ok);
    const std::string name = copy;
    driver.SQLFreeDatabaseNameVer17(&copy, count, nullptr);
    return name;
}

HMODULE ResourceModule(const Driver& driver)
{
    HMODULE module = nullptr;
    char* name = nullptr;
    driver.SQLFetchDatabasebitmap(&module, &name, nullptr);
    driver.SQLFreeDatabasebitmap(&name, nullptr);
    return module;
}

} // namespace

TEST_SUITE_BEGIN("resource-library");

TEST_CASE("the library is chosen by language, then by the fallback name, and has to pass the version test")
{
    const struct
    {
        const char* language;
        std::map<std::string, std::string> libraries;
        std::string databaseName;
    } cases[] = {
        {"deu", {{"Vexrudde.dll", "German"}, {"Vexrudres.dll", "Fallback"}}, "German"},
        {"d", {{"Vexrudd.dll", "German"}, {"Vexrudres.dll", "Fallback"}}, "German"},
        {"fra", {{"Vexrudde.dll", "German"}, {"Vexrudres.dll", "Fallback"}}, "Fallback"},
        {"", {{"Vexrud.dll", "German"}, {"Vexrudres.dll", "Fallback"}}, "Fallback"},
        {"deu", {{"Vexrudde.dll", "Outdated"}, {"Vexrudres.dll", "Fallback"}}, "Fallback"},
        {"deu", {{"Vexrudde.dll", "Unversioned"}, {"Vexrudres.dll", "Outdated"}}, "Outlook"},
        {"deu", {{"Vexrudde.dll", "Empty"}, {"Vexrudres.dll", "Fallback"}}, ""},
        {"deu", {}, "Outlook"},
    };
    for (const auto& row : cases)
    {
        CAPTURE(&row - cases);
        const Language language(row.language);
        const TempDirectory directory("B\xFCro"); // a name that differs between the ANSI and OEM code pages
        for (const auto& [name, fixture] : row.libraries)
            directory.Install("library_" + fixture + ".dll", name);

        const Driver driver(directory.Install("quarnisk.dll", "quarnisk.dll"));
        REQUIRE(driver.SQLInitPhysicalDatabase(nullptr) == Status::Ok);
        CHECK(DatabaseName(driver) == row.databaseName);
        driver.SQLTermPhysicalDatabase(nullptr);

        for (const auto& library : row.libraries)
            CHECK(!GetModuleHandleA(library.first.c_str()));
    }
}

TEST_CASE("one termination undoes any number of initializations")
{
    const TempDirectory directory;
    directory.Install("library_Fallback.dll", "Vexrudres.dll");
    const Driver driver(directory.Install("quarnisk.dll", "quarnisk.dll"));

    driver.SQLInitPhysicalDatabase(nullptr);
    driver.SQLInitPhysicalDatabase(nullptr);
    CHECK(ResourceModule(driver) == GetModuleHandleA("Vexrudres.dll"));

    driver.SQLTermPhysicalDatabase(nullptr);
    CHECK(ResourceModule(driver) == driver.Module());
    CHECK(!GetModuleHandleA("Vexrudres.dll"));
}
