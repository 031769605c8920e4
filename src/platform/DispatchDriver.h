// Late-bound calls on an automation object, by dispatch identifier.
#pragma once

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Variant.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <utility>

namespace quarnisk
{

// Owns one reference to an automation object, or is empty.
class COleDispatchDriver
{
public:
    COleDispatchDriver() = default;
    // Takes over the reference that came with the pointer.
    explicit COleDispatchDriver(LPDISPATCH dispatch) : m_lpDispatch(dispatch) {}
    COleDispatchDriver(const COleDispatchDriver& other);
    COleDispatchDriver(COleDispatchDriver&& other) noexcept : m_lpDispatch(std::exchange(other.m_lpDispatch, nullptr))
    {
    }
    COleDispatchDriver& operator=(COleDispatchDriver other) noexcept;
    ~COleDispatchDriver() { ReleaseDispatch(); }

    // Answers whether the object could be created.
    bool CreateDispatch(LPCWSTR progId);

    void ReleaseDispatch() noexcept
    {
        if (m_lpDispatch)
            std::exchange(m_lpDispatch, nullptr)->Release();
    }

    explicit operator bool() const { return m_lpDispatch != nullptr; }

    // Throws when empty. For callers to whom an empty wrapper's zeros would pass for data.
    void Require() const
    {
        if (!m_lpDispatch)
            AfxThrowOleException(E_POINTER);
    }

protected:
    // The C++ types choose the variant types. An argument is a long, bool, DATE, LPCSTR, VARIANT or wrapper; a result
    // is void, a long, bool, DATE, CString or COleDispatchDriver, or a Variant, which alone is not coerced.
    //
    // A failure is thrown as a CException. An empty wrapper invokes nothing and answers the result's zero value.
    template <class Result>
    Result Get(DISPID id) const
    {
        return Invoke<Result>(id, DISPATCH_PROPERTYGET);
    }

    void Put(DISPID id, const auto& value) const { Invoke<void>(id, DISPATCH_PROPERTYPUT, value); }
    void PutRef(DISPID id, const COleDispatchDriver& object) const;

    template <class Result = void>
    Result Call(DISPID id, const auto&... arguments) const
    {
        return Invoke<Result>(id, DISPATCH_METHOD, arguments...);
    }

private:
    // An argument for the length of one call.
    class Argument
    {
    public:
        explicit Argument(long number) : m_value(Variant(number).Detach()) {}
        explicit Argument(bool flag) : m_value(Variant(flag).Detach()) {}
        explicit Argument(const VARIANT& value) : m_value(value) {}
        explicit Argument(DATE date);
        explicit Argument(LPCSTR text);
        explicit Argument(const COleDispatchDriver& object);

        VARIANTARG m_value{}; // borrows what it points to

    private:
        OwnedBstr m_text;
    };

    template <class Result, class... Values>
    Result Invoke(DISPID id, WORD kind, const Values&... values) const
    {
        if (!m_lpDispatch)
            return Result();

        const std::array<Argument, sizeof...(Values)> arguments{Argument(values)...};
        std::array<VARIANTARG, sizeof...(Values)> lastFirst;
        std::ranges::transform(arguments, lastFirst.rbegin(), &Argument::m_value);

        Variant result;
        InvokeHelper(id, kind, lastFirst, std::is_void_v<Result> ? nullptr : &result);
        if constexpr (!std::is_void_v<Result>)
            return Take<Result>(result);
    }

    void InvokeHelper(DISPID id, WORD kind, std::span<VARIANTARG> lastFirst, VARIANT* result) const;

    template <class Result>
    static Result Take(Variant& result);

    LPDISPATCH m_lpDispatch = nullptr;
};

template <>
long COleDispatchDriver::Take(Variant& result);
template <>
bool COleDispatchDriver::Take(Variant& result);
template <>
DATE COleDispatchDriver::Take(Variant& result);
template <>
CString COleDispatchDriver::Take(Variant& result);
template <>
Variant COleDispatchDriver::Take(Variant& result);
template <>
COleDispatchDriver COleDispatchDriver::Take(Variant& result);

} // namespace quarnisk
