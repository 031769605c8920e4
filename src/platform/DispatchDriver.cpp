#include "platform/DispatchDriver.h"

namespace quarnisk
{
namespace
{

struct ExceptionInfo : EXCEPINFO
{
    ExceptionInfo() : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;

    ~ExceptionInfo()
    {
        for (const BSTR text : {bstrSource, bstrDescription, bstrHelpFile})
        {
            if (text)
                SysFreeString(text);
        }
    }
};

Variant& Coerced(Variant& value, VARTYPE type)
{
    if (const HRESULT result = value.ChangeType(type); FAILED(result))
        AfxThrowOleException(result);
    return value;
}

} // namespace

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other) : m_lpDispatch(other.m_lpDispatch)
{
    if (m_lpDispatch)
        m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(COleDispatchDriver other) noexcept
{
    std::swap(m_lpDispatch, other.m_lpDispatch);
    return *this;
}

bool COleDispatchDriver::CreateDispatch(LPCWSTR progId)
{
    ReleaseDispatch();

    CLSID classId;
    IUnknown* object = nullptr;
    if (FAILED(CLSIDFromProgID(progId, &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object))))
        return false;

    // An in-process handler answers for IDispatch only once its server runs.
    const bool created = SUCCEEDED(OleRun(object)) &&
                         SUCCEEDED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_lpDispatch)));
    object->Release();
    return created;
}

void COleDispatchDriver::PutRef(DISPID id, const COleDispatchDriver& object) const
{
    Invoke<void>(id, DISPATCH_PROPERTYPUTREF, object);
}

COleDispatchDriver::Argument::Argument(DATE date)
{
    m_value.vt = VT_DATE;
    m_value.date = date;
}

COleDispatchDriver::Argument::Argument(LPCSTR text) : m_text(MakeBstr(text))
{
    m_value.vt = VT_BSTR;
    m_value.bstrVal = m_text.get();
}

COleDispatchDriver::Argument::Argument(const COleDispatchDriver& object)
{
    m_value.vt = VT_DISPATCH;
    m_value.pdispVal = object.m_lpDispatch;
}

void COleDispatchDriver::InvokeHelper(DISPID id, WORD kind, std::span<VARIANTARG> lastFirst, VARIANT* result) const
{
    DISPID newValue = DISPID_PROPERTYPUT;
    const bool isPut = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS parameters{lastFirst.data(), isPut ? &newValue : nullptr, lastFirst.size(), isPut ? 1u : 0u};

    ExceptionInfo exception;
    UINT wrongArgument = 0;
    const HRESULT status = m_lpDispatch->Invoke(id, IID_NULL, 0, kind, &parameters, result, &exception, &wrongArgument);
    if (SUCCEEDED(status))
        return;
    if (status != DISP_E_EXCEPTION)
        AfxThrowOleException(status);

    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);
    throw COleDispatchException(exception);
}

template <>
long COleDispatchDriver::Take(Variant& result)
{
    return Coerced(result, VT_I4).lVal;
}

template <>
bool COleDispatchDriver::Take(Variant& result)
{
    return Coerced(result, VT_BOOL).boolVal != VARIANT_FALSE;
}

template <>
DATE COleDispatchDriver::Take(Variant& result)
{
    return Coerced(result, VT_DATE).date;
}

template <>
CString COleDispatchDriver::Take(Variant& result)
{
    return CString::FromBstr(Coerced(result, VT_BSTR).bstrVal);
}

template <>
Variant COleDispatchDriver::Take(Variant& result)
{
    return std::move(result);
}

template <>
COleDispatchDriver COleDispatchDriver::Take(Variant& result)
{
    return COleDispatchDriver(Coerced(result, VT_DISPATCH).Detach().pdispVal);
}

} // namespace quarnisk
