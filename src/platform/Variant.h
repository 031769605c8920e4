// A VARIANT that owns what it holds.
#pragma once

#include "platform/Owned.h"

namespace quarnisk
{

// Null gives null.
OwnedBstr MakeBstr(LPCSTR text);

class Variant : public VARIANT
{
public:
    Variant() : VARIANT{} {}
    explicit Variant(long number);
    explicit Variant(bool flag);
    explicit Variant(LPCSTR text);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant&&) = delete;

    ~Variant()
    {
        // Most results are numbers or have been handed on, and are not worth a call into OLE.
        if (vt > VT_DATE && vt != VT_BOOL)
            VariantClear(this);
    }

    // Converts the value in place, and leaves it as it was when that fails.
    HRESULT ChangeType(VARTYPE type) { return vt == type ? S_OK : Convert(type); }

    // Hands what it holds to the caller.
    VARIANT Detach() noexcept
    {
        const VARIANT held = *this;
        vt = VT_EMPTY;
        return held;
    }

private:
    HRESULT Convert(VARTYPE type);
};

} // namespace quarnisk
