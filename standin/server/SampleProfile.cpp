// A library that serves a small sample profile as "Outlook.Application", inside the project's own Wine prefix.
#include "server/Outlook.h"

namespace standin
{
namespace
{

void AddMail(Folder& inbox)
{
    inbox.Add({{"SenderName", "Priya Raman"},
               {"Subject", "Harbour bid: final figures"},
               {"ReceivedTime", At(2026, 3, 2, 8, 41, 12)},
               {"Importance", 2},
               {"Categories", Strings("Harbour", "Finance")},
               {"Body", "The total stands.\r\nPlease sign by Friday."}});
    inbox.Add({{"Subject", "Undeliverable: Lunch?"}, {"UserProperties", Failure::Exception}});
    inbox.Add({{"SenderName", "Tom Okafor"},
               {"Subject", "Lunch?"},
               {"ReceivedTime", At(2026, 3, 2, 11, 5, 0)},
               {"Importance", 1},
               {"UnRead", true},
               {"Body", "Half past twelve?"}});
}

void AddAppointments(Folder& calendar)
{
    calendar.Add({{"Subject", "Team meeting"},
                  {"Start", At(2026, 3, 2, 9, 30)},
                  {"Duration", 30},
                  {"BusyStatus", 2},
                  {"IsRecurring", true}},
                 {}, {{"RecurrenceType", 1}, {"Interval", 1}, {"DayOfWeekMask", 2}, {"NoEndDate", true}});
    calendar.Add({{"Subject", "Site visit"}, {"Start", At(2026, 3, 5, 13, 0)}, {"Duration", 240}, {"BusyStatus", 3}});
}

void AddContacts(Folder& contacts)
{
    contacts.Add({{"FullName", "Priya Raman"}, {"CompanyName", "Northgate Marine"}, {"Birthday", At(1984, 7, 19)}},
                 {{"Discount", 12, 0.125}});
    contacts.Add({{"FullName", "Tom Okafor"}, {"CompanyName", "Okafor & Daughters"}, {"Birthday", At(4501, 1, 1)}});
}

void AddTasks(Folder& tasks)
{
    tasks.Add(
        {{"Subject", "Sign the harbour bid"}, {"DueDate", At(2026, 3, 6)}, {"Status", 1}, {"PercentComplete", 75}},
        {{"Budget", 14, Currency{12'500'5000}}});
    tasks.Add({{"Subject", "Renew the insurance"}, {"DueDate", At(2026, 4, 30)}, {"Status", 0}});
}

void AddJournalEntries(Folder& journal)
{
    journal.Add({{"Type", "Phone call"},
                 {"Subject", "Terms of the bid"},
                 {"ContactNames", "Priya Raman"},
                 {"Start", At(2026, 2, 27, 16, 10)},
                 {"Duration", 25}},
                {{"Billable", 6, true}});
}

void Fill(Outlook& outlook)
{
    Folder& mailbox = outlook.AddStore("Mailbox");
    Folder& inbox = mailbox.AddFolder("Inbox");
    AddMail(inbox);
    inbox.AddFolder("Harbour");
    AddAppointments(mailbox.AddFolder("Calendar", Kind::Appointment));
    AddContacts(mailbox.AddFolder("Contacts", Kind::Contact));
    AddTasks(mailbox.AddFolder("Tasks", Kind::Task));
    AddJournalEntries(mailbox.AddFolder("Journal", Kind::Journal));
    mailbox.AddFolder("Notes", Kind::Note);
    outlook.AddStore("Archive").AddFolder("2025");
}

} // namespace
} // namespace standin

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID, REFIID id, void** factory)
{
    static standin::Outlook outlook;
    if (outlook.root.Subfolders().empty())
        standin::Fill(outlook);
    return outlook.QueryInterface(id, factory);
}
