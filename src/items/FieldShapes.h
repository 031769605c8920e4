// The shapes that the item tables' fields take, and the values of dates and times in their two forms.
#pragma once

#include "convert/Dates.h"
#include "framework/FieldDef.h"
#include "framework/FieldValue.h"

namespace quarnisk
{

inline constexpr FieldShape TextShape{DisplayType::Text, KeyType::Text, 256, 256};
inline constexpr FieldShape MemoShape{DisplayType::Memo, KeyType::Text, sizeof(MemoReference), 10};
inline constexpr FieldShape YesNoShape{DisplayType::YesNo, KeyType::UInt8, 2, 1};
inline constexpr FieldShape DateShape{DisplayType::Date, KeyType::UInt32, 4, 4};
inline constexpr FieldShape TimeShape{DisplayType::Text, KeyType::UInt32, 14, 4};
inline constexpr FieldShape NumberShape{DisplayType::Int32, KeyType::Int32, 4, 4};
inline constexpr FieldShape CountShape{DisplayType::UInt32, KeyType::UInt32, 4, 4};
inline constexpr FieldShape RealShape{DisplayType::Number, KeyType::Number, 8, 8};
inline constexpr FieldShape CurrencyShape{DisplayType::Currency, KeyType::UInt32, 8, 4};
inline constexpr FieldShape UnsupportedShape{DisplayType::Unsupported, KeyType::Unsupported, 0, 0};

// Saved reports rely on the widths, although some of the texts do not fit them.
constexpr FieldShape CodedShape(std::uint16_t width)
{
    return {DisplayType::Text, KeyType::Int32, width, 4};
}

inline FieldValue DateValue(DATE date, Form form)
{
    return FieldValue(form == Form::Display ? DayNumberOf(date) : PackDate(date));
}

inline FieldValue TimeValue(DATE date, Form form)
{
    return form == Form::Display ? FieldValue(TimeText(date)) : FieldValue(PackTime(date));
}

} // namespace quarnisk
