#include "items/JournalTable.h"

namespace quarnisk
{
namespace
{

constexpr auto s_JournalFields = MakeFieldTable<JournalItem>({
    MultiValued<&JournalItem::GetCategories>(IDS_JOURNAL_CATEGORIES),
    Memo<&JournalItem::GetBody>(IDS_JOURNAL_NOTES),
    Text<&JournalItem::GetContactNames>(IDS_JOURNAL_CONTACT),
    YesNo<&JournalItem::GetDocumentPosted>(IDS_DOCUMENT_POSTED),
    YesNo<&JournalItem::GetDocumentPrinted>(IDS_DOCUMENT_PRINTED),
    YesNo<&JournalItem::GetDocumentRouted>(IDS_DOCUMENT_ROUTED),
    YesNo<&JournalItem::GetDocumentSaved>(IDS_DOCUMENT_SAVED),
    Number<&JournalItem::GetDuration>(IDS_DURATION),
    Date<&JournalItem::GetEnd>(IDS_END_DATE),
    TimeOfDay<&JournalItem::GetEnd>(IDS_END_TIME),
    Date<&JournalItem::GetStart>(IDS_START_DATE),
    TimeOfDay<&JournalItem::GetStart>(IDS_START_TIME),
    Text<&JournalItem::GetType>(IDS_JOURNAL_TYPE),
});

} // namespace

CJournalReader::CJournalReader() : CModuleReader(s_JournalFields) {}

} // namespace quarnisk
