// What a property of the stand-in can hold, or do in place of answering.
#pragma once

#include <ole2.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace standin
{

struct Empty
{
};

// A null object, or in a list of strings a null BSTR.
struct Nothing
{
};

struct Date
{
    DATE days;
};

Date At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

struct Currency
{
    std::int64_t tenThousandths;
};

// How a call fails: with an error code, or with an exception of the object's own.
enum class Failure
{
    Error,             // Invoke answers E_FAIL
    Exception,         // Invoke answers DISP_E_EXCEPTION
    DeferredException, // the same, with the details left to the deferred fill-in
    OutOfMemory,       // Invoke answers E_OUTOFMEMORY
};

struct List;

// A std::string is a text in UTF-8, and an int a VT_I4.
using Value = std::variant<Empty, Nothing, bool, short, int, float, double, Date, Currency, std::string, List, Failure>;

struct List
{
    std::vector<std::variant<Nothing, int, std::string>> elements;
    LONG lowerBound = 0;
    VARTYPE elementType = VT_BSTR; // or VT_VARIANT
};

template <class... Elements>
List Strings(const Elements&... elements)
{
    return {{elements...}};
}

// The caller owns the result. Throws a Failure that the value is.
VARIANT ToVariant(const Value& value);

// As a call's log shows an argument: 7, true, "text", #36526.500000#, <object>.
std::string Describe(const VARIANT& value);

std::string ToUtf8(BSTR text);

} // namespace standin
