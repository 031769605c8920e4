#include "platform/Variant.h"

#include "platform/Exceptions.h"
#include "platform/WideText.h"

namespace quarnisk
{

OwnedBstr MakeBstr(LPCSTR text)
{
    TaskMemory<wchar_t> wide;
    if (const HRESULT converted = AnsiToWide(text, wide); FAILED(converted))
        AfxThrowOleException(converted);

    OwnedBstr result(SysAllocString(wide.get()));
    if (wide && !result)
        throw CMemoryException();
    return result;
}

Variant::Variant(long number) : VARIANT{}
{
    vt = VT_I4;
    lVal = number;
}

Variant::Variant(bool flag) : VARIANT{}
{
    vt = VT_BOOL;
    boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(LPCSTR text) : VARIANT{}
{
    vt = VT_BSTR;
    bstrVal = MakeBstr(text).release();
}

HRESULT Variant::Convert(VARTYPE type)
{
    const HRESULT result = VariantChangeType(this, this, 0, type);
    ThrowIfOutOfMemory(result);
    return result;
}

} // namespace quarnisk
