// The automation interfaces that the stand-in answers to.
#pragma once

#include <ole2.h>

#include <map>
#include <string_view>
#include <vector>

namespace standin
{

enum class Access
{
    ReadOnly,  // a property
    ReadWrite, // a property
    Query,     // a method that a reader has reason to call
    Command,   // any other method; calling it counts as a write
};

struct Member
{
    DISPID id;
    std::string_view name;
    Access access;
    VARTYPE type; // VT_ARRAY: a list of texts
    std::vector<VARTYPE> parameters;
};

class Interface
{
public:
    Interface(std::string_view name, const std::vector<Member>& shared, const std::vector<Member>& own);

    std::string_view Name() const { return m_name; }
    const Member* Find(DISPID id) const;
    bool Has(std::string_view memberName) const;

private:
    std::string_view m_name;
    std::map<DISPID, Member> m_members;
};

extern const Interface ApplicationInterface;
extern const Interface NameSpaceInterface;
extern const Interface FoldersInterface;
extern const Interface MAPIFolderInterface;
extern const Interface ItemsInterface;
extern const Interface UserPropertiesInterface;
extern const Interface UserPropertyInterface;
extern const Interface AppointmentItemInterface;
extern const Interface ContactItemInterface;
extern const Interface JournalItemInterface;
extern const Interface MailItemInterface;
extern const Interface TaskItemInterface;
extern const Interface RecurrencePatternInterface;

} // namespace standin
