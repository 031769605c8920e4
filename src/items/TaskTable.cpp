#include "items/TaskTable.h"

namespace quarnisk
{
namespace
{

CString DelegationStateText(long value)
{
    return CodedText(value, {{0, IDS_DELEGATION_NOT_DELEGATED},
                             {1, IDS_DELEGATION_UNKNOWN},
                             {2, IDS_DELEGATION_ACCEPTED},
                             {3, IDS_DELEGATION_DECLINED}});
}

CString OwnershipText(long value)
{
    return CodedText(value, {{0, IDS_OWNERSHIP_NEW}, {1, IDS_OWNERSHIP_DELEGATED}, {2, IDS_OWNERSHIP_OWN}});
}

CString TaskStatusText(long value)
{
    return CodedText(value, {{0, IDS_STATUS_NOT_STARTED},
                             {1, IDS_STATUS_IN_PROGRESS},
                             {2, IDS_STATUS_COMPLETED},
                             {3, IDS_STATUS_WAITING},
                             {4, IDS_STATUS_DEFERRED}});
}

constexpr auto s_TaskFields = MakeFieldTable<TaskItem>({
    MultiValued<&TaskItem::GetContacts>(IDS_TASK_CONTACTS),
    MultiValued<&TaskItem::GetCompanies>(IDS_TASK_COMPANY),
    MultiValued<&TaskItem::GetCategories>(IDS_TASK_CATEGORIES),
    Memo<&TaskItem::GetBody>(IDS_TASK_NOTES),
    Number<&TaskItem::GetActualWork>(IDS_ACTUAL_WORK),
    Text<&TaskItem::GetCardData>(IDS_CARD_DATA),
    YesNo<&TaskItem::GetComplete>(IDS_COMPLETE),
    Date<&TaskItem::GetDateCompleted>(IDS_DATE_COMPLETED),
    Coded<&TaskItem::GetDelegationState, DelegationStateText>(IDS_DELEGATION_STATE, 14),
    Text<&TaskItem::GetDelegator>(IDS_DELEGATOR),
    Date<&TaskItem::GetDueDate>(IDS_DUE_DATE),
    YesNo<&TaskItem::GetIsRecurring>(IDS_RECURRING),
    Number<&TaskItem::GetOrdinal>(IDS_ORDINAL),
    Text<&TaskItem::GetOwner>(IDS_OWNER),
    Coded<&TaskItem::GetOwnership, OwnershipText>(IDS_OWNERSHIP, 15),
    Number<&TaskItem::GetPercentComplete>(IDS_PERCENT_COMPLETE),
    YesNo<&TaskItem::GetReminderOverrideDefault>(IDS_REMINDER_OVERRIDE_DEFAULT),
    YesNo<&TaskItem::GetReminderPlaySound>(IDS_REMINDER_SOUND),
    YesNo<&TaskItem::GetReminderSet>(IDS_REMINDER),
    Text<&TaskItem::GetReminderSoundFile>(IDS_REMINDER_SOUND_FILE),
    Date<&TaskItem::GetReminderTime>(IDS_REMINDER_DATE),
    TimeOfDay<&TaskItem::GetReminderTime>(IDS_REMINDER_TIME),
    Text<&TaskItem::GetRole>(IDS_ROLE),
    Text<&TaskItem::GetSchedulePlusPriority>(IDS_SCHEDULE_PLUS_PRIORITY),
    Date<&TaskItem::GetStartDate>(IDS_START_DATE),
    Coded<&TaskItem::GetStatus, TaskStatusText>(IDS_TASK_STATUS, 12),
    Text<&TaskItem::GetStatusOnCompletionRecipients>(IDS_STATUS_ON_COMPLETION_RECIPIENTS),
    Text<&TaskItem::GetStatusUpdateRecipients>(IDS_STATUS_ON_UPDATE_RECIPIENTS),
    YesNo<&TaskItem::GetTeamTask>(IDS_TEAM_TASK),
    Number<&TaskItem::GetTotalWork>(IDS_TOTAL_WORK),
});

} // namespace

CTaskReader::CTaskReader() : CModuleReader(s_TaskFields) {}

CString ResponseStateText(long value)
{
    char text[sizeof "Value: -2147483648"];
    wsprintfA(text, "Value: %d", value);
    return text;
}

} // namespace quarnisk
