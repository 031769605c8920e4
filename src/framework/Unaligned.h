// Access to the host's buffers, in which a value may start at any byte.
#pragma once

#include <cstring>

namespace quarnisk
{

template <class Value>
Value LoadUnaligned(const void* source)
{
    Value value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <class Value>
void StoreUnaligned(void* destination, const Value& value)
{
    std::memcpy(destination, &value, sizeof value);
}

} // namespace quarnisk
