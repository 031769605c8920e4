#include "items/AppointmentTable.h"

#include "outlook/RecurrencePattern.h"

namespace quarnisk
{
namespace
{

CString BusyStatusText(long value)
{
    return CodedText(value,
                     {{0, IDS_BUSY_FREE}, {1, IDS_BUSY_TENTATIVE}, {2, IDS_BUSY_BUSY}, {3, IDS_BUSY_OUT_OF_OFFICE}});
}

CString MeetingStatusText(long value)
{
    return CodedText(value, {{0, IDS_MEETING_NONE},
                             {1, IDS_MEETING_ORGANIZER},
                             {2, IDS_MEETING_TENTATIVELY_ACCEPTED},
                             {3, IDS_MEETING_ACCEPTED},
                             {4, IDS_MEETING_DECLINED},
                             {5, IDS_MEETING_NOT_YET_ACCEPTED},
                             {8, IDS_MEETING_FORWARD}});
}

CString ResponseStatusText(long value)
{
    return CodedText(value, {{1, IDS_RESPONSE_ORGANIZED},
                             {2, IDS_RESPONSE_TENTATIVE},
                             {3, IDS_RESPONSE_ACCEPTED},
                             {4, IDS_RESPONSE_DECLINED},
                             {5, IDS_RESPONSE_NOT_RESPONDED}});
}

// Outlook is asked for the type anew for each comparison.
template <RecurrenceType... Types>
bool RecursBy(const RecurrencePattern& pattern)
{
    return ((pattern.GetRecurrenceType() == Types) || ...);
}

constexpr auto HasWeekday = RecursBy<RecursWeekly, RecursMonthNth, RecursYearNth>;
constexpr auto HasInstance = RecursBy<RecursMonthNth, RecursYearNth>;
constexpr auto HasMonth = RecursBy<RecursYearly, RecursYearNth>;

bool HasEndDate(const RecurrencePattern& pattern)
{
    return !pattern.GetNoEndDate();
}

bool Always(const RecurrencePattern&)
{
    return true;
}

// A property of the appointment's pattern. It is displayed only where it applies to the pattern, but its key is
// whatever Outlook holds.
template <auto Getter, bool (*Applies)(const RecurrencePattern&) = Always>
std::optional<std::invoke_result_t<decltype(Getter), RecurrencePattern>> FromPattern(const AppointmentItem& item,
                                                                                     Form form)
{
    if (!item.GetIsRecurring())
        return std::nullopt;

    const RecurrencePattern pattern{item.GetRecurrencePattern()};
    pattern.Require();
    if (form == Form::Display && !Applies(pattern))
        return std::nullopt;
    return (pattern.*Getter)();
}

constexpr auto s_AppointmentFields = MakeFieldTable<AppointmentItem>({
    MultiValued<&AppointmentItem::GetCategories>(IDS_APPOINTMENT_CATEGORIES),
    Memo<&AppointmentItem::GetBody>(IDS_APPOINTMENT_NOTES),
    YesNo<&AppointmentItem::GetAllDayEvent>(IDS_ALL_DAY_EVENT),
    Coded<&AppointmentItem::GetBusyStatus, BusyStatusText>(IDS_BUSY_STATUS, 14),
    Number<&AppointmentItem::GetDuration>(IDS_DURATION),
    Date<&AppointmentItem::GetEnd>(IDS_END_DATE),
    TimeOfDay<&AppointmentItem::GetEnd>(IDS_END_TIME),
    YesNo<&AppointmentItem::GetIsRecurring>(IDS_RECURRING),
    Text<&AppointmentItem::GetLocation>(IDS_LOCATION),
    Coded<&AppointmentItem::GetMeetingStatus, MeetingStatusText>(IDS_MEETING_STATUS, 18),
    Text<&AppointmentItem::GetOptionalAttendees>(IDS_OPTIONAL_ATTENDEES),
    Text<&AppointmentItem::GetOrganizer>(IDS_ORGANIZER),
    Number<&AppointmentItem::GetReminderMinutesBeforeStart>(IDS_REMIND_BEFOREHAND),
    YesNo<&AppointmentItem::GetReminderOverrideDefault>(IDS_REMINDER_OVERRIDE_DEFAULT),
    YesNo<&AppointmentItem::GetReminderPlaySound>(IDS_REMINDER_SOUND),
    YesNo<&AppointmentItem::GetReminderSet>(IDS_REMINDER),
    Text<&AppointmentItem::GetReminderSoundFile>(IDS_REMINDER_SOUND_FILE),
    Date<&AppointmentItem::GetReplyTime>(IDS_REPLY_DATE),
    TimeOfDay<&AppointmentItem::GetReplyTime>(IDS_REPLY_TIME),
    Text<&AppointmentItem::GetRequiredAttendees>(IDS_REQUIRED_ATTENDEES),
    Text<&AppointmentItem::GetResources>(IDS_RESOURCES),
    YesNo<&AppointmentItem::GetResponseRequested>(IDS_RESPONSE_REQUESTED),
    Coded<&AppointmentItem::GetResponseStatus, ResponseStatusText>(IDS_RESPONSE_STATUS, 14),
    Date<&AppointmentItem::GetStart>(IDS_START_DATE),
    TimeOfDay<&AppointmentItem::GetStart>(IDS_START_TIME),
    Count<FromPattern<&RecurrencePattern::GetDayOfMonth>>(IDS_RECURRENCE_DAY_OF_MONTH),
    Coded<FromPattern<&RecurrencePattern::GetDayOfWeekMask, HasWeekday>, DayOfWeekText>(IDS_RECURRENCE_DAY_OF_WEEK, 10),
    Count<FromPattern<&RecurrencePattern::GetDuration>>(IDS_RECURRENCE_DURATION),
    Date<FromPattern<&RecurrencePattern::GetPatternEndDate, HasEndDate>>(IDS_RECURRENCE_RANGE_END_DATE),
    TimeOfDay<FromPattern<&RecurrencePattern::GetEndTime, HasEndDate>>(IDS_RECURRENCE_RANGE_END_TIME),
    Coded<FromPattern<&RecurrencePattern::GetInstance, HasInstance>, InstanceText>(IDS_RECURRENCE_INSTANCE, 7),
    Count<FromPattern<&RecurrencePattern::GetInterval>>(IDS_RECURRENCE_INTERVAL),
    Coded<FromPattern<&RecurrencePattern::GetMonthOfYear, HasMonth>, MonthText>(IDS_RECURRENCE_MONTH_OF_YEAR, 10),
    YesNo<FromPattern<&RecurrencePattern::GetNoEndDate>>(IDS_RECURRENCE_NO_END_DATE),
    Count<FromPattern<&RecurrencePattern::GetOccurrences, HasEndDate>>(IDS_RECURRENCE_OCCURRENCES),
    Date<FromPattern<&RecurrencePattern::GetPatternStartDate>>(IDS_RECURRENCE_RANGE_START_DATE),
    TimeOfDay<FromPattern<&RecurrencePattern::GetStartTime>>(IDS_RECURRENCE_RANGE_START_TIME),
    Coded<FromPattern<&RecurrencePattern::GetRecurrenceType>, RecurrenceTypeText>(IDS_RECURRENCE, 30),
    YesNo<FromPattern<&RecurrencePattern::GetRegenerate>>(IDS_RECURRENCE_REGENERATE),
});

} // namespace

CAppointmentReader::CAppointmentReader() : CModuleReader(s_AppointmentFields) {}

} // namespace quarnisk
