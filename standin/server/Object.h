// The IDispatch under every object of the stand-in: it checks each call strictly, records it and fails it on request.
#pragma once

#include "server/Outlook.h"

#include <span>

namespace standin
{

class Object : public IDispatch
{
public:
    HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
    ULONG WINAPI AddRef() override { return ++m_references; }
    ULONG WINAPI Release() override;
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT WINAPI Invoke(DISPID id, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                          EXCEPINFO* exception, UINT*) override;

protected:
    // In the order of the parameters, not last first.
    using Arguments = std::span<const VARIANT>;

    // The properties have to outlive the object.
    Object(Outlook& outlook, const Interface& members, const Properties* properties = nullptr);
    virtual ~Object() { --m_outlook.liveObjects; }

    // The answer of a member that is not among the properties; by default its type's zero value. May throw a Failure.
    virtual VARIANT Answer(const Member& member, Arguments arguments);

    // A new object, with its one reference.
    template <class Class>
    VARIANT Make(auto&&... arguments)
    {
        VARIANT result{};
        result.vt = VT_DISPATCH;
        result.pdispVal = new Class(m_outlook, std::forward<decltype(arguments)>(arguments)...);
        return result;
    }

    Outlook& m_outlook;

private:
    std::string FullName(const Member& member) const;
    void Record(const Member& member, WORD kind, Arguments arguments);
    void FailOnRequest(const Member& member);
    VARIANT Read(const Member& member, Arguments arguments);

    const Interface& m_members;
    const Properties* m_properties;
    ULONG m_references = 1;
};

} // namespace standin
