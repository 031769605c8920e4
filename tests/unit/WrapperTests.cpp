// The wrappers of Outlook's objects, shape by shape.
#include "outlook/Application.h"
#include "outlook/AppointmentItem.h"
#include "outlook/ContactItem.h"
#include "outlook/Folders.h"
#include "outlook/Items.h"
#include "outlook/MAPIFolder.h"
#include "outlook/MailItem.h"
#include "outlook/NameSpace.h"
#include "outlook/UserProperties.h"
#include "outlook/UserProperty.h"
#include "support/WithOutlook.h"
#include "unit/Unit.h"

using standin::Failure;
using standin::Kind;
using standin::List;
using standin::Strings;

namespace
{

struct Wrappers : WithOutlook
{
    Wrappers()
    {
        REQUIRE(application.CreateDispatch(L"Outlook.Application"));
        ns = NameSpace{application.GetNamespace("MAPI")};
    }

    // A new item, in a store of its own.
    Dispatch NewItem(Kind kind, standin::Properties properties, std::vector<standin::UserProperty> own = {})
    {
        outlook.root.AddFolder("Store", kind).Add(std::move(properties), std::move(own));
        const Folders stores{ns.GetFolders()};
        const Items items{MAPIFolder{stores.Item(Variant{stores.GetCount()})}.GetItems()};
        Dispatch item = items.Item(Variant{1L});
        TakeCalls();
        return item;
    }

    Application application;
    NameSpace ns;
};

HRESULT ErrorOf(auto call)
{
    try
    {
        call();
        return S_OK;
    }
    catch (const COleException& error)
    {
        return error.m_sc;
    }
}

} // namespace

TEST_SUITE_BEGIN("units");

TEST_CASE_FIXTURE(Wrappers, "getters answer in their declared type, coerced where Outlook gives another")
{
    const MailItem item{NewItem(Kind::Mail,
                                {{"Subject", std::string("caf\xC3\xA9\0!", 7)},
                                 {"UnRead", true},
                                 {"SentOn", standin::Date{36526.5}},
                                 {"OutlookInternalVersion", 4711},
                                 {"Size", "42"},
                                 {"Saved", 2},
                                 {"Importance", "high"}},
                                {{"Done", 6, true}})};

    CHECK(std::string(item.GetSubject().GetString(), item.GetSubject().GetLength()) == std::string("caf\xE9\0!", 6));
    CHECK(item.GetMileage() == "");
    CHECK((item.GetUnRead() && item.GetSaved() && !item.GetNoAging()));
    CHECK(item.GetSentOn() == 36526.5);
    CHECK(item.GetOutlookInternalVersion() == "4711");
    CHECK(item.GetSize() == 42);
    CHECK(ErrorOf([&] { item.GetImportance(); }) == DISP_E_TYPEMISMATCH);

    const Variant value = UserProperty{UserProperties{item.GetUserProperties()}.Item(Variant{1L})}.GetValue();
    CHECK((value.vt == VT_BOOL && value.boolVal == -1));
}

TEST_CASE_FIXTURE(Wrappers, "arguments arrive in their order and with their types")
{
    const AppointmentItem appointment{NewItem(Kind::Appointment, {})};
    const MailItem mail{NewItem(Kind::Mail, {})};

    mail.SetSubject("caf\xE9");
    mail.SetBody(nullptr);
    mail.SetUnRead(true);
    mail.SetImportance(2);
    mail.SetExpiryTime(36526.5);
    mail.SetSaveSentMessageFolder(appointment);
    mail.SaveAs("a.txt", Variant{3L});
    mail.Send();
    appointment.Respond(3, Variant{false}, Variant{"x"});

    CHECK(std::exchange(outlook.writes, {}) ==
          Texts{"MailItem.Subject = \"caf\xC3\xA9\"", "MailItem.Body = <null text>", "MailItem.UnRead = true",
                "MailItem.Importance = 2", "MailItem.ExpiryTime = #36526.500000#",
                "MailItem.SaveSentMessageFolder = <object>", "MailItem.SaveAs(\"a.txt\", 3)", "MailItem.Send()",
                "AppointmentItem.Respond(3, false, \"x\")"});
}

TEST_CASE_FIXTURE(Wrappers, "a failed call raises the exception of its kind")
{
    const MailItem item{NewItem(Kind::Mail, {{"Size", Failure::Error}})};
    CHECK(ErrorOf([&] { item.GetSize(); }) == E_FAIL);
    CHECK(ErrorOf([&] { ContactItem{item}.GetBirthday(); }) == DISP_E_MEMBERNOTFOUND);
    CHECK_THROWS_AS(Folders{ns.GetFolders()}.Item(Variant{0L}), COleDispatchException);

    for (const Failure failure : {Failure::Exception, Failure::DeferredException})
    {
        outlook.failingMembers["MailItem.Subject"] = failure;
        try
        {
            item.GetSubject();
            FAIL("nothing was thrown");
        }
        catch (const COleDispatchException& error)
        {
            CHECK(error.m_strSource + "|" + error.m_strDescription + "|" + error.m_strHelpFile ==
                  "Stand-in|The operation failed.|standin.hlp");
            CHECK((error.m_wCode == 4096 && error.m_dwHelpContext == 7 && error.m_scError == E_ABORT));
        }
    }
}

TEST_CASE_FIXTURE(Wrappers, "three members catch failures, silently")
{
    const Dispatch item = NewItem(Kind::Mail, {});
    const Variant none;
    CHECK((ns.TryLogon(none, none, none, none) && ns.TryGetDefaultFolder(6) && MailItem{item}.GetUserProperties()));

    for (const Failure failure : {Failure::Error, Failure::Exception})
    {
        outlook.failingMembers = {{"NameSpace.Logon", failure},
                                  {"NameSpace.GetDefaultFolder", failure},
                                  {"MailItem.UserProperties", failure}};
        CHECK((!ns.TryLogon(none, none, none, none) && !ns.TryGetDefaultFolder(6) &&
               !MailItem{item}.GetUserProperties()));
        CHECK_THROWS_AS(ns.Logon(none, none, none, none), CException);
        CHECK_THROWS_AS(ContactItem{item}.GetUserProperties(), CException);
    }
}

TEST_CASE("an empty wrapper answers zero values")
{
    const MailItem item;
    const Variant none;
    item.SetSubject("ignored");
    CHECK((item.GetSize() == 0 && !item.GetUnRead() && item.GetSentOn() == 0.0 && item.GetSubject().IsEmpty()));
    CHECK((item.GetCategories().empty() && !item.GetParent() && UserProperty().GetValue().vt == VT_EMPTY));
    CHECK((NameSpace().TryLogon(none, none, none, none) && !NameSpace().TryGetDefaultFolder(6)));
}

TEST_CASE_FIXTURE(Wrappers, "each copy of a wrapper holds a reference of its own")
{
    const int before = outlook.liveObjects;
    MailItem first{NewItem(Kind::Mail, {{"Subject", "first"}})};
    MailItem second{NewItem(Kind::Mail, {})};
    MailItem copy = first;

    second = first;
    CHECK(outlook.liveObjects == before + 1);
    first.ReleaseDispatch();
    copy.ReleaseDispatch();
    second = *&second;
    CHECK(second.GetSubject() == "first");
    second = first;
    CHECK(outlook.liveObjects == before);
}

TEST_CASE_FIXTURE(Wrappers, "array getters")
{
    const auto categories = [&](standin::Value value) {
        return MailItem{NewItem(Kind::Mail, {{"Categories", value}})}.GetCategories();
    };

    CHECK(categories(Strings("b", "", "a")) == CStringArray{"b", "", "a"});
    CHECK(categories(List{{"a", "b"}, 1}) == CStringArray{"a", "b"});
    CHECK(categories(Strings("a", standin::Nothing(), "c")) == CStringArray{"a", "", "c"});
    CHECK(categories(List{{"a", "b"}, 0, VT_VARIANT}) == CStringArray{"a", "b"});
    CHECK(categories(List()).empty());
    CHECK(categories("no array").empty());

    CHECK(categories(List{{"a", 7, "c"}, 0, VT_VARIANT}) == CStringArray{"a", "c"});
    CHECK(windows.TakeMessages() == Texts{"QUARNISK.DLL: Failed to read safe array"});
}
