// Which resource library the driver takes, shown by the database name that each fixture library gives.
#include "support/WithDriver.h"

#include <map>

using host::Driver;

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
        CHECK(host::Database(driver).Name() == row.databaseName);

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

TEST_CASE("a library names the item types, the fields and the coded values, but not the messages")
{
    const TempDirectory directory;
    directory.Install("library_German.dll", "Vexrudres.dll");
    WithDriver fixture(directory.Install("quarnisk.dll", "quarnisk.dll"));
    fixture.MakeFolder(Kind::Journal)
        .Add({{"Subject", "Anruf"}, {"Importance", 2}, {"Categories", Strings("A", "B")}},
             {{"Ort", 1, "Bonn"}, {"Formel", 18, {}}});
    const auto open = [&](const char* itemType, const char* path) {
        return host::Table(fixture.LogOn(), host::MakeLogonInfo(itemType, path));
    };

    host::Table table = open("Journaleintrag", "Mailbox@Data");
    CHECK(ReadRows(table, {"Betreff", "Wichtigkeit", "Kategorien", "Ort (eigenes)", "Formel (eigenes)"}) ==
          Texts{"Anruf|Hoch|A|Bonn|null", "Anruf|Hoch|B|Bonn|null"});
    CHECK(fixture.windows.TakeMessages() == Texts(2, "QUARNISK.DLL: Unknown ole data type"));
    CHECK_THROWS_WITH(open("Journaleintrag", "Nowhere"), doctest::Contains("Can't find the right folder"));

    // The library lacks the other item types' names, which therefore load as empty, and it has no dialog.
    CHECK(StatusOf([&] { open("Journal Entry", "Mailbox@Data"); }) == Status(2));
    CHECK(StatusOf([&] { open("", "Mailbox@Data"); }) == Status(2));
    CHECK(StatusOf([&] { host::Session(fixture.driver, host::MakeLogonInfo()); }) == Status(6));
}
