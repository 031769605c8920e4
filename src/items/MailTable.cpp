#include "items/MailTable.h"

namespace quarnisk
{
namespace
{

CString FlagStatusText(long value)
{
    return CodedText(value, {{0, IDS_FLAG_NORMAL}, {1, IDS_FLAG_COMPLETED}, {2, IDS_FLAG_FLAGGED}});
}

std::optional<CString> JoinCompanies(const MailItem& item, Form)
{
    const CStringArray companies = item.GetCompanies();
    return companies.empty() ? std::nullopt : std::optional(JoinStrings(companies));
}

constexpr auto s_MailFields = MakeFieldTable<MailItem>({
    MultiValued<&MailItem::GetCategories>(IDS_MAIL_CATEGORIES),
    Memo<&MailItem::GetBody>(IDS_MAIL_MESSAGE),
    Text<JoinCompanies>(IDS_MAIL_COMPANY),
    YesNo<&MailItem::GetAlternateRecipientAllowed>(IDS_ALTERNATE_RECIPIENT_ALLOWED),
    YesNo<&MailItem::GetAutoForwarded>(IDS_AUTO_FORWARDED),
    Text<&MailItem::GetBCC>(IDS_BCC),
    Text<&MailItem::GetCC>(IDS_CC),
    Text<&MailItem::GetConversationIndex>(IDS_CONVERSATION_INDEX),
    Text<&MailItem::GetConversationTopic>(IDS_CONVERSATION_TOPIC),
    Date<&MailItem::GetDeferredDeliveryTime>(IDS_DEFERRED_DELIVERY_DATE),
    TimeOfDay<&MailItem::GetDeferredDeliveryTime>(IDS_DEFERRED_DELIVERY_TIME),
    YesNo<&MailItem::GetDeleteAfterSubmit>(IDS_DELETE_AFTER_SUBMIT),
    Date<&MailItem::GetExpiryTime>(IDS_EXPIRY_DATE),
    TimeOfDay<&MailItem::GetExpiryTime>(IDS_EXPIRY_TIME),
    Date<&MailItem::GetFlagDueBy>(IDS_FLAG_DUE_BY_DATE),
    TimeOfDay<&MailItem::GetFlagDueBy>(IDS_FLAG_DUE_BY_TIME),
    Text<&MailItem::GetFlagRequest>(IDS_FLAG_REQUEST),
    Coded<&MailItem::GetFlagStatus, FlagStatusText>(IDS_FLAG_STATUS, 18),
    YesNo<&MailItem::GetOriginatorDeliveryReportRequested>(IDS_ORIGINATOR_DELIVERY_REPORT_REQUESTED),
    YesNo<&MailItem::GetReadReceiptRequested>(IDS_READ_RECEIPT_REQUESTED),
    Text<&MailItem::GetReceivedByEntryID>(IDS_RECEIVED_BY_ENTRY_ID),
    Text<&MailItem::GetReceivedByName>(IDS_RECEIVED_BY_NAME),
    Text<&MailItem::GetReceivedOnBehalfOfEntryID>(IDS_RECEIVED_ON_BEHALF_OF_ENTRY_ID),
    Text<&MailItem::GetReceivedOnBehalfOfName>(IDS_RECEIVED_ON_BEHALF_OF_NAME),
    Date<&MailItem::GetReceivedTime>(IDS_RECEIVED_DATE),
    TimeOfDay<&MailItem::GetReceivedTime>(IDS_RECEIVED_TIME),
    YesNo<&MailItem::GetRecipientReassignmentProhibited>(IDS_RECIPIENT_REASSIGNMENT_PROHIBITED),
    YesNo<&MailItem::GetReminderOverrideDefault>(IDS_REMINDER_OVERRIDE_DEFAULT),
    YesNo<&MailItem::GetReminderPlaySound>(IDS_REMINDER_SOUND),
    YesNo<&MailItem::GetReminderSet>(IDS_REMINDER),
    Text<&MailItem::GetReminderSoundFile>(IDS_REMINDER_SOUND_FILE),
    Date<&MailItem::GetReminderTime>(IDS_REMINDER_DATE),
    TimeOfDay<&MailItem::GetReminderTime>(IDS_REMINDER_TIME),
    Coded<&MailItem::GetRemoteStatus, RemoteStatusText>(IDS_REMOTE_STATUS, 18),
    Text<&MailItem::GetReplyRecipientNames>(IDS_HAVE_REPLIES_SENT_TO),
    Text<&MailItem::GetSenderName>(IDS_FROM),
    Date<&MailItem::GetSentOn>(IDS_SENT_ON_DATE),
    TimeOfDay<&MailItem::GetSentOn>(IDS_SENT_ON_TIME),
    Text<&MailItem::GetSentOnBehalfOfName>(IDS_SENT_ON_BEHALF_OF_NAME),
    Text<&MailItem::GetTo>(IDS_TO),
    Text<&MailItem::GetVotingOptions>(IDS_VOTING_OPTIONS),
    Text<&MailItem::GetVotingResponse>(IDS_VOTING_RESPONSE),
});

} // namespace

CMailReader::CMailReader() : CModuleReader(s_MailFields) {}

std::optional<FieldValue> CMailRecord::ReadFieldValue(const CFieldDef& field) const
{
    if (!m_item.GetUserProperties())
        return std::nullopt;
    return CModuleRecord::ReadFieldValue(field);
}

} // namespace quarnisk
