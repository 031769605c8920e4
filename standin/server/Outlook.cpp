// The stand-in's object model, from the user-defined property up to the application.
#include "server/Outlook.h"

#include "server/Object.h"

#include <stdexcept>

namespace standin
{
namespace
{

using SharedItem = std::shared_ptr<const Item>;

class Collection : public Object
{
protected:
    using Object::Object;

    virtual int Count() const = 0;
    virtual VARIANT Element(int index) = 0; // from 1

    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name == "Count")
            return ToVariant(Count());
        if (member.name != "Item")
            return Object::Answer(member, arguments);
        if (arguments[0].vt != VT_I4 || arguments[0].lVal < 1 || arguments[0].lVal > Count())
            throw Failure::Exception;
        return Element(arguments[0].lVal);
    }
};

class UserPropertyObject : public Object
{
public:
    UserPropertyObject(Outlook& outlook, UserProperty property)
        : Object(outlook, UserPropertyInterface), m_property(std::move(property))
    {
    }

private:
    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name == "Name")
            return ToVariant(m_property.name);
        if (member.name == "Type")
            return ToVariant(m_property.type);
        return member.name == "Value" ? ToVariant(m_property.value) : Object::Answer(member, arguments);
    }

    UserProperty m_property;
};

class UserPropertiesObject : public Collection
{
public:
    UserPropertiesObject(Outlook& outlook, SharedItem item)
        : Collection(outlook, UserPropertiesInterface), m_item(std::move(item))
    {
    }

private:
    int Count() const override { return static_cast<int>(m_item->userProperties.size()); }
    VARIANT Element(int index) override { return Make<UserPropertyObject>(m_item->userProperties[index - 1]); }

    SharedItem m_item;
};

class PatternObject : public Object
{
public:
    PatternObject(Outlook& outlook, SharedItem item)
        : Object(outlook, RecurrencePatternInterface, &item->recurrence), m_item(item)
    {
    }

private:
    SharedItem m_item;
};

class ItemObject : public Object
{
public:
    ItemObject(Outlook& outlook, const Interface& members, SharedItem item)
        : Object(outlook, members, &item->properties), m_item(item)
    {
    }

private:
    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name == "UserProperties")
            return Make<UserPropertiesObject>(m_item);
        return member.name == "GetRecurrencePattern" ? Make<PatternObject>(m_item) : Object::Answer(member, arguments);
    }

    SharedItem m_item;
};

class ItemsObject : public Collection
{
public:
    ItemsObject(Outlook& outlook, const Folder& folder) : Collection(outlook, ItemsInterface), m_folder(folder) {}

private:
    int Count() const override { return m_folder.ItemCount(); }

    VARIANT Element(int index) override
    {
        SharedItem item = m_folder.ItemAt(index);
        return item ? Make<ItemObject>(m_folder.ItemInterface(), std::move(item)) : ToVariant(Nothing());
    }

    const Folder& m_folder;
};

class FoldersObject : public Collection
{
public:
    FoldersObject(Outlook& outlook, const Folder& parent) : Collection(outlook, FoldersInterface), m_parent(parent) {}

private:
    int Count() const override { return static_cast<int>(m_parent.Subfolders().size()); }
    VARIANT Element(int index) override;

    const Folder& m_parent;
};

class FolderObject : public Object
{
public:
    FolderObject(Outlook& outlook, const Folder& folder)
        : Object(outlook, MAPIFolderInterface, &folder.Own()), m_folder(folder)
    {
    }

private:
    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name == "Folders")
            return Make<FoldersObject>(m_folder);
        return member.name == "Items" ? Make<ItemsObject>(m_folder) : Object::Answer(member, arguments);
    }

    const Folder& m_folder;
};

VARIANT FoldersObject::Element(int index)
{
    return Make<FolderObject>(*std::next(m_parent.Subfolders().begin(), index - 1));
}

class NameSpaceObject : public Object
{
public:
    explicit NameSpaceObject(Outlook& outlook) : Object(outlook, NameSpaceInterface) {}

private:
    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name == "Folders")
            return Make<FoldersObject>(m_outlook.root);
        if (member.name == "GetDefaultFolder") // nobody looks into it, so any folder will do
            return Make<FolderObject>(m_outlook.root);
        return member.name == "GetFolderFromID" ? FolderFromId(arguments[0], arguments[1])
                                                : Object::Answer(member, arguments);
    }

    VARIANT FolderFromId(const VARIANT& entryId, const VARIANT& storeId)
    {
        const Folder* folder =
            storeId.vt == VT_BSTR ? m_outlook.root.Find(ToUtf8(entryId.bstrVal), ToUtf8(storeId.bstrVal)) : nullptr;
        if (!folder)
            throw Failure::Exception;
        return Make<FolderObject>(*folder);
    }
};

class ApplicationObject : public Object
{
public:
    explicit ApplicationObject(Outlook& outlook) : Object(outlook, ApplicationInterface) {}

private:
    VARIANT Answer(const Member& member, Arguments arguments) override
    {
        if (member.name != "GetNamespace")
            return Object::Answer(member, arguments);
        if (ToUtf8(arguments[0].bstrVal) != "MAPI")
            throw Failure::Exception;
        return Make<NameSpaceObject>();
    }
};

} // namespace

Outlook::~Outlook()
{
    if (m_registration)
        CoRevokeClassObject(*m_registration);
}

void Outlook::Register()
{
    CLSID classId;
    DWORD registration = 0;
    if (FAILED(CLSIDFromProgID(L"Outlook.Application", &classId)) ||
        FAILED(CoRegisterClassObject(classId, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration)))
        throw std::runtime_error("the stand-in cannot take the place of Outlook.Application");
    m_registration = registration;
}

HRESULT Outlook::QueryInterface(REFIID id, void** object)
{
    *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT Outlook::CreateInstance(IUnknown* outer, REFIID id, void** object)
{
    *object = nullptr;
    if (outer || refusesToStart)
        return CO_E_SERVER_EXEC_FAILURE;

    IDispatch* application = new ApplicationObject(*this);
    const HRESULT result = application->QueryInterface(id, object);
    application->Release();
    return result;
}

} // namespace standin
