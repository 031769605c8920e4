#include "items/UserFields.h"

#include "items/FieldShapes.h"
#include "outlook/StringArray.h"
#include "outlook/UserProperty.h"
#include "platform/AnsiText.h"
#include "platform/WinApp.h"
#include "resources/resource.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <span>

namespace quarnisk
{
namespace
{

// The user has been told, and the field reads 0.
FieldValue Unexpected(LPCSTR message)
{
    AfxMessageBox(message);
    return {};
}

bool ConvertTo(VARTYPE type, Variant& value)
{
    return value.vt != VT_EMPTY && SUCCEEDED(value.ChangeType(type));
}

std::optional<double> RealOf(const VARIANT& value)
{
    if (value.vt == VT_R4)
        return value.fltVal;
    return value.vt == VT_R8 ? std::optional(value.dblVal) : std::nullopt;
}

FieldValue ReadText(Variant& value, Form)
{
    if (!ConvertTo(VT_BSTR, value))
        return FieldValue::Null();

    char text[TextShape.displayLength];
    return FieldValue(CString(SafeStrCpyN(text, CString::FromBstr(value.bstrVal).GetString(), sizeof text)));
}

FieldValue ReadDuration(Variant& value, Form)
{
    if (value.vt != VT_I2 && value.vt != VT_I4)
        return Unexpected("In case olDuration, no VT matches");
    return FieldValue(static_cast<std::int32_t>(value.vt == VT_I2 ? value.iVal : value.lVal));
}

template <FieldValue (*ValueOf)(DATE, Form)>
FieldValue ReadDateTime(Variant& value, Form form)
{
    return ConvertTo(VT_DATE, value) ? ValueOf(value.date, form) : FieldValue::Null();
}

FieldValue ReadYesNo(Variant& value, Form)
{
    const bool hasBoolean = value.vt == VT_BOOL || value.vt == VT_I2 || value.vt == VT_I4;
    return FieldValue(hasBoolean && value.boolVal == VARIANT_TRUE);
}

FieldValue ReadKeywords(Variant& value, Form)
{
    return FieldValue(value.vt == VT_BSTR ? CString::FromBstr(value.bstrVal) : JoinStrings(StringsOf(value)));
}

FieldValue ReadPercent(Variant& value, Form)
{
    const std::optional<double> fraction = RealOf(value);
    return fraction ? FieldValue(*fraction * 100.0) : Unexpected("In case olPercent, no VT matches");
}

// The key has but 32 bits, for the amount in hundredths.
FieldValue ReadCurrency(Variant& value, Form form)
{
    if (!ConvertTo(VT_CY, value))
        return FieldValue::Null();

    const std::int64_t tenThousandths = value.cyVal.int64;
    if (form == Form::Display)
        return FieldValue(static_cast<double>(tenThousandths) / 10'000);

    using KeyLimits = std::numeric_limits<std::int32_t>;
    const std::int64_t hundredths = tenThousandths / 100 + tenThousandths % 100 / 50; // halves round away from zero
    return FieldValue(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(hundredths, KeyLimits::min(), KeyLimits::max())));
}

FieldValue ReadNumber(Variant& value, Form)
{
    const std::optional<double> number = RealOf(value);
    return number ? FieldValue(*number) : Unexpected("In case olNumber, no VT matches");
}

FieldValue ReadUnsupported(Variant&, Form)
{
    return Unexpected("Unknown ole data type");
}

// One field that a property of some type gives.
struct UserFieldKind
{
    long propertyType;
    LPCSTR part; // between the property's name and the localized suffix
    FieldShape shape;
    FieldValue (*read)(Variant&, Form);

    CString FieldName(const CString& property, const CString& suffix) const { return property + part + suffix; }
};

// In the order of the types.
constexpr UserFieldKind s_UserFieldKinds[] = {
    {TextProperty, "", TextShape, ReadText},
    {DurationProperty, " (minutes)", CountShape, ReadDuration},
    {DateTimeProperty, " (Date)", DateShape, ReadDateTime<DateValue>},
    {DateTimeProperty, " (Time)", TimeShape, ReadDateTime<TimeValue>},
    {YesNoProperty, "", YesNoShape, ReadYesNo},
    {KeywordsProperty, "", TextShape, ReadKeywords},
    {PercentProperty, "", RealShape, ReadPercent},
    {CurrencyProperty, "", CurrencyShape, ReadCurrency},
    {NumberProperty, "", RealShape, ReadNumber},
};
static_assert(std::ranges::is_sorted(s_UserFieldKinds, {}, &UserFieldKind::propertyType));

constexpr UserFieldKind s_UnsupportedKind[] = {{0, "", UnsupportedShape, ReadUnsupported}};

std::span<const UserFieldKind> KindsOf(long propertyType)
{
    const std::span kinds = std::ranges::equal_range(s_UserFieldKinds, propertyType, {}, &UserFieldKind::propertyType);
    return kinds.empty() ? s_UnsupportedKind : kinds;
}

class UserFieldCollector
{
public:
    void AddPropertiesOf(const UserProperties& properties)
    {
        for (long index = 1; index <= properties.GetCount(); ++index)
        {
            const UserProperty property{properties.Item(Variant{index})};
            const CString name = property.GetName();
            Add(name, KindsOf(property.GetType()));
        }
    }

    std::vector<CUserFieldInfo> TakeFields() { return std::move(m_fields); }

private:
    void Add(const CString& property, std::span<const UserFieldKind> kinds)
    {
        if (UserFieldExists(property, kinds))
            return;
        for (const UserFieldKind& kind : kinds)
            m_names.insert(m_fields.emplace_back(kind.FieldName(property, m_suffix), kind.shape).GetFieldName());
    }

    bool UserFieldExists(const CString& property, std::span<const UserFieldKind> kinds) const
    {
        return std::ranges::any_of(
            kinds, [&](const auto& kind) { return m_names.contains(kind.FieldName(property, m_suffix)); });
    }

    const CString m_suffix = CString::LoadString(IDS_USER_DEFINED);
    std::vector<CUserFieldInfo> m_fields;
    std::set<CString> m_names;
};

struct FoundProperty
{
    UserProperty property;
    const UserFieldKind* kind;
};

std::optional<FoundProperty> FindUserProperty(const UserProperties& properties, const CString& fieldName)
{
    const CString suffix = CString::LoadString(IDS_USER_DEFINED);
    for (long index = 1; index <= properties.GetCount(); ++index)
    {
        UserProperty property{properties.Item(Variant{index})};
        const std::span<const UserFieldKind> kinds = KindsOf(property.GetType());
        const CString name = property.GetName();
        for (const UserFieldKind& kind : kinds)
        {
            if (kind.FieldName(name, suffix) == fieldName)
                return FoundProperty{std::move(property), &kind};
        }
    }
    return std::nullopt;
}

// A field has the shape of the first property of its name in the folder; on another item that name may have another
// type.
bool Fits(const UserFieldKind& kind, const FieldShape& field, Form form)
{
    return kind.shape.displayType == field.displayType &&
           (form == Form::Display || kind.shape.keyType == field.keyType);
}

} // namespace

std::vector<CUserFieldInfo> CollectUserFields(const Items& items, UserProperties (*propertiesOf)(const Dispatch&))
{
    UserFieldCollector collector;
    for (long index = 1; index <= items.GetCount(); ++index)
        collector.AddPropertiesOf(propertiesOf(items.Item(Variant{index})));
    return collector.TakeFields();
}

FieldValue ReadUserPropertyValue(const UserProperties& properties, const CFieldDef& field, Form form)
{
    const std::optional<FoundProperty> found = FindUserProperty(properties, field.GetFieldName());
    if (!found)
        return FieldValue::Null();

    // The type is asked for once more, with the value: one that has changed since the search does not fit either.
    Variant value = found->property.GetValue();
    const long type = found->property.GetType();
    const FieldShape& shape = field.GetShape();
    if (KindsOf(type).front().propertyType == found->kind->propertyType && Fits(*found->kind, shape, form))
        return found->kind->read(value, form);

    if (type == DateTimeProperty && shape.displayType != DateShape.displayType &&
        shape.displayType != TimeShape.displayType)
        AfxMessageBox(form == Form::Display ? "Unknown date time field" : "Invalid index date time field");
    return FieldValue::Null();
}

} // namespace quarnisk
