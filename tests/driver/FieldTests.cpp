// All 304 built-in fields, in both forms.
#include "driver/ExpectedFields.h"
#include "support/WithDriver.h"

#include <algorithm>
#include <cstdio>

using namespace expected;

namespace
{

// A property's value, and what a field has to make of it.
struct Sample
{
    standin::Value value;
    std::string display, key;
};

// Within an item no two properties have the same `serial`. A yes/no or coded property has too few values for that to
// tell it from another, so over the items each runs through a sequence of its own.
Sample SampleOf(const Field& field, int serial, int item)
{
    // Serial and property name are both in the text, so a value taken from another property cannot
    // pass for this one.
    const std::string text = std::to_string(serial) + " is the " + field.property;
    // The day never exceeds 28 and so exists in every month. Serial 61 gives 6 March, 11:01:07.
    // The month stays valid for serials below 336.
    const int day = 1 + serial % 28, month = 1 + serial / 28, minute = serial % 60, hour = 10 + serial / 60;
    const standin::Date date = At(2001, month, day, hour, minute, 7);
    // Bit number `item` of the serial. Serial 5, binary 101, gives 1, 0, 1 and then zeros. Nine
    // items tell apart all serials below 512.
    const bool flag = serial >> item & 1;
    // Over nine items each code from 0 to 8 comes up once; serial 7 runs 7, 8, 0, 1 and so on.
    const int code = (serial + item) % 9;

    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:07", hour, minute);
    switch (field.shape)
    {
    case Text:
        return {text, text, text};
    case Memo:
        // The key has a length of 10 in ShapeOf, which leaves nine characters before the
        // terminator: "12 is the Body" has the key "12 is the".
        return {text, text, text.substr(0, 9)};
    case YesNo:
    case Opposite:
        // For Opposite the property holds the inverse of what the field shows: a flag of 1 is
        // stored as false, and both display and key must still be 1.
        return {flag != (field.shape == Opposite), std::to_string(flag), std::to_string(flag)};
    case Date:
        // The display is a day number without the time of day: 1 January 2000 is day 36526 as an
        // OLE date and shows as 2451544. The key packs year, month and day into 16, 8 and 8 bits,
        // which makes that same day 131072257.
        return {date, std::to_string(2415018 + static_cast<int>(date.days)),
                std::to_string(2001 << 16 | month << 8 | day)};
    case Time:
        // The key packs hour, minute and second in the same manner: 10:30:07 is 10 << 16 | 30 << 8
        // | 7.
        return {date, time, std::to_string(hour << 16 | minute << 8 | 7)};
    case Coded:
        // A code past the end of the field's list is displayed as "Unknown", but its key keeps the
        // number. As the codes run up to 8, a list shorter than nine entries gets this case tested
        // as well.
        return {code, code < std::ssize(field.codes) ? field.codes[code] : "Unknown", std::to_string(code)};
    case List:
        // One element only, because a second one would give the item a second row, and CheckTable
        // counts on one row for each item.
        return {Strings(text), text, text};
    case Joined:
        // Two elements, which must arrive joined in a single row and not as two rows.
        return {Strings(text, "and more"), text + ", and more", text + ", and more"};
    default:
        // A negative number too large for 16 bits, so that a lost sign or a cut to a narrower type
        // shows. Serial 3 gives -300000.
        return {-100'000 * serial, std::to_string(-100'000 * serial), std::to_string(-100'000 * serial)};
    }
}

// Display type, key type, display length and key length.
std::vector<int> ShapeOf(const Field& field)
{
    const std::vector<int> text{11, 11, 256, 256}, yesNo{8, 1, 2, 1};
    // Indexed by the shape itself, so the entries must stand in the order of its enumeration, and
    // a new shape needs its entry at the same position. The display length of one of them is the
    // field's own width.
    const std::vector<int> shapes[] = {
        text,         {13, 11, 10, 10},        yesNo, yesNo, {9, 5, 4, 4}, {11, 5, 14, 4}, {4, 4, 4, 4},
        {5, 5, 4, 4}, {11, 4, field.width, 4}, text,  text};
    return shapes[field.shape];
}

Fields operator+(Fields first, const Fields& second)
{
    // `first` is a copy, so adding to it leaves the shared list unchanged. Its fields stay in
    // front and keep the serials that SerialOf derives from their positions.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The date and the time of one property share its serial. The coded properties are numbered among themselves, so that
// no two of them run through the codes in step.
int SerialOf(const Fields& fields, const Field& field)
{
    // The first field with this property decides, whichever of its fields was asked for. If the
    // list starts with the date and time of one property, both have serial 1 and the next field
    // has 3.
    const auto first = std::ranges::find(fields, field.property, &Field::property);
    // Coded properties get 1, 2, 3 and so on by the number of coded fields before them. Serials 1
    // and 10 would run in step, since codes repeat after nine. Starting at 1 also keeps the
    // numeric samples from being 0.
    return 1 + (field.shape == Coded ? std::ranges::count(fields.begin(), first, Coded, &Field::shape)
                                     : first - fields.begin());
}

standin::Properties PropertiesOf(const Fields& fields, int item)
{
    standin::Properties properties;
    for (const Field& field : fields)
        properties[field.property] = SampleOf(field, SerialOf(fields, field), item).value;
    return properties;
}

void CheckDescriptions(const host::Table& table, const Fields& fields)
{
    for (const Field& field : fields)
    {
        CAPTURE(field.caption);
        const quarnisk::HostFieldDesc& actual = table.Field(field.caption);
        CHECK(int{actual.captionId} == field.captionId);
        CHECK(std::vector<int>{int(actual.displayType), int(actual.keyType), actual.displayLength, actual.keyLength} ==
              ShapeOf(field));
    }
    // The order ignores case, as lstrcmpiA does. Equal neighbours would pass.
    CHECK(std::ranges::is_sorted(table.Fields(),
                                 [](const auto& a, const auto& b) { return lstrcmpiA(a.name, b.name) < 0; }));
}

Names NamesOf(const host::Table& table)
{
    Names names;
    for (const quarnisk::HostFieldDesc& field : table.Fields())
        names.push_back(field.name);
    return names;
}

void CheckValue(const host::Table& table, const Fields& fields, const Field& field, int item)
{
    CAPTURE(field.caption);
    CAPTURE(item);
    const Sample sample = SampleOf(field, SerialOf(fields, field), item);
    // The expected text is derived again from the same field, serial and item that PropertiesOf
    // used to fill the folder, so both sides have to be given the same list of fields.
    CHECK(RowText(table, {field.caption}, {field.caption}) == sample.display + " / " + sample.key);
}

// Nine, so that each coded property passes through all the codes SampleOf can give it.
constexpr int ItemCount = 9;

// The size is stated apart from the list because a table may have more fields than the list names:
// an appointment's also has the recurrence fields, which have a test of their own. The five sizes
// passed in add up to 304.
void CheckTable(WithDriver& fixture, Kind kind, const Fields& fields, std::size_t fieldCount)
{
    standin::Folder& folder = fixture.MakeFolder(kind);
    for (int item = 0; item < ItemCount; ++item)
        folder.Add(PropertiesOf(fields, item));

    host::Table table(fixture.LogOn());
    CHECK(table.Fields().size() == fieldCount);
    CheckDescriptions(table, fields);

    // All fields are selected at once, for display and as keys, so that a value written over its
    // neighbour's place would show.
    table.Select(NamesOf(table), NamesOf(table));
    for (int item = 0; item < ItemCount; ++item)
    {
        REQUIRE(ReadGuarded(table));
        for (const Field& field : fields)
            CheckValue(table, fields, field, item);
    }
    // A tenth row would mean that some list had multiplied the rows.
    CHECK(!table.Read());
}

} // namespace

TEST_SUITE_BEGIN("fields");

TEST_CASE_FIXTURE(WithDriver, "every field of a journal entry")
{
    CheckTable(*this, Kind::Journal, common + journal, 29);
}

TEST_CASE_FIXTURE(WithDriver, "every field of a contact")
{
    CheckTable(*this, Kind::Contact, common + contact, 116);
}

TEST_CASE_FIXTURE(WithDriver, "every field of a task")
{
    CheckTable(*this, Kind::Task, common + task, 46);
}

TEST_CASE_FIXTURE(WithDriver, "every field of a mail item")
{
    CheckTable(*this, Kind::Mail, common + mail, 58);
}

TEST_CASE_FIXTURE(WithDriver, "every field of an appointment itself")
{
    CheckTable(*this, Kind::Appointment, common + appointment, 55);
}

TEST_CASE_FIXTURE(WithDriver, "every field of a recurrence pattern to which all apply")
{
    standin::Folder& folder = MakeFolder(Kind::Appointment);
    for (int item = 0; item < ItemCount; ++item)
    {
        // The samples go into the item's recurrence pattern, not into the item. Without
        // IsRecurring the fields would show null and keys of 0.
        standin::Item& added = folder.Add({{"IsRecurring", true}}, {}, PropertiesOf(recurrence, item));
        // Type 6 and a pattern with an end are the case in which all fields are displayed, so
        // these two values replace their samples.
        added.recurrence["RecurrenceType"] = 6;
        added.recurrence["NoEndDate"] = false;
    }

    host::Table table(LogOn());
    CheckDescriptions(table, recurrence);
    table.Select(NamesOf(table), NamesOf(table));
    for (int item = 0; item < ItemCount; ++item)
    {
        REQUIRE(ReadGuarded(table));
        for (const Field& field : recurrence)
        {
            // These two no longer hold what SampleOf would expect.
            if (field.property != "RecurrenceType" && field.property != "NoEndDate")
                CheckValue(table, recurrence, field, item);
        }
    }
}

TEST_CASE_FIXTURE(WithDriver, "a recurrence field is displayed only where it applies, but always has its key")
{
    standin::Folder& folder = MakeFolder(Kind::Appointment);
    const auto add = [&](int type, bool noEndDate) {
        folder.Add({{"IsRecurring", true}}, {},
                   {{"RecurrenceType", type},
                    {"NoEndDate", noEndDate},
                    {"DayOfWeekMask", 2},
                    {"Instance", 5},
                    {"MonthOfYear", 3},
                    {"Occurrences", 8},
                    {"PatternEndDate", At(2000, 1, 1)},
                    {"EndTime", At(2000, 1, 1, 0, 1, 2)}});
    };

    SUBCASE("by the type of the pattern")
    {
        for (const int type : {0, 1, 2, 3, 5, 6})
            add(type, false);
        // The pattern of this item would fail if asked for. That the row comes out as nulls and
        // zeros shows that IsRecurring is looked at first.
        folder.Add({{"IsRecurring", false}, {"GetRecurrencePattern", Failure::Error}});

        host::Table table(LogOn());
        const Names fields = {"Recurrence", "Day of week (Recurrence)", "Recurrence Instance",
                              "Month of year (Recurrence)"};
        // Each row has its displays, then its keys. For type 2 the weekday, instance and month do
        // not apply and are null, yet their keys are still 2, 5 and 3.
        CHECK(ReadRows(table, fields, fields) ==
              Texts{"Daily|null|null|null / 0|2|5|3", "Weekly|Monday|null|null / 1|2|5|3",
                    "Monthly|null|null|null / 2|2|5|3", "Every Nth month|Monday|Last|null / 3|2|5|3",
                    "Yearly|null|null|March / 5|2|5|3", "Every Nth year|Monday|Last|March / 6|2|5|3",
                    "null|null|null|null / 0|0|0|0"});
    }
    SUBCASE("by its end")
    {
        add(0, false);
        add(0, true);

        host::Table table(LogOn());
        const Names fields = {"No end date (Recurrences)", "Recurrence Range End Date", "Recurrence Range End Time",
                              "Recurrence Occurrences"};
        // The keys are packed as in SampleOf: 1 January 2000 is 2000 << 16 | 1 << 8 | 1 =
        // 131072257, and 00:01:02 is 1 << 8 | 2 = 258. Without an end the displays become null
        // while the keys stay.
        CHECK(ReadRows(table, fields, fields) ==
              Texts{"0|2451544|00:01:02|8 / 0|131072257|258|8", "1|null|null|null / 1|131072257|258|8"});
    }
    SUBCASE("with Outlook asked anew at every step")
    {
        add(6, false);
        host::Table table(LogOn());
        table.Select({"Day of week (Recurrence)"}, {"Day of week (Recurrence)"});
        // Drops the calls of the logon and the set-up, so that only those of the one row are
        // compared.
        TakeCalls();
        table.Read();
        // The display asks for the type before it reads the weekday. The key goes straight to the
        // weekday, but fetches the pattern again instead of keeping the first one.
        CHECK(TakeCalls() == Texts{"Items.Count", "Items.Item(1)", "AppointmentItem.IsRecurring",
                                   "AppointmentItem.GetRecurrencePattern()", "RecurrencePattern.RecurrenceType",
                                   "RecurrencePattern.RecurrenceType", "RecurrencePattern.RecurrenceType",
                                   "RecurrencePattern.DayOfWeekMask", "AppointmentItem.IsRecurring",
                                   "AppointmentItem.GetRecurrencePattern()", "RecurrencePattern.DayOfWeekMask"});
    }
}
