#include "outlook/StringArray.h"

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

CString TextOf(BSTR text)
{
    return text ? CString::FromWide(text) : CString();
}

// Reads the element where it is: the array is ours alone, and SafeArrayGetElement would copy it first.
std::optional<CString> ElementOf(const VARIANT& list, LONG index)
{
    void* element = nullptr;
    if (FAILED(SafeArrayPtrOfIndex(list.parray, &index, &element)))
        return std::nullopt;
    if (list.vt == (VT_ARRAY | VT_BSTR))
        return TextOf(*static_cast<const BSTR*>(element));

    const auto* variant = static_cast<const VARIANT*>(element);
    return variant->vt == VT_BSTR ? std::optional(TextOf(variant->bstrVal)) : std::nullopt;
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
