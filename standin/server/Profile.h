// The stores, folders and items that the stand-in serves.
#pragma once

#include "server/Interfaces.h"
#include "server/Value.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace standin
{

// By member name. What is not listed answers the zero value of its type; what is listed also overrides the answers
// that come from the profile's structure, so {"Folders", Failure::Error} makes a folder's subfolders unreadable.
using Properties = std::map<std::string, Value, std::less<>>;

struct UserProperty
{
    std::string name;
    int type; // 1 text, 3 duration, 5 date and time, 6 yes/no, 11 keywords, 12 percent, 14 currency, 40 number
    Value value;
};

struct Item
{
    Properties properties;
    std::vector<UserProperty> userProperties = {};
    Properties recurrence = {}; // of an appointment's pattern
};

enum class Kind
{
    Mail = 0,
    Appointment = 1,
    Contact = 2,
    Task = 3,
    Journal = 4,
    Note = 5,
};

class Folder
{
public:
    Folder(std::string name, Kind kind, const Folder* parent);

    // Answers the new subfolder.
    Folder& AddFolder(std::string name, Kind kind = Kind::Mail);

    // These throw for a property that the folder, or its kind of item, does not have.
    Folder& Set(const std::string& property, Value value);
    Item& Add(Properties properties, std::vector<UserProperty> userProperties = {}, Properties recurrence = {});

    // Serves `count` items without holding them: each is made when it is asked for, by its index from 1.
    void Generate(int count, std::function<std::shared_ptr<Item>(int)> make);
    void RemoveLastItem() { m_items.pop_back(); }

    const Properties& Own() const { return m_properties; }
    const std::list<Folder>& Subfolders() const { return m_subfolders; }
    const Folder* Find(const std::string& entryId, const std::string& storeId) const;

    const Interface& ItemInterface() const;
    int ItemCount() const { return m_make ? m_generatedCount : static_cast<int>(m_items.size()); }
    std::shared_ptr<const Item> ItemAt(int index) const { return m_make ? m_make(index) : m_items.at(index - 1); }

private:
    Kind m_kind;
    std::string m_entryId; // the names from the top down, and the position among its siblings: "/Mailbox#0/Inbox#2"
    std::string m_storeId;
    Properties m_properties;
    std::list<Folder> m_subfolders;
    std::vector<std::shared_ptr<Item>> m_items;
    int m_generatedCount = 0;
    std::function<std::shared_ptr<Item>(int)> m_make;
};

} // namespace standin
