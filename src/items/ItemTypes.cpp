#include "items/ItemTypes.h"

#include "items/AppointmentTable.h"
#include "items/ContactTable.h"
#include "items/JournalTable.h"
#include "items/MailTable.h"
#include "items/TaskTable.h"

namespace quarnisk
{
namespace
{

template <class Reader>
std::unique_ptr<CItemReader> Make()
{
    return std::make_unique<Reader>();
}

struct TableType
{
    ItemType itemType;
    UINT nameId;
    std::unique_ptr<CItemReader> (*makeReader)();
};

constexpr TableType s_TableTypes[] = {
    {AppointmentItemType, IDS_ITEM_TYPE_APPOINTMENT, Make<CAppointmentReader>},
    {ContactItemType, IDS_ITEM_TYPE_CONTACT, Make<CContactReader>},
    {JournalItemType, IDS_ITEM_TYPE_JOURNAL_ENTRY, Make<CJournalReader>},
    {TaskItemType, IDS_ITEM_TYPE_TASK, Make<CTaskReader>},
    {MailItemType, IDS_ITEM_TYPE_MAIL, Make<CMailReader>},
};

} // namespace

CString ItemTypeName(long itemType)
{
    const auto type = std::ranges::find(s_TableTypes, itemType, &TableType::itemType);
    return type != std::end(s_TableTypes) ? CString::LoadString(type->nameId) : CString();
}

std::unique_ptr<CItemReader> MakeReader(const CString& itemTypeName)
{
    // A resource library that lacks a name loads it as empty, which must not turn "no table" into that one.
    if (itemTypeName.IsEmpty())
        return nullptr;

    for (const TableType& type : s_TableTypes)
    {
        if (CString::LoadString(type.nameId) == itemTypeName)
            return type.makeReader();
    }
    return nullptr;
}

} // namespace quarnisk
