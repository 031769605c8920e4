#include "outlook/StringArray.h"

#include "platform/Exceptions.h"
#include "platform/Variant.h"
#include "platform/WideText.h"
#include "platform/WinApp.h"

#include <cstdint>
#include <optional>

namespace quarnisk
{
namespace
{

bool IsStringList(const VARIANT& value)
{
    const bool holdsStrings = value.vt == (VT_ARRAY | VT_BSTR) || value.vt == (VT_ARRAY | VT_VARIANT);
    return holdsStrings && SafeArrayGetDim(value.parray) == 1;
}

std::optional<CString> ElementOf(const VARIANT& list, LONG index)
{
    Variant element;
    void* destination = static_cast<VARIANT*>(&element);
    if (list.vt == (VT_ARRAY | VT_BSTR))
    {
        element.vt = VT_BSTR;
        destination = &element.bstrVal;
    }

    const HRESULT read = SafeArrayGetElement(list.parray, &index, destination);
    ThrowIfOutOfMemory(read);
    if (FAILED(read) || element.vt != VT_BSTR)
        return std::nullopt;

    TaskMemory<char> text;
    ThrowIfOutOfMemory(WideToAnsi(element.bstrVal, text));
    return CString(text.get());
}

} // namespace

CStringArray StringsOf(const VARIANT& value)
{
    CStringArray strings;
    LONG first = 0;
    LONG last = 0;
    if (!IsStringList(value) || FAILED(SafeArrayGetLBound(value.parray, 1, &first)) ||
        FAILED(SafeArrayGetUBound(value.parray, 1, &last)))
        return strings;

    for (std::int64_t index = first; index <= last; ++index)
    {
        if (std::optional<CString> element = ElementOf(value, static_cast<LONG>(index)))
            strings.push_back(std::move(*element));
        else
            AfxMessageBox("Failed to read safe array");
    }
    return strings;
}

CString JoinStrings(const CStringArray& strings)
{
    CString joined;
    for (const CString& text : strings)
    {
        if (&text != &strings.front())
            joined += ", ";
        joined += text;
    }
    return joined;
}

} // namespace quarnisk
