#include "server/Value.h"

#include <chrono>
#include <cstring>

namespace standin
{
namespace
{

template <class Field>
VARIANT Tagged(VARTYPE type, Field field)
{
    VARIANT result{};
    result.vt = type;
    std::memcpy(&result.llVal, &field, sizeof field);
    return result;
}

struct MakeVariant
{
    VARIANT operator()(Empty) const { return {}; }
    VARIANT operator()(Nothing) const { return Tagged<IDispatch*>(VT_DISPATCH, nullptr); }
    VARIANT operator()(bool flag) const { return Tagged(VT_BOOL, flag ? VARIANT_TRUE : VARIANT_FALSE); }
    VARIANT operator()(short number) const { return Tagged(VT_I2, number); }
    VARIANT operator()(int number) const { return Tagged(VT_I4, number); }
    VARIANT operator()(float number) const { return Tagged(VT_R4, number); }
    VARIANT operator()(double number) const { return Tagged(VT_R8, number); }
    VARIANT operator()(Date date) const { return Tagged(VT_DATE, date.days); }
    VARIANT operator()(Currency amount) const { return Tagged(VT_CY, amount.tenThousandths); }
    VARIANT operator()(Failure failure) const { throw failure; }

    VARIANT operator()(const std::string& text) const
    {
        const int size = static_cast<int>(text.size());
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
        const BSTR wide = SysAllocStringLen(nullptr, length);
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide, length);
        return Tagged(VT_BSTR, wide);
    }

    VARIANT operator()(const List& list) const
    {
        SAFEARRAYBOUND bounds{list.elements.size(), list.lowerBound};
        SAFEARRAY* array = SafeArrayCreate(list.elementType, 1, &bounds);
        for (std::size_t i = 0; i < list.elements.size(); ++i)
        {
            const VARIANT element = std::visit(*this, list.elements[i]);
            if (list.elementType == VT_VARIANT)
                static_cast<VARIANT*>(array->pvData)[i] = element;
            else if (element.vt == VT_BSTR)
                static_cast<BSTR*>(array->pvData)[i] = element.bstrVal;
        }
        return Tagged(VT_ARRAY | list.elementType, array);
    }
};

} // namespace

Date At(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    using namespace std::chrono;
    const days count = sys_days(std::chrono::year(year) / month / day) - sys_days(1899y / 12 / 30);
    return {count.count() + (hour * 3600 + minute * 60 + second) / 86400.0};
}

VARIANT ToVariant(const Value& value)
{
    return std::visit(MakeVariant(), value);
}

std::string Describe(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_EMPTY:
        return "<empty>";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BOOL:
        return value.boolVal == VARIANT_TRUE ? "true" : value.boolVal == VARIANT_FALSE ? "false" : "<bad boolean>";
    case VT_BSTR:
        return value.bstrVal ? '"' + ToUtf8(value.bstrVal) + '"' : "<null text>";
    case VT_DATE:
        return '#' + std::to_string(value.date) + '#';
    case VT_DISPATCH:
        return value.pdispVal ? "<object>" : "<nothing>";
    default:
        return "<type " + std::to_string(value.vt) + ">";
    }
}

std::string ToUtf8(BSTR text)
{
    const int length = SysStringLen(text);
    std::string result(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), result.size(), nullptr, nullptr);
    return result;
}

} // namespace standin
