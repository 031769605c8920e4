// Logging on and off with a record that names its folder.
#include "support/WithDriver.h"

#include <cstring>

TEST_SUITE_BEGIN("logon");

TEST_CASE_FIXTURE(WithDriver, "a logon with a folder path asks nothing and looks nothing up")
{
    // No such folder exists, and the logon succeeds all the same, because the path is not resolved
    // here.
    info = host::MakeLogonInfo("Mail", "No@Such@Folder");
    host::Session session(driver, info);
    // Compares every byte, so the record handed back must match even behind the end of its texts.
    CHECK(std::memcmp(&session.info, &info, sizeof info) == 0);

    session.LogOff();
    CHECK(TakeCalls() == Texts{R"(Application.GetNamespace("MAPI"))", R"(NameSpace.Logon("", "", true, true))",
                               "NameSpace.GetDefaultFolder(6)", "NameSpace.Logoff()"});
    CHECK(driver.SQLLogOffSQLServer(nullptr, nullptr) == Status::Ok);
}

TEST_CASE_FIXTURE(WithDriver, "the wait cursor shows while Outlook is logged on to and a table is opened")
{
    MakeFolder(Kind::Task).Add({});
    int callsWhileWaiting = 0;
    // Runs at each call to Outlook. A single call made without the wait cursor leaves this count
    // behind the number of invocations.
    outlook.onInvoke = [&](const std::string&) { callsWhileWaiting += GetCursor() == LoadCursorA(nullptr, IDC_WAIT); };
    const host::Table table(LogOn());
    // The hook refers to a local variable, and the fixture outlives this test.
    outlook.onInvoke = nullptr;
    CHECK(callsWhileWaiting == outlook.invocations);
}

TEST_CASE_FIXTURE(WithDriver, "a logon that fails leaves no session")
{
    // Not null to begin with, so the check at the end proves that a failed logon clears it.
    auto* session = reinterpret_cast<quarnisk::CSession*>(1);
    char message[255] = "untouched";
    const auto logOn = [&] { return driver.SQLLogOnSQLServerVer16(&info, &session, nullptr, nullptr, message); };

    SUBCASE("without Outlook")
    {
        outlook.refusesToStart = true;
        CHECK(logOn() == Status(1));
        CHECK(std::string(message) == "Microsoft Outlook is not properly installed.");
    }
    SUBCASE("when Outlook fails a call, and even if it then fails the logoff too")
    {
        for (const std::string member : {"Application.GetNamespace", "NameSpace.Logon", "NameSpace.GetDefaultFolder"})
        {
            outlook.failingMembers = {{member, Failure::Exception}, {"NameSpace.Logoff", Failure::Error}};
            CHECK(logOn() == Status(6));
            // Once there is a namespace, a logoff must be the last call, even if it was the logon
            // itself that failed. If GetNamespace fails there is nothing to log off from.
            CHECK((TakeCalls().back() == "NameSpace.Logoff()") == member.starts_with("NameSpace"));
        }
        // Only the missing installation has a message; status 6 leaves the host's buffer alone.
        CHECK(std::string(message) == "untouched");
    }
    CHECK(!session);
}

TEST_CASE_FIXTURE(WithDriver, "the logoff closes what is open, and frees all even when Outlook fails it")
{
    MakeFolder(Kind::Mail).Add({{"Body", "text"}});
    host::Session session(driver, info);
    host::Table first(session), second(session);
    CHECK(ReadRows(first, {"Message"}) == Texts{"text"});

    int aliveAtLogoff = 0;
    // Overwritten at each call, so what remains is the number at the last one, the logoff. The
    // objects of both tables must be released by then.
    outlook.onInvoke = [&](const std::string&) { aliveAtLogoff = outlook.liveObjects; };
    outlook.failingMembers["NameSpace.Logoff"] = Failure::Exception;
    // The failure is reported, but the objects and the spool file are gone nevertheless.
    CHECK(StatusOf([&] { session.LogOff(); }) == Status(2));
    CHECK(aliveAtLogoff == 2); // the application and the namespace
    CHECK(outlook.liveObjects == 0);
    CHECK(spoolDirectory.Files().empty());
}
