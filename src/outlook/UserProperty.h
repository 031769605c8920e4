// One user-defined property of an item.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

// What GetType answers, as far as the driver knows the types.
enum UserPropertyType : long
{
    TextProperty = 1,
    DurationProperty = 3,
    DateTimeProperty = 5,
    YesNoProperty = 6,
    KeywordsProperty = 11,
    PercentProperty = 12,
    CurrencyProperty = 14,
    NumberProperty = 40,
};

class UserProperty : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    CString GetFormula() const { return Get<CString>(0x67); }
    void SetFormula(LPCSTR text) const { Put(0x67, text); }
    CString GetName() const { return Get<CString>(0x3001); }
    Dispatch GetParent() const { return Get<Dispatch>(0xf001); }
    long GetType() const { return Get<long>(0x6d); }
    CString GetValidationFormula() const { return Get<CString>(0x68); }
    void SetValidationFormula(LPCSTR text) const { Put(0x68, text); }
    CString GetValidationText() const { return Get<CString>(0x69); }
    void SetValidationText(LPCSTR text) const { Put(0x69, text); }
    Variant GetValue() const { return Get<Variant>(0x0); }
    void SetValue(const VARIANT& value) const { Put(0x0, value); }

    void Delete() const { Call(0x6c); }
};

} // namespace quarnisk
