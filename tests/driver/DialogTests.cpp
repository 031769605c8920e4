// Logging on through the Choose Folder dialog.
#include "support/FolderTree.h"
#include "support/WithDriver.h"

#include <algorithm>
#include <cstring>

namespace
{

struct Dialog : WithDriver
{
    Dialog()
    {
        mailbox.AddFolder("Tasks", Kind::Task);
        projects = &mailbox.AddFolder("Projects");
        projects->AddFolder("Apollo").AddFolder("Launches", Kind::Appointment);
        projects->AddFolder("Crew", Kind::Contact);
        mailbox.AddFolder("Notes", Kind::Note);
        mailbox.AddFolder("Journal", Kind::Journal);
        outlook.AddStore("Archive");
    }

    // Answers "item type, folder path" from the record, or the status of a logon that has failed.
    std::string LogOnWith(std::function<void(FolderTree)> user)
    {
        std::memset(&info, 'x', sizeof info);
        info.folderPath[0] = '\0';
        const quarnisk::LogonInfo before = info;

        windows.OnDialog([user](HWND dialog) { user(FolderTree(dialog)); });
        quarnisk::CSession* session = nullptr;
        char message[255];
        const Status status = driver.SQLLogOnSQLServerVer16(&info, &session, nullptr, nullptr, message);
        CHECK((session != nullptr) == (status == Status::Ok));
        driver.SQLLogOffSQLServer(session, nullptr);
        CHECK(outlook.liveObjects == 0);

        if (status == Status::Ok)
            return std::string(info.itemType) + ", " + info.folderPath;
        CHECK(std::memcmp(&info, &before, sizeof info) == 0);
        return "status " + std::to_string(static_cast<int>(status));
    }

    std::string Choose(const std::string& name)
    {
        return LogOnWith([&](FolderTree tree) {
            tree.Expand("Mailbox");
            tree.Expand("Projects");
            tree.Select(name);
            tree.Press(IDOK);
        });
    }

    standin::Folder* projects;
};

} // namespace

TEST_SUITE_BEGIN("dialog");

TEST_CASE_FIXTURE(Dialog, "the chosen folder's item type and path are written into the record")
{
    CHECK(Choose("Launches") == "Appointment, Mailbox@Projects@Apollo@Launches");
    CHECK((info.hostText[0] == '\0' && info.hostWords[0] == 0 && info.hostWords[1] == 0));
    CHECK((info.reserved0[254] == 'x' && info.hostText[1] == 'x' && info.reserved1020 == 0x7878));

    CHECK(Choose("Crew") == "Contact, Mailbox@Projects@Crew");
    CHECK(Choose("Tasks") == "Task, Mailbox@Tasks");
    CHECK(Choose("Journal") == "Journal Entry, Mailbox@Journal");
    CHECK(LogOnWith([](FolderTree tree) { tree.Press(IDOK); }) == "Mail, Archive");
    CHECK(LogOnWith([](FolderTree tree) { tree.DoubleClick("Tasks"); }) == "Task, Mailbox@Tasks");

    const std::string longName(250, 'n');
    projects->AddFolder(longName).Set("DefaultItemType", 7);
    CHECK(Choose(longName) == ", " + ("Mailbox@Projects@" + longName).substr(0, 254));
}

TEST_CASE_FIXTURE(Dialog, "a level is read when it is first expanded, and expanding never changes the choice")
{
    const std::string result = LogOnWith([&](FolderTree tree) {
        CHECK(tree.Outline() == "Archive:6 Mailbox:6(Tasks:3)");
        CHECK(std::ranges::count(TakeCalls(), "MAPIFolder.Name") == 3);

        tree.Expand("Mailbox");
        CHECK(tree.Outline() == "Archive:6 Mailbox:6(Journal:4 Notes:5 Projects:0(Apollo:0(Launches:1)) Tasks:3)");
        const Texts calls = TakeCalls();
        CHECK(Texts(calls.begin(), calls.begin() + 12) ==
              Texts{R"(NameSpace.GetFolderFromID("/Mailbox#0", "store of Mailbox"))", "MAPIFolder.Folders",
                    "Folders.Count", "Folders.Count", "Folders.Item(2)", "MAPIFolder.DefaultItemType",
                    "MAPIFolder.StoreID", "MAPIFolder.EntryID", "MAPIFolder.Name", "MAPIFolder.Folders",
                    "Folders.Count", "Folders.Item(1)"});

        tree.Collapse("Mailbox");
        tree.Expand("Mailbox");
        CHECK(TakeCalls() == Texts{R"(NameSpace.GetFolderFromID("/Mailbox#0", "store of Mailbox"))",
                                   "MAPIFolder.Folders", "Folders.Count"});

        tree.Select("Tasks");
        tree.Expand("Projects");
        tree.Press(IDOK);
    });
    CHECK(result == "Task, Mailbox@Tasks");
}

TEST_CASE_FIXTURE(Dialog, "a folder of notes is refused")
{
    CHECK(Choose("Notes") == "Mail, Archive");
    CHECK(windows.TakeMessages() == Texts{"Tessary Report: Tessary Report cannot report on Notes item"});

    // With nothing to fall back on, OK is as Cancel.
    outlook.root.AddFolder("A store of notes", Kind::Note);
    CHECK(Choose("Notes") == "status 6");
    CHECK(windows.TakeMessages().size() == 3);
}

TEST_CASE_FIXTURE(Dialog, "a folder whose item type cannot be read on selection is reported, and stays the choice")
{
    const std::string result = LogOnWith([&](FolderTree tree) {
        outlook.failingMembers["MAPIFolder.DefaultItemType"] = Failure::Exception;
        tree.Select("Tasks");
        outlook.failingMembers.clear();
        CHECK(tree.Selection() == "Tasks");
        tree.Press(IDOK);
    });
    CHECK(result == "Task, Mailbox@Tasks");
    CHECK(windows.TakeMessages() == Texts{"Tessary Report: Tessary Report cannot get the item type"});
}

TEST_CASE_FIXTURE(Dialog, "folders that cannot be read are left out")
{
    projects->Set("Folders", Failure::Error);
    mailbox.AddFolder("Offline").Set("DefaultItemType", Failure::Exception).AddFolder("Below");
    LogOnWith([](FolderTree tree) {
        tree.Expand("Mailbox");
        CHECK(tree.Outline() == "Archive:6 Mailbox:6(Journal:4 Notes:5 Projects:0 Tasks:3)");
    });
}

TEST_CASE_FIXTURE(Dialog, "a logon without a choice fails, and leaves the record as it was")
{
    CHECK(Choose("Tasks") == "Task, Mailbox@Tasks"); // and must not be remembered
    CHECK(LogOnWith([](FolderTree tree) { tree.Press(IDCANCEL); }) == "status 6");

    SUBCASE("a call fails in a handler, and no OK after it counts")
    {
        projects->Set("Name", Failure::Exception);
        CHECK(LogOnWith([](FolderTree tree) {
                  tree.Expand("Mailbox");
                  tree.Press(IDOK);
              }) == "status 6");
    }
    SUBCASE("a call fails after the dialog")
    {
        CHECK(LogOnWith([&](FolderTree tree) {
                  outlook.failingMembers["MAPIFolder.DefaultItemType"] = Failure::Error;
                  tree.Press(IDOK);
              }) == "status 6");
    }
    SUBCASE("the profile has no folders")
    {
        outlook.root = standin::Folder("", Kind::Mail, nullptr);
        CHECK(LogOnWith([](FolderTree tree) { tree.Press(IDOK); }) == "status 6");
    }
}
