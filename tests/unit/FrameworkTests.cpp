// What the framework offers beyond the needs of the five item tables.
#include "driver/FolderSearch.h"
#include "framework/FieldValue.h"
#include "items/TaskTable.h"
#include "outlook/Application.h"
#include "support/TempDirectory.h"
#include "support/WithOutlook.h"
#include "unit/Unit.h"

#include <climits>

namespace
{

// The bytes that a copy writes, or "null" and those.
std::string Written(auto copy)
{
    // The widest value has eight bytes, so at least one dot remains to mark where the writing
    // stopped.
    std::string buffer(12, '.');
    const NullFlag flag = copy(buffer.data());
    return (flag == NullFlag::Null ? "null" : "") + buffer.substr(0, buffer.find('.'));
}

} // namespace

TEST_SUITE_BEGIN("units");

TEST_CASE("every type code has its width, or else is null")
{
    // In memory, lowest byte first, these bits read "12345678", so the text that was written shows
    // its own width.
    const FieldValue value(std::bit_cast<double>(0x3837'3635'3433'3231));
    Texts displays, keys;
    for (std::uint16_t code = 0; code <= 14; ++code)
    {
        const FieldShape shape{DisplayType(code), KeyType(code), 10, 10};
        displays.push_back(Written([&](void* to) { return value.CopyDisplayValue(shape, to, nullptr); }));
        keys.push_back(Written([&](void* to) { return value.CopyKeyValue(shape, to); }));
    }
    CHECK(displays == Texts{"1", "1", "12", "12", "1234", "1234", "12345678", "12345678", "1", "1234", "null", "null",
                            "null", "null", "null"});
    CHECK(keys == Texts{"1", "1", "12", "12", "1234", "1234", "12345678", "null", "null", "1234", "null", "null",
                        "null", "null", "null"});

    // Matching is separate from copying: codes 0, 2 and 9 write a key but do not match here, while
    // 11 matches although its key is null.
    std::vector<int> matching;
    for (std::uint16_t code = 0; code <= 14; ++code)
    {
        if (value.EqualsKey(KeyType(code), "12345678"))
            matching.push_back(code);
    }
    CHECK(matching == std::vector{1, 3, 4, 5, 6, 11});
}

TEST_CASE("a text buffer matches in any case, unless it has no text")
{
    // Having no text differs from having an empty one, so not even "" matches. The comparison
    // below is of whole texts, and "CAL" is not enough.
    CTextBuffer text;
    CHECK(!FieldValue(text).EqualsKey(KeyType::Text, ""));
    text.SetText("Call");
    CHECK((FieldValue(text).EqualsKey(KeyType::Text, "CALL") && !FieldValue(text).EqualsKey(KeyType::Text, "CAL")));
}

TEST_CASE("a reader can take its fields from the host's records")
{
    char name[] = "Subject";
    const HostFieldDesc given{name, DisplayType::Text, 20, 0, 0, 1, KeyType::Int32, 0, 4, 2213, 0, 0, 0, 0};
    CTaskReader reader;
    reader.LoadFieldDefs({&given, 1});

    DataFileInfo info{};
    reader.MakeHostFields(info);
    REQUIRE(info.fieldCount == 1);
    CHECK(CString(info.fields->name) == "Subject");
    // The name is a pointer and is compared as text above; the 28 bytes from displayType on are
    // compared in one go.
    CHECK(std::memcmp(&info.fields->displayType, &given.displayType, 28) == 0);
    FreeHostFields(info);

    // A state without a text of its own shows its number. LONG_MIN is the longest that can occur.
    CHECK(ResponseStateText(LONG_MIN) == "Value: -2147483648");
}

TEST_CASE("a spool can have a given name, and refuses to grow beyond what a reference can address")
{
    const TempDirectory directory;
    {
        // The inner block ends the spool's life before the directory, so that the last check can
        // see the file gone.
        CMemoSpool spool("spool", directory.Path().c_str());
        CHECK(directory.Files() == Texts{"spool"});
        spool.Append("first", 5);
        // Five bytes are in use already, and 5 + 0xFFFFFFFC would wrap round to 1 in 32 bits. The
        // refusal must come before the source is read, since that is an empty text.
        CHECK_THROWS(spool.Append("", 0xFFFF'FFFC));
        // Append answers the position where the text starts. Getting 5 shows that the refused
        // request did not move the end.
        CHECK(spool.Append("second", 6) == 5);
    }
    CHECK(directory.Files() == Texts{});
}

TEST_CASE_FIXTURE(WithOutlook, "a folder's path is found from its entry identifier")
{
    standin::Folder& mailbox = outlook.AddStore("Mailbox");
    // Set answers the folder itself, so Hidden is added below Offline and not beside it.
    mailbox.AddFolder("Offline").Set("DefaultItemType", standin::Failure::Error).AddFolder("Hidden");
    mailbox.AddFolder("Locked").Set("Folders", standin::Failure::Exception);
    mailbox.AddFolder("Inbox").AddFolder("Old");

    Application application;
    application.CreateDispatch(L"Outlook.Application");
    const NameSpace ns{application.GetNamespace("MAPI")};
    // The number in an identifier is the position among the siblings: Inbox is the third, hence
    // #2. The search has to get past Offline and Locked, whose properties fail, to reach it.
    CHECK(FindPathOfFolder(ns, "/Mailbox#0/Inbox#2/Old#0") == "Mailbox@Inbox@Old");
    // Below a folder whose type cannot be read nothing is found, and the path is empty.
    CHECK(FindPathOfFolder(ns, "/Mailbox#0/Offline#0/Hidden#0") == "");
}
