// The query set-up, the walk over the rows, and look-ups.
#include "support/WithDriver.h"

using namespace quarnisk;

TEST_SUITE_BEGIN("reading");

TEST_CASE_FIXTURE(WithDriver, "texts arrive with their TABs expanded, and cut to their room")
{
    standin::Folder& folder = MakeFolder(Kind::Task);
    folder.Add({{"Subject", "a\tb"}, {"DueDate", At(4501, 1, 1)}});
    // The text has 252 characters before its TABs are expanded and 266 after, so the cut has to
    // come after the expansion. 1e9 days lies far beyond the last OLE date, in the year 9999.
    folder.Add({{"Subject", "\t\t" + std::string(250, 'x')}, {"DueDate", standin::Date{1e9}}});

    host::Table table(LogOn());
    const std::string cut = std::string(16, ' ') + std::string(239, 'x');
    // A TAB becomes eight spaces wherever it stands. The cut leaves 16 + 239 = 255 characters, one
    // less than the room of 256. The year 4501 displays as -1 but keeps its key, 4501 << 16 | 1 <<
    // 8 | 1 = 294977793; the impossible date is -1 in both.
    CHECK(ReadRows(table, {"Subject", "Due Date"}, {"Subject", "Due Date"}) ==
          Texts{"a        b|-1 / a        b|294977793", cut + "|-1 / " + cut + "|-1"});
}

TEST_CASE_FIXTURE(WithDriver, "multi-valued fields in the record buffer make a row for each combination")
{
    SUBCASE("of a task")
    {
        standin::Folder& folder = MakeFolder(Kind::Task);
        folder.Add(
            {{"Categories", Strings("A", "B")}, {"Companies", Strings("X", "Y")}, {"Contacts", Strings("P", "Q")}});
        folder.Add({{"Contacts", Strings("R", "S")}});
        const Names all = {"Categories", "Task Company", "Contacts"};

        host::Table table(LogOn()), again(LogOn());
        // Two values in each of three fields make eight rows, with the last field changing
        // fastest. An empty list counts as one null value, so the second item still has its two
        // rows.
        CHECK(ReadRows(table, all) == Texts{"A|X|P", "A|X|Q", "A|Y|P", "A|Y|Q", "B|X|P", "B|X|Q", "B|Y|P", "B|Y|Q",
                                            "null|null|R", "null|null|S"});
        // Only the company is in the record here, so it alone multiplies the rows. The keys of the
        // other two lists stay at their first elements.
        CHECK(ReadRows(again, {"Task Company"}, all) == Texts{"X / A|X|P", "Y / A|Y|P", "null / ||R"});
    }
    SUBCASE("of a contact")
    {
        MakeFolder(Kind::Contact).Add({{"Categories", Strings("A", "B")}, {"Children", Strings("P", "Q")}});
        host::Table table(LogOn());
        CHECK(ReadRows(table, {"Categories", "Children"}) == Texts{"A|P", "A|Q", "B|P", "B|Q"});
    }
    SUBCASE("but a mail item's companies do not")
    {
        standin::Folder& folder = MakeFolder(Kind::Mail);
        folder.Add({{"Categories", Strings("A", "B")}, {"Companies", Strings("X", "Y")}});
        folder.Add({});
        host::Table table(LogOn());
        // The companies of a mail item are one joined text, so only the two categories make rows.
        CHECK(ReadRows(table, {"Categories", "Mail Company"}, {"Mail Company"}) ==
              Texts{"A|X, Y / X, Y", "B|X, Y / X, Y", "null|null / null"});
    }
}

TEST_CASE_FIXTURE(WithDriver, "a new set-up goes on from where the reading stands, with its own selection")
{
    standin::Folder& folder = MakeFolder(Kind::Journal);
    for (const char* subject : {"one", "two", "three"})
        folder.Add({{"Subject", subject}, {"Categories", Strings("A", "B", "C")}});

    host::Table table(LogOn());
    table.Select({"Categories"});
    // Three rows for the categories of "one" and the first row of "two".
    for (int row = 0; row < 4; ++row)
        table.Read();
    // Categories is now only a key and no longer multiplies rows. "two", whose list was not
    // finished, comes once more as a single row with its first category, and then the reading
    // moves on.
    CHECK(ReadRows(table, {"Subject"}, {"Categories"}) == Texts{"two / A", "three / A"});
}

TEST_CASE_FIXTURE(WithDriver, "a row asks Outlook for its own values and for nothing else")
{
    MakeFolder(Kind::Mail).Add({{"Categories", Strings("A")}}, {{"Other", 6, true}, {"Code", 1, "x"}});
    host::Table table(LogOn());
    // Called before the set-up, so the list below also shows that the set-up itself asks Outlook
    // nothing.
    TakeCalls();
    table.Select({"Categories", "Subject"}, {"Code (User Defined)", "Subject"});

    std::uint16_t got = 0;
    CHECK(driver.SQLReadFlatRecord(nullptr, table.handle, table.record.Values(), table.record.Flags(),
                                   table.key.Values(), table.key.Flags(), &got, nullptr) == Status::Ok);
    CHECK(got == 1);
    CHECK(RowText(table, {"Categories"}, {"Code (User Defined)"}) == "A / x");
    // A user property is found by walking the list and comparing type and name: "Other" is passed
    // over without its value being read. The subject is asked for twice, once for the record and
    // once for the key.
    CHECK(TakeCalls() == Texts{"Items.Count", "Items.Item(1)", "MailItem.Categories", "MailItem.UserProperties",
                               "MailItem.Categories", "MailItem.UserProperties", "MailItem.Subject",
                               "MailItem.UserProperties", "UserProperties.Count", "UserProperties.Item(1)",
                               "UserProperty.Type", "UserProperty.Name", "UserProperties.Count",
                               "UserProperties.Item(2)", "UserProperty.Type", "UserProperty.Name", "UserProperty.Value",
                               "UserProperty.Type", "MailItem.Subject"});
}

TEST_CASE_FIXTURE(WithDriver, "a folder or a list that shrinks while it is read")
{
    standin::Folder& folder = MakeFolder(Kind::Journal);
    standin::Item& first = folder.Add({{"Categories", Strings("A", "B")}});
    folder.Add({});

    host::Table table(LogOn());
    table.Select({"Categories"});
    table.Read();
    // The reading is about to take the second category of this item, which now no longer exists.
    first.properties["Categories"] = Strings("A");
    folder.RemoveLastItem();
    // The missing element gives a row with a null and an empty key instead of a failure. The
    // second item is gone too, so the reading ends there.
    CHECK(ReadRows(table, {"Categories"}, {"Categories"}) == Texts{"null / "});
}

TEST_CASE_FIXTURE(WithDriver, "a mail item without user properties is skipped and counted, but has its keys")
{
    standin::Folder& folder = MakeFolder(Kind::Mail);
    folder.Add({{"Subject", "report"}, {"UserProperties", Failure::Exception}});
    folder.Add({{"Subject", "mail"}}, {{"Code", 1, "x"}});

    host::Table table(LogOn()), keysOnly(LogOn());
    table.Select({"Subject"}, {}, "Subject");
    // The first item is passed over within this one call, which delivers the second. The next call
    // finds the end and reports 0, so the count is for one call and not a running total.
    CHECK((table.Read() && table.skipped == 1 && RowText(table, {"Subject"}) == "mail"));
    CHECK((!table.Read() && table.skipped == 0));
    // The look-up passes over the same item, although its subject would match.
    CHECK(!table.LookUp("report", true));
    // With nothing selected for the record the item is not skipped; its user property is null.
    CHECK(ReadRows(keysOnly, {}, {"Subject", "Code (User Defined)"}) == Texts{" / report|null", " / mail|x"});

    // Lack of memory is no reason to skip one.
    outlook.failingMembers["MailItem.UserProperties"] = Failure::OutOfMemory;
    CHECK(StatusOf([&] { table.LookUp("mail", true); }) == Status(2));
}

TEST_CASE_FIXTURE(WithDriver, "a row that cannot be read fails, and the table stays good")
{
    MakeFolder(Kind::Appointment).Generate(4, [&](int index) -> std::shared_ptr<standin::Item> {
        const standin::Properties items[] = {{{"Subject", Failure::Exception}},
                                             {},
                                             {{"IsRecurring", true}, {"GetRecurrencePattern", standin::Nothing()}},
                                             {{"Subject", "last"}}};
        // Items are numbered from 1. The second is missing altogether, and the third is recurring
        // but has no pattern.
        return index == 2 ? nullptr : std::make_shared<standin::Item>(items[index - 1]);
    });

    host::Table table(LogOn());
    table.Select({"Subject", "Recurrence"}, {}, "Subject");
    // Neither a missing item nor a missing pattern may pass for one full of zeros.
    for (int row = 0; row < 3; ++row)
        CHECK(StatusOf([&] { table.Read(); }) == Status(2));
    CHECK(ReadRows(table, {"Subject"}) == Texts{"last"});
    // A look-up from the start meets the first item, whose subject fails, and has to report this
    // instead of answering that nothing was found.
    CHECK(StatusOf([&] { table.LookUp("", true); }) == Status(2));
}

TEST_CASE_FIXTURE(WithDriver, "a look-up scans forward, and from the start only when told to")
{
    standin::Folder& folder = MakeFolder(Kind::Journal);
    const std::string longText = "\t" + std::string(300, 'x');
    folder.Add({{"Subject", "call"}, {"Size", 1}, {"Categories", Strings("A", "B")}});
    folder.Add({{"Subject", "Call"}, {"Size", 2}, {"Saved", true}, {"Start", At(2000, 1, 1)}}, {{"Rate", 40, 2.5}});
    folder.Add({{"Subject", "call"}, {"Size", 3}});
    folder.Add({{"Subject", longText}, {"Size", 4}});

    host::Table table(LogOn());
    const auto find = [&](const void* value, bool restart) {
        return table.LookUp(value, restart) ? RowText(table, {"Size"}) : "none";
    };
    table.Select({"Size"}, {}, "Subject");
    // A braced list is evaluated from left to right, so these five steps run in order. The second
    // finds item 3 and passes over "Call", as case counts. The fourth finds nothing because item 2
    // lies behind the scan, and the restart finds it.
    CHECK(Texts{find("call", false), find("call", false), find("call", false), find("Call", false),
                find("Call", true)} == Texts{"1", "3", "none", "none", "2"});
    // The key in the table is expanded and cut to 255 characters, and the longer value with its
    // TAB must still match it.
    CHECK(find(longText.c_str(), true) == "4");
    CHECK(find(nullptr, true) == "none");

    const auto findBy = [&](const char* field, auto value) {
        table.Select({"Size"}, {}, field);
        // Passes the address of the value, so its type must have the width of the field's key:
        // four bytes for a size or a date, one for a yes/no, eight for a double.
        return find(&value, true);
    };
    CHECK(findBy("Size", 3) == "3");
    // Differs from 3 only in its highest byte, so a comparison of fewer than four bytes would
    // wrongly find item 3.
    CHECK(findBy("Size", 0x1000003) == "none");
    CHECK(findBy("Saved", std::uint8_t{1}) == "2");
    // 0x07D0 is 2000, followed by one byte each for month and day.
    CHECK(findBy("Start Date", 0x07D00101) == "2");
    CHECK(findBy("Rate (User Defined)", 2.5) == "2");

    // A restart in the middle of an item's list goes back to its first element.
    table.Select({"Size", "Categories"}, {}, "Categories");
    // The last step goes forward from "A" to "B" within the first item's own list, so the size is
    // 1 again.
    CHECK(Texts{find("A", true), find("A", true), find("B", false)} == Texts{"1", "1", "1"});
}

TEST_CASE_FIXTURE(WithDriver, "two tables are set up in one call, and read side by side")
{
    standin::Folder& mail = MakeFolder(Kind::Mail);
    mail.Add({{"Body", "first"}});
    mail.Add({{"Body", "second"}});
    mailbox.AddFolder("People", Kind::Contact).Add({{"Body", "a friend"}, {"Categories", Strings("A", "B")}});

    host::Table letters(LogOn()), people(LogOn(), host::MakeLogonInfo("Contact", "Mailbox@People"));
    letters.Mark({"Message"});
    people.Mark({"Notes", "Categories"});
    // Mark only notes the selection; both tables then go into a single set-up. Each has a memo in
    // its record, so the two must not mix up their texts.
    host::SetUp({&letters, &people});

    Texts rows;
    // Once the letters end, the people are not read any further. Two letters meet one contact that
    // has two categories, so both tables have two rows.
    while (letters.Read() && people.Read())
        rows.push_back(RowText(letters, {"Message"}) + "|" + RowText(people, {"Notes", "Categories"}));
    CHECK(rows == Texts{"first|a friend|A", "second|a friend|B"});
}

TEST_CASE_FIXTURE(WithDriver, "the set-up's index choice, its two records and its flag")
{
    MakeFolder(Kind::Journal).Add({{"Subject", "call"}});
    host::Table table(LogOn());
    table.Mark({"Subject"}, {}, "Subject");

    std::string records;
    const auto setUp = [&](std::uint16_t skip) {
        // The first record takes 36 bytes from 0 and the second 34 bytes from 38. Two bytes of 'x'
        // behind each show whether more than its size was cleared.
        records.assign(36 + 2 + 34 + 2, 'x');
        return driver.SQLBuildAndExecSQLQueryVer110(nullptr, nullptr, &table.handle, &table.description, nullptr,
                                                    &table.indexes, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    skip, reinterpret_cast<QueryRecordA*>(&records[0]),
                                                    reinterpret_cast<QueryRecordB*>(&records[38]), nullptr);
    };
    const std::string zeroed = std::string(36, '\0') + "xx" + std::string(34, '\0') + "xx";

    // The right index moves to the alternate place, and 28 becomes the chosen one. With the flag
    // unset the 28 is used and the set-up fails, but it has cleared both records by then.
    table.indexes->alternateIndex = std::exchange(table.indexes->chosenIndex, 28);
    CHECK((setUp(0) == Status(2) && records == zeroed));
    // The alternate index is taken for a flag of 5, so the value need not be 1.
    table.indexes->useAlternateIndex = 5;
    CHECK((setUp(0) == Status::Ok && records == zeroed));

    table.Mark({"Subject"}, {}, "Size");
    // With the skip flag the call answers Ok without touching the records, and the new index is
    // not taken up: the look-up below still goes by subject, not by size.
    CHECK((setUp(1) == Status::Ok && records == std::string(74, 'x')));
    CHECK(table.LookUp("call", true));

    // A field count that is off by one must be refused. It is put back afterwards because the
    // table still holds this description.
    ++table.description->fieldCount;
    CHECK(setUp(0) == Status(2));
    --table.description->fieldCount;
}
