#include "server/Object.h"

#include <algorithm>
#include <array>

namespace standin
{
namespace
{

constexpr UINT MostArguments = 4;

bool IsPut(WORD kind)
{
    return kind == DISPATCH_PROPERTYPUT || kind == DISPATCH_PROPERTYPUTREF;
}

bool Offers(const Member& member, WORD kind)
{
    if (member.access == Access::Query || member.access == Access::Command)
        return kind == DISPATCH_METHOD;
    const WORD put = member.type == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    return kind == DISPATCH_PROPERTYGET || (kind == put && member.access == Access::ReadWrite);
}

HRESULT CheckArguments(const Member& member, WORD kind, const DISPPARAMS& given)
{
    const VARTYPE newValue = member.type == VT_ARRAY ? VARTYPE{VT_BSTR} : member.type;
    const std::span<const VARTYPE> expected = IsPut(kind) ? std::span(&newValue, 1) : std::span(member.parameters);
    if (given.cArgs != expected.size())
        return DISP_E_BADPARAMCOUNT;
    if (IsPut(kind) ? given.cNamedArgs != 1 || *given.rgdispidNamedArgs != DISPID_PROPERTYPUT : given.cNamedArgs != 0)
        return DISP_E_PARAMNOTFOUND;

    const auto fits = [](VARTYPE type, const VARIANT& value) { return type == VT_VARIANT || type == value.vt; };
    return std::equal(expected.rbegin(), expected.rend(), given.rgvarg, fits) ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT WINAPI FillIn(EXCEPINFO* exception)
{
    *exception = {};
    exception->wCode = 4096;
    exception->bstrSource = SysAllocString(L"Stand-in");
    exception->bstrDescription = SysAllocString(L"The operation failed.");
    exception->bstrHelpFile = SysAllocString(L"standin.hlp");
    exception->dwHelpContext = 7;
    exception->scode = E_ABORT;
    return S_OK;
}

HRESULT Report(Failure failure, EXCEPINFO* exception)
{
    if (failure == Failure::Error)
        return E_FAIL;
    if (failure == Failure::OutOfMemory)
        return E_OUTOFMEMORY;

    *exception = {};
    if (failure == Failure::Exception)
        FillIn(exception);
    else
        exception->pfnDeferredFillIn = FillIn;
    return DISP_E_EXCEPTION;
}

} // namespace

Object::Object(Outlook& outlook, const Interface& members, const Properties* properties)
    : m_outlook(outlook), m_members(members), m_properties(properties)
{
    ++m_outlook.liveObjects;
}

HRESULT Object::QueryInterface(REFIID id, void** object)
{
    *object = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
    if (!*object)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Object::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT Object::Invoke(DISPID id, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                       EXCEPINFO* exception, UINT*)
try
{
    ++m_outlook.invocations;
    if (reserved != IID_NULL || locale != 0 || !parameters || !exception)
        return E_INVALIDARG;
    const Member* member = m_members.Find(id);
    if (!member || !Offers(*member, kind))
        return DISP_E_MEMBERNOTFOUND;
    if (const HRESULT checked = CheckArguments(*member, kind, *parameters); FAILED(checked))
        return checked;

    std::array<VARIANT, MostArguments> inOrder;
    std::reverse_copy(parameters->rgvarg, parameters->rgvarg + parameters->cArgs, inOrder.begin());
    const Arguments arguments(inOrder.data(), parameters->cArgs);
    Record(*member, kind, arguments);
    FailOnRequest(*member);

    VARIANT answer = IsPut(kind) ? VARIANT{} : Read(*member, arguments);
    if (result)
        *result = answer;
    else
        VariantClear(&answer);
    return S_OK;
}
catch (Failure failure)
{
    return Report(failure, exception);
}

VARIANT Object::Answer(const Member& member, Arguments)
{
    if (member.type == VT_ARRAY)
        return ToVariant(List());

    VARIANT zero{};
    zero.vt = member.type == VT_VARIANT ? VARTYPE{VT_EMPTY} : member.type;
    return zero;
}

std::string Object::FullName(const Member& member) const
{
    return std::string(m_members.Name()).append(".").append(member.name);
}

void Object::Record(const Member& member, WORD kind, Arguments arguments)
{
    const bool isWrite = IsPut(kind) || member.access == Access::Command;
    if (!isWrite && !m_outlook.keepsLog)
        return;

    std::string list;
    for (const VARIANT& argument : arguments)
        list += (list.empty() ? "" : ", ") + Describe(argument);
    const std::string call = FullName(member) + (IsPut(kind)               ? " = " + list
                                                 : kind == DISPATCH_METHOD ? "(" + list + ")"
                                                                           : "");

    m_outlook.log.push_back(call);
    if (isWrite)
        m_outlook.writes.push_back(call);
}

void Object::FailOnRequest(const Member& member)
{
    if (m_outlook.onInvoke)
        m_outlook.onInvoke(FullName(member));
    if (m_outlook.invocations == m_outlook.failingInvocation)
        throw m_outlook.invocationFailure;
    if (m_outlook.failingMembers.empty())
        return;
    if (const auto failing = m_outlook.failingMembers.find(FullName(member)); failing != m_outlook.failingMembers.end())
        throw failing->second;
}

VARIANT Object::Read(const Member& member, Arguments arguments)
{
    if (m_properties)
    {
        if (const auto property = m_properties->find(member.name); property != m_properties->end())
            return ToVariant(property->second);
    }
    return Answer(member, arguments);
}

} // namespace standin
