// The fields made from user-defined properties.
#include "support/WithDriver.h"

using standin::Currency;
using standin::Empty;

namespace
{

struct UserFields : WithDriver
{
    // The rows of one user-defined field, in both forms.
    Texts Column(const std::string& name)
    {
        host::Table table(LogOn());
        return ReadRows(table, {name + " (User Defined)"}, {name + " (User Defined)"});
    }

    standin::Folder& folder = MakeFolder(Kind::Contact);
};

} // namespace

TEST_SUITE_BEGIN("user-fields");

TEST_CASE_FIXTURE(UserFields, "each property of any item gives its fields once, sorted among the built-in ones")
{
    folder.Add({}, {{"Due", 5, {}}, {"Text", 1, {}}, {"Travel", 3, {}}, {"Done", 6, {}}});
    folder.Add({}, {{"Due", 5, {}},
                    {"Due", 1, {}},
                    {"Text", 40, {}},
                    {"a tag", 11, {}},
                    {"Share", 12, {}},
                    {"Fee", 14, {}},
                    {"Mass", 40, {}},
                    {"Odd", 18, {}}});

    const host::Table table(LogOn());
    Texts fields;
    for (const quarnisk::HostFieldDesc& field : table.Fields())
    {
        if (field.captionId != 0)
            continue;
        fields.push_back(field.name);
        for (const int number :
             {int(field.displayType), int(field.displayLength), int(field.keyType), int(field.keyLength)})
            fields.back() += " " + std::to_string(number);
    }
    CHECK(fields == Texts{"a tag (User Defined) 11 256 11 256", "Done (User Defined) 8 2 1 1",
                          "Due (Date) (User Defined) 9 4 5 4", "Due (Time) (User Defined) 11 14 5 4",
                          "Due (User Defined) 11 256 11 256", "Fee (User Defined) 7 8 5 4",
                          "Mass (User Defined) 6 8 6 8", "Odd (User Defined) 255 0 255 0",
                          "Share (User Defined) 6 8 6 8", "Text (User Defined) 11 256 11 256",
                          "Travel (minutes) (User Defined) 5 4 5 4"});
    CHECK(table.NumberOf("Account") == 1);
}

TEST_CASE_FIXTURE(UserFields, "the values of each type")
{
    const std::string cut(255, 'x');
    const struct
    {
        int type;
        std::string part;
        standin::Value value;
        std::string row;
        const char* message = nullptr;
    } cases[] = {
        {1, "", "text", "text / text"},
        {1, "", std::string(300, 'x'), cut + " / " + cut},
        {1, "", 42, "42 / 42"},
        {1, "", Empty(), "null / null"},
        {1, "", Strings("a"), "null / null"},
        {3, " (minutes)", short{-5}, "-5 / -5"},
        {3, " (minutes)", 100'000, "100000 / 100000"},
        {3, " (minutes)", 1.5, "0 / 0", "In case olDuration, no VT matches"},
        {5, " (Date)", At(2000, 1, 1, 13, 45, 30), "2451544 / 131072257"},
        {5, " (Time)", At(2000, 1, 1, 13, 45, 30), "13:45:30 / 863518"},
        {5, " (Date)", Empty(), "null / 0"},
        {5, " (Time)", "soon", "null / 0"},
        {6, "", true, "1 / 1"},
        {6, "", false, "0 / 0"},
        {11, "", Strings("a", "", "c"), "a, , c / a, , c"},
        {11, "", "one", "one / one"},
        {11, "", 7, " / "},
        {11, "", standin::List{{"a", 7, "c"}, 1, VT_VARIANT}, "a, c / a, c", "Failed to read safe array"},
        {12, "", 0.25, "25 / 25"},
        {12, "", 0.5f, "50 / 50"},
        {12, "", 1, "0 / 0", "In case olPercent, no VT matches"},
        {14, "", Currency{12'3449}, "12.3449 / 1234"},
        {14, "", Currency{-12'3450}, "-12.345 / -1235"},
        {14, "", Currency{30'000'001'0000}, "30000001 / 2147483647"},
        {14, "", -30'000'001.0, "-30000001 / -2147483648"},
        {14, "", Empty(), "null / 0"},
        {40, "", -1.5, "-1.5 / -1.5"},
        {40, "", 0.25f, "0.25 / 0.25"},
        {40, "", "1", "0 / 0", "In case olNumber, no VT matches"},
        {18, "", "formula", "null / null", "Unknown ole data type"},
    };
    standin::Item& item = folder.Add({});
    for (const auto& row : cases)
    {
        CAPTURE(&row - cases);
        item.userProperties = {{"P", row.type, row.value}};
        CHECK(Column("P" + row.part) == Texts{row.row});
        CHECK(windows.TakeMessages() ==
              (row.message ? Texts(2, "QUARNISK.DLL: " + std::string(row.message)) : Texts{}));
    }
}

TEST_CASE_FIXTURE(UserFields,
                  "an item that lacks the property, or has it with another type, gives null and no stale value")
{
    folder.Add({}, {{"Text", 1, "first"}, {"Number", 40, 1.5}, {"At (Date)", 6, true}});
    folder.Add({}, {{"text", 1, "another case"}});
    folder.Add({}, {{"Text", 12, 0.5}, {"Number", 1, "text"}, {"At", 5, At(2000, 1, 1)}});
    folder.Add({}, {{"Text", 11, Strings("a", "b")}, {"Number", 12, 0.5}});
    folder.Add({}, {{"Text", 18, "formula"}});

    CHECK(Column("Text") == Texts{"first / first", "null / null", "null / null", "a, b / a, b", "null / null"});
    CHECK(Column("text")[1] == "another case / another case");
    CHECK(Column("Number") == Texts{"1.5 / 1.5", "null / 0", "null / 0", "50 / 50", "null / 0"});
    CHECK(windows.TakeMessages() == Texts{});

    CHECK(Column("At (Date)")[2] == "null / 0");
    CHECK(windows.TakeMessages() ==
          Texts{"QUARNISK.DLL: Unknown date time field", "QUARNISK.DLL: Invalid index date time field"});
}
