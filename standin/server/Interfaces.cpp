// Outlook's members and their identifiers. This list is deliberately the stand-in's own: a wrong identifier in one of
// the driver's wrappers has to show, so the two must not share one.
#include "server/Interfaces.h"

#include <algorithm>

namespace standin
{
namespace
{

Member ReadOnly(DISPID id, std::string_view name, VARTYPE type)
{
    return {id, name, Access::ReadOnly, type, {}};
}

Member Property(DISPID id, std::string_view name, VARTYPE type)
{
    return {id, name, Access::ReadWrite, type, {}};
}

Member Query(DISPID id, std::string_view name, VARTYPE result, std::vector<VARTYPE> parameters = {})
{
    return {id, name, Access::Query, result, std::move(parameters)};
}

Member Command(DISPID id, std::string_view name, VARTYPE result, std::vector<VARTYPE> parameters = {})
{
    return {id, name, Access::Command, result, std::move(parameters)};
}

// clang-format off
const std::vector<Member> collection = {
    ReadOnly(0x0050, "Count", VT_I4),
    Query(0x0051, "Item", VT_DISPATCH, {VT_VARIANT}),
};

const std::vector<Member> item = {
    ReadOnly(0xf817, "Actions", VT_DISPATCH),
    ReadOnly(0xf815, "Attachments", VT_DISPATCH),
    Property(0x8535, "BillingInformation", VT_BSTR),
    Property(0x9100, "Body", VT_BSTR),
    ReadOnly(0x9000, "Categories", VT_ARRAY),
    ReadOnly(0x8539, "Companies", VT_ARRAY),
    ReadOnly(0x3007, "CreationTime", VT_DATE),
    ReadOnly(0xf01e, "EntryID", VT_BSTR),
    ReadOnly(0xf095, "FormDescription", VT_DISPATCH),
    ReadOnly(0xf03e, "GetInspector", VT_DISPATCH),
    Property(0x0017, "Importance", VT_I4),
    ReadOnly(0x3008, "LastModificationTime", VT_DATE),
    Property(0x001a, "MessageClass", VT_BSTR),
    Property(0x8534, "Mileage", VT_BSTR),
    Property(0x850e, "NoAging", VT_BOOL),
    ReadOnly(0x8552, "OutlookInternalVersion", VT_BSTR),
    ReadOnly(0x8554, "OutlookVersion", VT_BSTR),
    ReadOnly(0xf001, "Parent", VT_DISPATCH),
    ReadOnly(0xf0a3, "Saved", VT_BOOL),
    Property(0x0036, "Sensitivity", VT_I4),
    ReadOnly(0x0e08, "Size", VT_I4),
    Property(0x0037, "Subject", VT_BSTR),
    Property(0xf01c, "UnRead", VT_BOOL),
    ReadOnly(0xf816, "UserProperties", VT_DISPATCH),
    Command(0xf023, "Close", VT_EMPTY, {VT_I4}),
    Command(0xf032, "Copy", VT_DISPATCH),
    Command(0xf04a, "Delete", VT_EMPTY),
    Command(0xf0a6, "Display", VT_EMPTY, {VT_VARIANT}),
    Command(0xf034, "Move", VT_DISPATCH, {VT_DISPATCH}),
    Command(0xf048, "Save", VT_EMPTY),
    Command(0xf051, "SaveAs", VT_EMPTY, {VT_BSTR, VT_VARIANT}),
    Command(0xf033, "PrintOut", VT_EMPTY),
};
// clang-format on

} // namespace

Interface::Interface(std::string_view name, const std::vector<Member>& shared, const std::vector<Member>& own)
    : m_name(name)
{
    for (const auto* members : {&shared, &own})
    {
        for (const Member& member : *members)
            m_members.emplace(member.id, member);
    }
}

const Member* Interface::Find(DISPID id) const
{
    const auto found = m_members.find(id);
    return found != m_members.end() ? &found->second : nullptr;
}

bool Interface::Has(std::string_view memberName) const
{
    return std::ranges::any_of(m_members, [&](const auto& entry) { return entry.second.name == memberName; });
}

// clang-format off
const Interface ApplicationInterface("Application", {}, {
    ReadOnly(0x0114, "Assistant", VT_DISPATCH),
    Command(0x0111, "ActiveExplorer", VT_DISPATCH),
    Command(0x0112, "ActiveInspector", VT_DISPATCH),
    Command(0x010a, "CreateItem", VT_DISPATCH, {VT_I4}),
    Command(0x010b, "CreateItemFromTemplate", VT_DISPATCH, {VT_BSTR, VT_VARIANT}),
    Command(0x0115, "CreateObject", VT_DISPATCH, {VT_BSTR}),
    Query(0x0110, "GetNamespace", VT_DISPATCH, {VT_BSTR}),
    Command(0x0113, "Quit", VT_EMPTY),
});

const Interface NameSpaceInterface("NameSpace", {}, {
    ReadOnly(0x2101, "CurrentUser", VT_DISPATCH),
    ReadOnly(0x2103, "Folders", VT_DISPATCH),
    ReadOnly(0x2104, "Type", VT_BSTR),
    Command(0x210a, "CreateRecipient", VT_DISPATCH, {VT_BSTR}),
    Query(0x210b, "GetDefaultFolder", VT_DISPATCH, {VT_I4}),
    Query(0x2108, "GetFolderFromID", VT_DISPATCH, {VT_BSTR, VT_VARIANT}),
    Command(0x2109, "GetItemFromID", VT_DISPATCH, {VT_BSTR, VT_VARIANT}),
    Command(0x2107, "GetRecipientFromID", VT_DISPATCH, {VT_BSTR}),
    Command(0x210c, "GetSharedDefaultFolder", VT_DISPATCH, {VT_DISPATCH, VT_I4}),
    Query(0x2106, "Logoff", VT_EMPTY),
    Query(0x2105, "Logon", VT_EMPTY, {VT_VARIANT, VT_VARIANT, VT_VARIANT, VT_VARIANT}),
});

const Interface FoldersInterface("Folders", collection, {
    Command(0x0064, "Add", VT_DISPATCH, {VT_BSTR, VT_VARIANT}),
    Command(0x0054, "Remove", VT_EMPTY, {VT_I4}),
});

const Interface MAPIFolderInterface("MAPIFolder", {}, {
    ReadOnly(0x3106, "DefaultItemType", VT_I4),
    ReadOnly(0x3107, "DefaultMessageClass", VT_BSTR),
    Property(0x3004, "Description", VT_BSTR),
    ReadOnly(0xf01e, "EntryID", VT_BSTR),
    ReadOnly(0x2103, "Folders", VT_DISPATCH),
    ReadOnly(0x3100, "Items", VT_DISPATCH),
    Property(0x3001, "Name", VT_BSTR),
    ReadOnly(0xf001, "Parent", VT_DISPATCH),
    ReadOnly(0x3108, "StoreID", VT_BSTR),
    ReadOnly(0x3603, "UnReadItemCount", VT_I4),
    Command(0xf032, "CopyTo", VT_DISPATCH, {VT_DISPATCH}),
    Command(0xf045, "Delete", VT_EMPTY),
    Command(0x3104, "Display", VT_EMPTY),
    Command(0x3101, "GetExplorer", VT_DISPATCH, {VT_VARIANT}),
    Command(0xf034, "MoveTo", VT_EMPTY, {VT_DISPATCH}),
});

const Interface ItemsInterface("Items", collection, {
    Property(0x00ce, "IncludeRecurrences", VT_BOOL),
    Command(0x00c8, "Add", VT_DISPATCH, {VT_VARIANT}),
    Command(0x00cb, "Find", VT_DISPATCH, {VT_BSTR}),
    Command(0x00cc, "FindNext", VT_DISPATCH),
    Command(0x0054, "Remove", VT_EMPTY, {VT_I4}),
    Command(0x00ca, "Restrict", VT_DISPATCH, {VT_BSTR}),
    Command(0x00cd, "Sort", VT_EMPTY, {VT_BSTR, VT_VARIANT}),
});

const Interface UserPropertiesInterface("UserProperties", collection, {
    Command(0x0066, "Add", VT_DISPATCH, {VT_BSTR, VT_I4, VT_VARIANT, VT_VARIANT}),
    Command(0x0067, "Find", VT_EMPTY, {VT_BSTR, VT_VARIANT}),
    Command(0x0052, "Remove", VT_EMPTY, {VT_I4}),
});

const Interface UserPropertyInterface("UserProperty", {}, {
    Property(0x0067, "Formula", VT_BSTR),
    ReadOnly(0x3001, "Name", VT_BSTR),
    ReadOnly(0xf001, "Parent", VT_DISPATCH),
    ReadOnly(0x006d, "Type", VT_I4),
    Property(0x0068, "ValidationFormula", VT_BSTR),
    Property(0x0069, "ValidationText", VT_BSTR),
    Property(0x0000, "Value", VT_VARIANT),
    Command(0x006c, "Delete", VT_EMPTY),
});

const Interface AppointmentItemInterface("AppointmentItem", item, {
    Property(0x8215, "AllDayEvent", VT_BOOL),
    Property(0x8205, "BusyStatus", VT_I4),
    Property(0x8213, "Duration", VT_I4),
    Property(0x820e, "End", VT_DATE),
    ReadOnly(0x8223, "IsRecurring", VT_BOOL),
    Property(0x8208, "Location", VT_BSTR),
    Property(0x8217, "MeetingStatus", VT_I4),
    Property(0x0e03, "OptionalAttendees", VT_BSTR),
    ReadOnly(0x0042, "Organizer", VT_BSTR),
    ReadOnly(0xf814, "Recipients", VT_DISPATCH),
    Property(0x8501, "ReminderMinutesBeforeStart", VT_I4),
    Property(0x851c, "ReminderOverrideDefault", VT_BOOL),
    Property(0x851e, "ReminderPlaySound", VT_BOOL),
    Property(0x8503, "ReminderSet", VT_BOOL),
    Property(0x851f, "ReminderSoundFile", VT_BSTR),
    Property(0x8220, "ReplyTime", VT_DATE),
    Property(0x0e04, "RequiredAttendees", VT_BSTR),
    Property(0x0e02, "Resources", VT_BSTR),
    Property(0x0063, "ResponseRequested", VT_BOOL),
    ReadOnly(0x8218, "ResponseStatus", VT_I4),
    Property(0x820d, "Start", VT_DATE),
    Command(0xf0a5, "ClearRecurrencePattern", VT_EMPTY),
    Query(0xf0a4, "GetRecurrencePattern", VT_DISPATCH),
    Command(0xf502, "Respond", VT_DISPATCH, {VT_I4, VT_VARIANT, VT_VARIANT}),
    Command(0xf075, "Send", VT_EMPTY),
});

const Interface ContactItemInterface("ContactItem", item, {
    Property(0x3a00, "Account", VT_BSTR),
    Property(0x3a41, "Anniversary", VT_DATE),
    Property(0x3a30, "AssistantName", VT_BSTR),
    Property(0x3a2e, "AssistantTelephoneNumber", VT_BSTR),
    Property(0x3a42, "Birthday", VT_DATE),
    Property(0x3a1b, "Business2TelephoneNumber", VT_BSTR),
    Property(0x801b, "BusinessAddress", VT_BSTR),
    Property(0x8046, "BusinessAddressCity", VT_BSTR),
    Property(0x8049, "BusinessAddressCountry", VT_BSTR),
    Property(0x8048, "BusinessAddressPostalCode", VT_BSTR),
    Property(0x804a, "BusinessAddressPostOfficeBox", VT_BSTR),
    Property(0x8047, "BusinessAddressState", VT_BSTR),
    Property(0x8045, "BusinessAddressStreet", VT_BSTR),
    Property(0x3a24, "BusinessFaxNumber", VT_BSTR),
    Property(0x3a51, "BusinessHomePage", VT_BSTR),
    Property(0x3a08, "BusinessTelephoneNumber", VT_BSTR),
    Property(0x3a02, "CallbackTelephoneNumber", VT_BSTR),
    Property(0x3a1e, "CarTelephoneNumber", VT_BSTR),
    ReadOnly(0x3a58, "Children", VT_ARRAY),
    ReadOnly(0x8018, "CompanyAndFullName", VT_BSTR),
    Property(0x3a57, "CompanyMainTelephoneNumber", VT_BSTR),
    Property(0x3a16, "CompanyName", VT_BSTR),
    Property(0x3a49, "ComputerNetworkName", VT_BSTR),
    Property(0x3a4a, "CustomerID", VT_BSTR),
    Property(0x3a18, "Department", VT_BSTR),
    Property(0x8083, "Email1Address", VT_BSTR),
    Property(0x8082, "Email1AddressType", VT_BSTR),
    ReadOnly(0x8080, "Email1DisplayName", VT_BSTR),
    ReadOnly(0x8085, "Email1EntryID", VT_BSTR),
    Property(0x8093, "Email2Address", VT_BSTR),
    Property(0x8092, "Email2AddressType", VT_BSTR),
    ReadOnly(0x8090, "Email2DisplayName", VT_BSTR),
    ReadOnly(0x8095, "Email2EntryID", VT_BSTR),
    Property(0x80a3, "Email3Address", VT_BSTR),
    Property(0x80a2, "Email3AddressType", VT_BSTR),
    ReadOnly(0x80a0, "Email3DisplayName", VT_BSTR),
    ReadOnly(0x80a5, "Email3EntryID", VT_BSTR),
    Property(0x8005, "FileAs", VT_BSTR),
    Property(0x3a06, "FirstName", VT_BSTR),
    Property(0x3a4c, "FTPSite", VT_BSTR),
    Property(0x3001, "FullName", VT_BSTR),
    ReadOnly(0x8019, "FullNameAndCompany", VT_BSTR),
    Property(0x3a4d, "Gender", VT_I4),
    Property(0x3a07, "GovernmentIDNumber", VT_BSTR),
    Property(0x3a43, "Hobby", VT_BSTR),
    Property(0x3a2f, "Home2TelephoneNumber", VT_BSTR),
    Property(0x801a, "HomeAddress", VT_BSTR),
    Property(0x3a59, "HomeAddressCity", VT_BSTR),
    Property(0x3a5a, "HomeAddressCountry", VT_BSTR),
    Property(0x3a5b, "HomeAddressPostalCode", VT_BSTR),
    Property(0x3a5e, "HomeAddressPostOfficeBox", VT_BSTR),
    Property(0x3a5c, "HomeAddressState", VT_BSTR),
    Property(0x3a5d, "HomeAddressStreet", VT_BSTR),
    Property(0x3a25, "HomeFaxNumber", VT_BSTR),
    Property(0x3a09, "HomeTelephoneNumber", VT_BSTR),
    Property(0x3a0a, "Initials", VT_BSTR),
    Property(0x3a2d, "ISDNNumber", VT_BSTR),
    Property(0x3a17, "JobTitle", VT_BSTR),
    Property(0x8025, "Journal", VT_BOOL),
    Property(0x3a0c, "Language", VT_BSTR),
    Property(0x3a11, "LastName", VT_BSTR),
    ReadOnly(0x8017, "LastNameAndFirstName", VT_BSTR),
    Property(0x3a15, "MailingAddress", VT_BSTR),
    Property(0x3a27, "MailingAddressCity", VT_BSTR),
    Property(0x3a26, "MailingAddressCountry", VT_BSTR),
    Property(0x3a2a, "MailingAddressPostalCode", VT_BSTR),
    Property(0x3a2b, "MailingAddressPostOfficeBox", VT_BSTR),
    Property(0x3a28, "MailingAddressState", VT_BSTR),
    Property(0x3a29, "MailingAddressStreet", VT_BSTR),
    Property(0x3a4e, "ManagerName", VT_BSTR),
    Property(0x3a44, "MiddleName", VT_BSTR),
    Property(0x3a1c, "MobileTelephoneNumber", VT_BSTR),
    Property(0x3a4f, "NickName", VT_BSTR),
    Property(0x3a19, "OfficeLocation", VT_BSTR),
    Property(0x3a10, "OrganizationalIDNumber", VT_BSTR),
    Property(0x801c, "OtherAddress", VT_BSTR),
    Property(0x3a5f, "OtherAddressCity", VT_BSTR),
    Property(0x3a60, "OtherAddressCountry", VT_BSTR),
    Property(0x3a61, "OtherAddressPostalCode", VT_BSTR),
    Property(0x3a64, "OtherAddressPostOfficeBox", VT_BSTR),
    Property(0x3a62, "OtherAddressState", VT_BSTR),
    Property(0x3a63, "OtherAddressStreet", VT_BSTR),
    Property(0x3a23, "OtherFaxNumber", VT_BSTR),
    Property(0x3a1f, "OtherTelephoneNumber", VT_BSTR),
    Property(0x3a21, "PagerNumber", VT_BSTR),
    Property(0x3a50, "PersonalHomePage", VT_BSTR),
    Property(0x3a1a, "PrimaryTelephoneNumber", VT_BSTR),
    Property(0x3a46, "Profession", VT_BSTR),
    Property(0x3a1d, "RadioTelephoneNumber", VT_BSTR),
    Property(0x3a47, "ReferredBy", VT_BSTR),
    Property(0x8022, "SelectedMailingAddress", VT_I4),
    Property(0x3a48, "Spouse", VT_BSTR),
    Property(0x3a05, "Suffix", VT_BSTR),
    Property(0x3a2c, "TelexNumber", VT_BSTR),
    Property(0x3a45, "Title", VT_BSTR),
    Property(0x3a4b, "TTYTDDTelephoneNumber", VT_BSTR),
    Property(0x804f, "User1", VT_BSTR),
    Property(0x8050, "User2", VT_BSTR),
    Property(0x8051, "User3", VT_BSTR),
    Property(0x8052, "User4", VT_BSTR),
    Property(0x8016, "UserCertificate", VT_BSTR),
    Property(0x802b, "WebPage", VT_BSTR),
    Property(0x802e, "YomiCompanyName", VT_BSTR),
    Property(0x802c, "YomiFirstName", VT_BSTR),
    Property(0x802d, "YomiLastName", VT_BSTR),
});

const Interface JournalItemInterface("JournalItem", item, {
    Property(0x0e04, "ContactNames", VT_BSTR),
    Property(0x8711, "DocumentPosted", VT_BOOL),
    Property(0x870e, "DocumentPrinted", VT_BOOL),
    Property(0x8710, "DocumentRouted", VT_BOOL),
    Property(0x870f, "DocumentSaved", VT_BOOL),
    Property(0x8707, "Duration", VT_I4),
    Property(0x8708, "End", VT_DATE),
    ReadOnly(0xf814, "Recipients", VT_DISPATCH),
    Property(0x8706, "Start", VT_DATE),
    Property(0x8700, "Type", VT_BSTR),
    Command(0xf725, "StartTimer", VT_EMPTY),
    Command(0xf726, "StopTimer", VT_EMPTY),
});

const Interface MailItemInterface("MailItem", item, {
    Property(0x0002, "AlternateRecipientAllowed", VT_BOOL),
    Property(0x0005, "AutoForwarded", VT_BOOL),
    Property(0x0e02, "BCC", VT_BSTR),
    Property(0x0e03, "CC", VT_BSTR),
    ReadOnly(0x0071, "ConversationIndex", VT_BSTR),
    ReadOnly(0x0070, "ConversationTopic", VT_BSTR),
    Property(0x000f, "DeferredDeliveryTime", VT_DATE),
    Property(0x0e01, "DeleteAfterSubmit", VT_BOOL),
    Property(0x0015, "ExpiryTime", VT_DATE),
    Property(0x0030, "FlagDueBy", VT_DATE),
    Property(0x8530, "FlagRequest", VT_BSTR),
    Property(0x1090, "FlagStatus", VT_I4),
    Property(0x0023, "OriginatorDeliveryReportRequested", VT_BOOL),
    Property(0x0029, "ReadReceiptRequested", VT_BOOL),
    ReadOnly(0x003f, "ReceivedByEntryID", VT_BSTR),
    ReadOnly(0x0040, "ReceivedByName", VT_BSTR),
    ReadOnly(0x0043, "ReceivedOnBehalfOfEntryID", VT_BSTR),
    ReadOnly(0x0044, "ReceivedOnBehalfOfName", VT_BSTR),
    ReadOnly(0x0e06, "ReceivedTime", VT_DATE),
    Property(0x002b, "RecipientReassignmentProhibited", VT_BOOL),
    ReadOnly(0xf814, "Recipients", VT_DISPATCH),
    Property(0x851c, "ReminderOverrideDefault", VT_BOOL),
    Property(0x851e, "ReminderPlaySound", VT_BOOL),
    Property(0x8503, "ReminderSet", VT_BOOL),
    Property(0x851f, "ReminderSoundFile", VT_BSTR),
    Property(0x8502, "ReminderTime", VT_DATE),
    ReadOnly(0x8511, "RemoteStatus", VT_I4),
    ReadOnly(0x0050, "ReplyRecipientNames", VT_BSTR),
    ReadOnly(0xf013, "ReplyRecipients", VT_DISPATCH),
    Property(0xf401, "SaveSentMessageFolder", VT_DISPATCH),
    ReadOnly(0x0c1a, "SenderName", VT_BSTR),
    ReadOnly(0x0039, "SentOn", VT_DATE),
    Property(0x0042, "SentOnBehalfOfName", VT_BSTR),
    Property(0x0e04, "To", VT_BSTR),
    Property(0xf01b, "VotingOptions", VT_BSTR),
    Property(0x8524, "VotingResponse", VT_BSTR),
    Command(0xf822, "ClearConversationIndex", VT_EMPTY),
    Command(0xf075, "Send", VT_EMPTY),
});

const Interface TaskItemInterface("TaskItem", item, {
    Property(0x8110, "ActualWork", VT_I4),
    Property(0x812b, "CardData", VT_BSTR),
    Property(0x811c, "Complete", VT_BOOL),
    Property(0x853a, "Contacts", VT_ARRAY),
    Property(0x810f, "DateCompleted", VT_DATE),
    ReadOnly(0x812a, "DelegationState", VT_I4),
    ReadOnly(0x8121, "Delegator", VT_BSTR),
    Property(0x8105, "DueDate", VT_DATE),
    ReadOnly(0xf617, "IsRecurring", VT_BOOL),
    Property(0x8123, "Ordinal", VT_I4),
    Property(0x811f, "Owner", VT_BSTR),
    ReadOnly(0x8129, "Ownership", VT_I4),
    Property(0xf61f, "PercentComplete", VT_I4),
    ReadOnly(0xf814, "Recipients", VT_DISPATCH),
    Property(0x851c, "ReminderOverrideDefault", VT_BOOL),
    Property(0x851e, "ReminderPlaySound", VT_BOOL),
    Property(0x8503, "ReminderSet", VT_BOOL),
    Property(0x851f, "ReminderSoundFile", VT_BSTR),
    Property(0x8502, "ReminderTime", VT_DATE),
    ReadOnly(0xf623, "ResponseState", VT_I4),
    Property(0x8127, "Role", VT_BSTR),
    Property(0x812f, "SchedulePlusPriority", VT_BSTR),
    Property(0x8104, "StartDate", VT_DATE),
    Property(0x8101, "Status", VT_I4),
    Property(0x0e02, "StatusOnCompletionRecipients", VT_BSTR),
    Property(0x0e03, "StatusUpdateRecipients", VT_BSTR),
    Property(0x8103, "TeamTask", VT_BOOL),
    Property(0x8111, "TotalWork", VT_I4),
    Command(0xf622, "CancelResponseState", VT_EMPTY),
    Command(0xf0a5, "ClearRecurrencePattern", VT_EMPTY),
    Query(0xf0a4, "GetRecurrencePattern", VT_EMPTY),
    Command(0xf60d, "MarkComplete", VT_EMPTY),
    Command(0xf075, "Send", VT_EMPTY),
    Command(0xf624, "SkipRecurrence", VT_BOOL),
    Command(0xf612, "StatusReport", VT_DISPATCH),
});

const Interface RecurrencePatternInterface("RecurrencePattern", {}, {
    Property(0x1000, "DayOfMonth", VT_I4),
    Property(0x1001, "DayOfWeekMask", VT_I4),
    Property(0x100d, "Duration", VT_I4),
    Property(0x100c, "EndTime", VT_DATE),
    Property(0x1003, "Instance", VT_I4),
    Property(0x1004, "Interval", VT_I4),
    Property(0x1006, "MonthOfYear", VT_I4),
    Property(0x100b, "NoEndDate", VT_BOOL),
    Property(0x1005, "Occurrences", VT_I4),
    Property(0x1002, "PatternEndDate", VT_DATE),
    Property(0x1008, "PatternStartDate", VT_DATE),
    Property(0x1007, "RecurrenceType", VT_I4),
    Property(0x100a, "Regenerate", VT_BOOL),
    Property(0x1009, "StartTime", VT_DATE),
});
// clang-format on

} // namespace standin
