#include "server/Profile.h"

#include <stdexcept>

namespace standin
{
namespace
{

void CheckNames(const Properties& properties, const Interface& owner)
{
    for (const auto& [name, value] : properties)
    {
        if (!owner.Has(name))
            throw std::invalid_argument(std::string(owner.Name()) + " has no member " + name);
    }
}

} // namespace

Folder::Folder(std::string name, Kind kind, const Folder* parent) : m_kind(kind)
{
    if (parent)
    {
        m_entryId = parent->m_entryId + "/" + name + "#" + std::to_string(parent->m_subfolders.size());
        m_storeId = parent->m_storeId.empty() ? "store of " + name : parent->m_storeId;
    }
    m_properties = {{"Name", std::move(name)},
                    {"DefaultItemType", static_cast<int>(kind)},
                    {"EntryID", m_entryId},
                    {"StoreID", m_storeId}};
}

Folder& Folder::AddFolder(std::string name, Kind kind)
{
    return m_subfolders.emplace_back(std::move(name), kind, this);
}

Folder& Folder::Set(const std::string& property, Value value)
{
    m_properties[property] = std::move(value);
    CheckNames(m_properties, MAPIFolderInterface);
    return *this;
}

Item& Folder::Add(Properties properties, std::vector<UserProperty> userProperties, Properties recurrence)
{
    CheckNames(properties, ItemInterface());
    CheckNames(recurrence, RecurrencePatternInterface);
    return *m_items.emplace_back(
        std::make_shared<Item>(std::move(properties), std::move(userProperties), std::move(recurrence)));
}

void Folder::Generate(int count, std::function<std::shared_ptr<Item>(int)> make)
{
    m_generatedCount = count;
    m_make = std::move(make);
}

const Folder* Folder::Find(const std::string& entryId, const std::string& storeId) const
{
    for (const Folder& folder : m_subfolders)
    {
        if (folder.m_entryId == entryId && folder.m_storeId == storeId)
            return &folder;
        if (const Folder* found = folder.Find(entryId, storeId))
            return found;
    }
    return nullptr;
}

const Interface& Folder::ItemInterface() const
{
    switch (m_kind)
    {
    case Kind::Appointment:
        return AppointmentItemInterface;
    case Kind::Contact:
        return ContactItemInterface;
    case Kind::Task:
        return TaskItemInterface;
    case Kind::Journal:
        return JournalItemInterface;
    default:
        return MailItemInterface;
    }
}

} // namespace standin
