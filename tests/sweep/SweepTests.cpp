// Whole sessions in which the first Outlook call fails, then the second, and so on to the last; and the same for the
// driver's requests for memory and disk space.
#include "host/HeapUsage.h"
#include "support/FolderTree.h"
#include "support/WithDriver.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{

// The two kinds of failure that a sweep injects. The test's Outlook strikes the first through
// failingInvocation, and the driver's RefuseRequest export strikes the second; RunOnce arms one of
// them and sets the other to 0.
enum class Fault
{
    OutlookCall,
    Allocation,
};

// What a session has got out of the driver before it ended.
struct Outcome
{
    // Filled by the session through a reference, so what was noted before an export failed is
    // still here afterwards.
    Texts facts;
    std::string failedExport;
    Status status = Status::Ok;
};

// The statuses with which an export may fail under a given fault. Logging on may answer only 6
// when an Outlook call fails, but 2 or 6 when a request is refused. An export that is not named
// here may answer only 2.
std::set<int> DocumentedStatuses(Fault fault, const std::string& exportName)
{
    if (exportName == "SQLLogOnSQLServerVer16")
        return fault == Fault::OutlookCall ? std::set{6} : std::set{2, 6};
    if (exportName == "SQLOpenDataFileIfRecognizedVer19")
        return fault == Fault::OutlookCall ? std::set{7} : std::set{2, 7};
    return {2};
}

class Sweep : public WithDriver
{
public:
    Sweep() : WithDriver("quarnisk_scarce.dll") { outlook.keepsLog = false; }

protected:
    // Runs the session once for every point at which the fault can strike. check(outcome, failed member) judges a run.
    void Run(Fault fault, const std::function<void(Texts&)>& session,
             const std::function<void(const Outcome&, const std::string&)>& check)
    {
        // Point 0 disturbs nothing, so this run checks the plain session and also counts the
        // points that the loop then fails one at a time.
        const int points = RunOnce(fault, 0, session, check);
        for (int point = 1; point <= points; ++point)
        {
            CAPTURE(point);
            // Windows sets a few things up on their first use, so only growth that comes again is a leak.
            const auto leaks = [&] {
                const std::size_t before = host::HeapBytesInUse();
                RunOnce(fault, point, session, check);
                return host::HeapBytesInUse() > before;
            };
            // Each call of leaks plays the session again, and && stops at the first run without
            // growth. A point therefore costs one to three sessions, and both session and check
            // must bear being repeated.
            REQUIRE(!(leaks() && leaks() && leaks()));
        }
        MESSAGE(points, " failure points among the ",
                std::string(fault == Fault::OutlookCall ? "Outlook calls" : "allocations"));
        // Keeps a sweep from passing merely because next to nothing was counted.
        CHECK(points > 20);
    }

private:
    // Answers the number of points that the session has passed.
    int RunOnce(Fault fault, int point, const auto& session, const auto& check)
    {
        const auto refuseRequest = driver.Find<int (*)(int)>("RefuseRequest");
        std::string failedMember;
        // Remembers which member was made to fail. The name stays empty in an allocation sweep,
        // and Judge relies on that to tell the two apart.
        outlook.onInvoke = [&](const std::string& member) {
            if (outlook.invocations == outlook.failingInvocation)
                failedMember = member;
        };
        outlook.invocations = 0;
        outlook.failingInvocation = fault == Fault::OutlookCall ? point : 0;
        // The kind of failure rotates with the point: point 1 gives kind 1, point 2 gives kind 2,
        // point 3 gives kind 0, and so on.
        outlook.invocationFailure = static_cast<Failure>(point % 3);
        refuseRequest(fault == Fault::Allocation ? point : 0);

        const Outcome outcome = Attempt(session);
        // Has to follow the session directly: it disarms the refusal before anything else runs,
        // and its answer is the number of requests that the session made.
        const int requests = refuseRequest(0);
        // The callback refers to locals of this call, so it must not outlive them.
        outlook.onInvoke = nullptr;

        CAPTURE(outcome.failedExport);
        // A session may succeed in spite of the fault, but it may fail only if a fault was armed
        // and only with a status documented for the export that failed. An undisturbed run must
        // therefore end with Ok.
        REQUIRE((outcome.status == Status::Ok ||
                 (point > 0 && DocumentedStatuses(fault, outcome.failedExport).contains(int(outcome.status)))));
        // Holds after failed sessions as well as complete ones: no Outlook object is still held,
        // the cursor is back and no spool file remains.
        REQUIRE((outlook.liveObjects == 0 && CursorIsRestored() && spoolDirectory.Files().empty()));
        check(outcome, failedMember);
        return fault == Fault::OutlookCall ? outlook.invocations : requests;
    }

    // Turns a failed export into an Outcome. The session's own objects are destroyed while the
    // exception unwinds, so RunOnce looks for leftovers only after their clean-up. An exception of
    // another type passes through and fails the test.
    static Outcome Attempt(const auto& session)
    {
        Outcome outcome;
        try
        {
            session(outcome.facts);
        }
        catch (const host::ExportError& error)
        {
            outcome.failedExport = error.exportName;
            outcome.status = error.status;
        }
        return outcome;
    }
};

// Sweeps the reading of one item table. Check fills a folder, records the facts of an undisturbed
// reading in m_expected, and then has Run repeat ReadTable under each fault while Judge compares
// the facts with that record.
class TableSweep : public Sweep
{
public:
    void Check(Kind kind, const standin::Properties& own, const Names& ownFields)
    {
        Fill(MakeFolder(kind), own);
        m_fields = {"Subject",
                    "Categories",
                    "Importance",
                    "Creation Date",
                    "Creation Time",
                    "Read",
                    kind == Kind::Mail ? "Message" : "Notes"};
        m_fields.insert(m_fields.end(), ownFields.begin(), ownFields.end());
        m_fields.insert(m_fields.end(), UserFields.begin(), UserFields.end());

        // Must come before the sweeps, since Judge measures even their undisturbed first run
        // against this record.
        ReadTable(m_expected);
        for (const Fault fault : {Fault::OutlookCall, Fault::Allocation})
            Run(
                fault, [this](Texts& facts) { ReadTable(facts); },
                [this](const Outcome& outcome, const std::string& member) { Judge(outcome, member); });
    }

private:
    // These names must match the user properties that Fill gives each item: Text, Due and Tags.
    // Due is read by its time alone, which is noon in both items.
    static inline const Names UserFields = {"Text (User Defined)", "Due (Time) (User Defined)", "Tags (User Defined)"};
    // Long enough to need memory of its own.
    static inline const std::string Long = "a text\tof some length";

    // Adds two items that differ in subject, body and categories, so that a row mistaken for the
    // other shows up. The second has no categories, which covers the empty list. Properties in own
    // are added to both.
    static void Fill(standin::Folder& folder, const standin::Properties& own)
    {
        for (const std::string subject : {"first", "second"})
        {
            standin::Properties properties = {{"Subject", subject + Long},
                                              {"Body", Long + subject},
                                              {"Importance", 1},
                                              {"CreationTime", At(2026, 3, 2, 8, 0)},
                                              {"Categories", subject == "first" ? Strings(Long, "B") : Strings()}};
            properties.insert(own.begin(), own.end());
            folder.Add(properties,
                       {{"Text", 1, Long}, {"Due", 5, At(2026, 3, 6, 12, 0)}, {"Tags", 11, Strings(Long, "b")}},
                       {{"RecurrenceType", 3}, {"DayOfWeekMask", 2}});
        }
    }

    std::string CopyOfMemo(const char* text) const
    {
        char* copy = nullptr;
        // Throws when the export fails, so the lines below run only with a result that is theirs
        // to free.
        host::Check("SQLFetchMemoField", driver.SQLFetchMemoField(text, &copy, nullptr));
        // The text is copied before the driver frees its memory in the next line.
        const std::string result = copy ? copy : "";
        driver.SQLFreeMemoField(&copy, nullptr);
        return result;
    }

    // Steps through all that a host does, and notes each thing that it is told.
    void ReadTable(Texts& facts)
    {
        // Undisturbed, the notes are seven: the database's name, the memo, the counts, two rows,
        // "end" and the row that was looked up. Judge compares them by position, so their order
        // must not depend on the fault.
        const host::Database again(driver);
        facts.push_back(again.Name());
        facts.push_back(CopyOfMemo("the host's own"));
        host::Session session(driver, info);
        {
            // The inner block destroys the table before the session logs off.
            host::Table table(session);
            facts.push_back(std::to_string(table.Fields().size()) + " fields, " +
                            std::to_string(table.indexes->indexCount) + " indexes");
            table.Select(m_fields, m_fields, "Subject");
            for (bool got = true; got;)
            {
                got = ReadGuarded(table);
                // A skipped row leaves a note in its place, so later notes keep their positions.
                // If the first of two rows is skipped, the notes are "skipped", the second row,
                // "end", against first row, second row, "end".
                facts.insert(facts.end(), table.skipped, "skipped");
                facts.push_back(got ? RowText(table, m_fields, m_fields) : "end");
            }
            // Looks for the second item by its full subject. A miss is noted as "skipped", the one
            // form that IsNeutralFormOf accepts for a missing row.
            facts.push_back(table.LookUp(("second" + Long).c_str(), true) ? RowText(table, m_fields, m_fields)
                                                                          : "skipped");
            driver.SQLTermDataFileForReading(table.handle, nullptr);
        }
        session.LogOff();
    }

    // Decides whether a run's facts are acceptable: equal to the expected ones as far as they go,
    // or, after the one neutral failure, a permitted variation of them.
    void Judge(const Outcome& outcome, const std::string& failedMember) const
    {
        CAPTURE(failedMember);
        // A failed call never goes unnoticed, but for the one that the mail table takes for "this item has none".
        const bool isNeutral = failedMember == "MailItem.UserProperties";
        // When an Outlook call has failed, the session must succeed if the failure is neutral and
        // must fail if it is not. An allocation sweep leaves failedMember empty and is exempt,
        // because the driver may get by without the memory.
        REQUIRE((failedMember.empty() || isNeutral == (outcome.status == Status::Ok)));
        // A session that succeeds must have noted everything; one that fails may stop early but
        // may not add anything.
        REQUIRE((outcome.status == Status::Ok ? outcome.facts.size() == m_expected.size()
                                              : outcome.facts.size() <= m_expected.size()));

        for (std::size_t i = 0; i < outcome.facts.size(); ++i)
        {
            if (!isNeutral || !IsNeutralFormOf(outcome.facts[i], m_expected[i]))
                REQUIRE(outcome.facts[i] == m_expected[i]);
        }
    }

    // The row was skipped, or one user-defined value of it reads as not found.
    static bool IsNeutralFormOf(const std::string& row, const std::string& expected)
    {
        // The tab in Long appears in a row as eight spaces.
        const std::string expanded = "a text        of some length";
        // Each value of a user-defined field, with what stands in the row when it is not found.
        // 786432 is 0x0C0000, the packed form of 12:00:00 that DateTests expects from PackTime.
        const std::map<std::string, std::string> notFound = {
            {expanded, "null"}, {expanded + ", b", "null"}, {"12:00:00", "null"}, {"786432", "0"}};
        // The first difference marks where the value was lost. Replacing the expected value there
        // must give the row exactly, so a second difference is refused. With 12:00:00 expected and
        // null read, they part at the 1, and the eight characters from there give way to null.
        const std::size_t at = std::ranges::mismatch(row, expected).in1 - row.begin();
        return row == "skipped" || std::ranges::any_of(notFound, [&](const auto& change) {
                   return row == std::string(expected).replace(at, change.first.size(), change.second);
               });
    }

    // Used both to select the columns and to print the rows, so every reading has the same layout.
    Names m_fields;
    Texts m_expected;
};

} // namespace

// The tables are in separate suites, so each sweep can be run by itself.
TEST_CASE_FIXTURE(TableSweep, "journal entries" * doctest::test_suite("sweep-journal"))
{
    Check(Kind::Journal, {{"Duration", 25}}, {"Duration"});
}

// Gender is read although no item sets it, so the sweep also passes through a property left at its
// default.
TEST_CASE_FIXTURE(TableSweep, "contacts" * doctest::test_suite("sweep-contact"))
{
    Check(Kind::Contact, {{"Children", Strings("P", "Q")}}, {"Children", "Gender"});
}

// IsRecurring is set because both extra fields are about recurrence; Fill supplies the pattern's
// type and its day mask.
TEST_CASE_FIXTURE(TableSweep, "appointments" * doctest::test_suite("sweep-appointment"))
{
    Check(Kind::Appointment, {{"IsRecurring", true}}, {"Day of week (Recurrence)", "Recurrence Range End Date"});
}

TEST_CASE_FIXTURE(TableSweep, "tasks" * doctest::test_suite("sweep-task"))
{
    Check(Kind::Task, {{"Companies", Strings("X")}, {"Contacts", Strings("P", "Q")}},
          {"Task Company", "Contacts", "Status"});
}

// The only table for which Judge knows a neutral failure, that of MailItem.UserProperties.
TEST_CASE_FIXTURE(TableSweep, "mail" * doctest::test_suite("sweep-mail"))
{
    Check(Kind::Mail, {{"Companies", Strings("Northgate Marine", "Y")}}, {"Mail Company"});
}

TEST_CASE_FIXTURE(Sweep, "the row after a failed one, such as for a full disk, has its own memo" *
                             doctest::test_suite("sweep-journal"))
{
    standin::Folder& folder = MakeFolder(Kind::Journal);
    folder.Add({{"Body", "the first row's text"}});
    folder.Add({{"Body", "the second row's text"}});

    const auto refuseRequest = driver.Find<int (*)(int)>("RefuseRequest");
    // Refuses the first request of the first Read, then the second, and so on. The loop ends once
    // Read succeeds, that is, when point has passed the number of requests it makes. Each round
    // starts with a new table.
    for (int point = 1, failed = true; failed; ++point)
    {
        host::Table table(LogOn());
        table.Select({"Notes"});
        // Armed only after Select, so the points count the requests of Read alone.
        refuseRequest(point);
        failed = StatusOf([&] { table.Read(); }) != Status::Ok;
        refuseRequest(0);

        std::string last;
        // Whatever became of the first row, the last one read must carry the second text, not a
        // remainder of the first.
        while (table.Read())
            last = RowText(table, {"Notes"});
        CHECK(last == "the second row's text");
    }
}

TEST_CASE_FIXTURE(Sweep, "the dialog" * doctest::test_suite("sweep-dialog"))
{
    mailbox.AddFolder("A calendar", Kind::Appointment);
    mailbox.AddFolder("Tasks for the harbour bid", Kind::Task);

    // The user takes the last folder that is offered.
    std::string chosen;
    // Plays the user. A fault may have kept the task folder out of the tree; then the mailbox
    // itself is taken, and chosen records what the driver should report in either case.
    const auto user = [&](HWND dialog) {
        const FolderTree tree(dialog);
        // With nothing to select, the dialog is left without pressing OK.
        if (tree.Outline().empty())
            return;
        tree.Expand("Mailbox");
        const bool offered = tree.Outline().find("Tasks") != std::string::npos;
        tree.Select(offered ? "Tasks for the harbour bid" : "Mailbox");
        chosen = offered ? "Task, Mailbox@Tasks for the harbour bid" : "Mail, Mailbox";
        tree.Press(IDOK);
    };
    const auto logOn = [&](Texts& facts) {
        // The user is registered anew for each run.
        windows.OnDialog(user);
        host::Session session(driver, host::MakeLogonInfo());
        facts.push_back(std::string(session.info.itemType) + ", " + session.info.folderPath);
        session.LogOff();
    };
    const auto judge = [&](const Outcome& outcome, const std::string& failedMember) {
        REQUIRE((outcome.facts.empty() || outcome.facts[0] == chosen));
        // Only a folder that cannot be read may be missing from a dialog that succeeds.
        const bool isUnreadable = failedMember == "MAPIFolder.DefaultItemType" || failedMember == "MAPIFolder.Folders";
        // An allocation sweep has no failedMember, so a logon that succeeds there must have
        // offered the task folder.
        REQUIRE((outcome.facts.empty() || chosen.starts_with("Task") || isUnreadable));
        REQUIRE((windows.TakeMessages().empty() || failedMember == "MAPIFolder.DefaultItemType"));
    };

    for (const Fault fault : {Fault::OutlookCall, Fault::Allocation})
        Run(fault, logOn, judge);
}
