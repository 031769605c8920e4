// The vocabulary of the field tables. A built-in field is one row, which names its shape, its getter and its caption:
//
//     Text<&AppointmentItem::GetLocation>(IDS_LOCATION),
#pragma once

#include "convert/CodedTexts.h"
#include "items/FieldShapes.h"
#include "outlook/OutlookItem.h"
#include "resources/resource.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace quarnisk
{

// What a row asks of one of its fields.
struct FieldRequest
{
    Form form;
    std::size_t element; // of a multi-valued field
};

template <class Item>
struct FieldTableEntry
{
    std::uint16_t captionId;
    FieldShape shape;
    FieldValue (*read)(const Item&, FieldRequest);
    std::size_t (*countElements)(const Item&); // null unless the field is multi-valued
};

// The multi-valued fields stand in the order of their digits, the fastest first.
template <class Item>
using FieldTable = std::span<const FieldTableEntry<Item>>;

// A row in the making, which becomes an entry of any table whose items have the getter.
//
// The getter is a member of the item's wrapper; or, where it takes more than one call, a function (item, form) that
// answers nothing for a null. Convert(result, request) makes the value.
template <auto Getter, auto Convert, bool IsMultiValued = false>
struct FieldRow
{
    std::uint16_t captionId;
    FieldShape shape;

    template <class Item>
    constexpr operator FieldTableEntry<Item>() const
    {
        if constexpr (IsMultiValued)
            return {captionId, shape, Read<Item>, [](const Item& item) { return std::invoke(Getter, item).size(); }};
        else
            return {captionId, shape, Read<Item>, nullptr};
    }

private:
    template <class Item>
    static FieldValue Read(const Item& item, FieldRequest request)
    {
        if constexpr (std::is_member_function_pointer_v<decltype(Getter)>)
            return Convert(std::invoke(Getter, item), request);
        else if (auto result = Getter(item, request.form))
            return Convert(std::move(*result), request);
        else
            return FieldValue::Null();
    }
};

inline FieldValue AsText(CString text, FieldRequest)
{
    return FieldValue(std::move(text));
}

inline FieldValue AsNumber(std::int32_t number, FieldRequest)
{
    return FieldValue(number);
}

inline FieldValue AsOpposite(bool flag, FieldRequest)
{
    return FieldValue(!flag);
}

inline FieldValue AsDate(DATE date, FieldRequest request)
{
    return DateValue(date, request.form);
}

inline FieldValue AsTime(DATE date, FieldRequest request)
{
    return TimeValue(date, request.form);
}

template <CString (*TextOf)(long)>
FieldValue AsCode(std::int32_t code, FieldRequest request)
{
    return request.form == Form::Display ? FieldValue(TextOf(code)) : FieldValue(code);
}

// The list is read afresh for each value, and may have shrunk since its elements were counted.
inline FieldValue AsElement(CStringArray list, FieldRequest request)
{
    return request.element < list.size() ? FieldValue(std::move(list[request.element]))
                                         : FieldValue::Null(FieldValue(CString()));
}

template <auto Getter>
constexpr auto Text(std::uint16_t captionId)
{
    return FieldRow<Getter, AsText>{captionId, TextShape};
}

template <auto Getter>
constexpr auto Memo(std::uint16_t captionId)
{
    return FieldRow<Getter, AsText>{captionId, MemoShape};
}

template <auto Getter>
constexpr auto YesNo(std::uint16_t captionId)
{
    return FieldRow<Getter, AsNumber>{captionId, YesNoShape};
}

template <auto Getter>
constexpr auto YesUnless(std::uint16_t captionId)
{
    return FieldRow<Getter, AsOpposite>{captionId, YesNoShape};
}

template <auto Getter>
constexpr auto Date(std::uint16_t captionId)
{
    return FieldRow<Getter, AsDate>{captionId, DateShape};
}

template <auto Getter>
constexpr auto TimeOfDay(std::uint16_t captionId)
{
    return FieldRow<Getter, AsTime>{captionId, TimeShape};
}

template <auto Getter>
constexpr auto Number(std::uint16_t captionId)
{
    return FieldRow<Getter, AsNumber>{captionId, NumberShape};
}

template <auto Getter>
constexpr auto Count(std::uint16_t captionId)
{
    return FieldRow<Getter, AsNumber>{captionId, CountShape};
}

template <auto Getter, CString (*TextOf)(long)>
constexpr auto Coded(std::uint16_t captionId, std::uint16_t width)
{
    return FieldRow<Getter, AsCode<TextOf>>{captionId, CodedShape(width)};
}

template <auto Getter>
constexpr auto MultiValued(std::uint16_t captionId)
{
    return FieldRow<Getter, AsElement, true>{captionId, TextShape};
}

// A table of the fields that every item has, followed by the given ones.
template <class Item, std::size_t OwnCount>
consteval auto MakeFieldTable(const FieldTableEntry<Item> (&own)[OwnCount])
{
    constexpr FieldTableEntry<Item> common[] = {
        Text<&OutlookItem::GetBillingInformation>(IDS_BILLING_INFORMATION),
        Date<&OutlookItem::GetCreationTime>(IDS_CREATION_DATE),
        TimeOfDay<&OutlookItem::GetCreationTime>(IDS_CREATION_TIME),
        Coded<&OutlookItem::GetImportance, ImportanceText>(IDS_IMPORTANCE, 18),
        Date<&OutlookItem::GetLastModificationTime>(IDS_LAST_MODIFICATION_DATE),
        TimeOfDay<&OutlookItem::GetLastModificationTime>(IDS_LAST_MODIFICATION_TIME),
        Text<&OutlookItem::GetMessageClass>(IDS_MESSAGE_CLASS),
        Text<&OutlookItem::GetMileage>(IDS_MILEAGE),
        YesNo<&OutlookItem::GetNoAging>(IDS_NO_AGING),
        Text<&OutlookItem::GetOutlookInternalVersion>(IDS_OUTLOOK_INTERNAL_VERSION),
        Text<&OutlookItem::GetOutlookVersion>(IDS_OUTLOOK_VERSION),
        YesNo<&OutlookItem::GetSaved>(IDS_SAVED),
        Coded<&OutlookItem::GetSensitivity, SensitivityText>(IDS_SENSITIVITY, 21),
        Number<&OutlookItem::GetSize>(IDS_SIZE),
        Text<&OutlookItem::GetSubject>(IDS_SUBJECT),
        YesUnless<&OutlookItem::GetUnRead>(IDS_READ),
    };

    std::array<FieldTableEntry<Item>, std::size(common) + OwnCount> table{};
    std::ranges::copy(own, std::ranges::copy(common, table.begin()).out);
    return table;
}

} // namespace quarnisk
