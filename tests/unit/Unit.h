// What the tests of the driver's inner parts share.
#pragma once

#include "platform/CString.h"
#include "support/Test.h"

template <>
struct doctest::StringMaker<quarnisk::CString>
{
    static String convert(const quarnisk::CString& text) { return text.GetString(); }
};

using namespace quarnisk;
