#include "host/Buffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace host
{

std::uint16_t Buffer::Add(std::size_t fieldNumber, std::uint16_t room)
{
    const std::size_t offset = m_values.size();
    if (offset > UINT16_MAX)
        throw std::runtime_error("the chosen fields do not fit one buffer");

    m_slots.push_back({fieldNumber, offset, room});
    m_values.resize((offset + room + 1) | 1, Filler);
    m_flags.resize(m_flags.size() + sizeof(quarnisk::NullFlag), Filler);
    return static_cast<std::uint16_t>(offset);
}

std::size_t Buffer::Position(std::size_t fieldNumber) const
{
    return std::ranges::find(m_slots, fieldNumber, &Slot::fieldNumber) - m_slots.begin();
}

bool Buffer::IsNull(std::size_t position) const
{
    std::uint16_t flag;
    std::memcpy(&flag, &m_flags.at(1 + position * sizeof flag), sizeof flag);
    if (flag > 1)
        throw std::logic_error("the driver has not set a null flag");
    return flag == 1;
}

void Buffer::Wipe()
{
    std::ranges::fill(m_values, Filler);
    std::ranges::fill(m_flags, Filler);
}

bool Buffer::GuardsIntact() const
{
    const auto isGuarded = [this](const Slot& slot) {
        return m_values[slot.offset - 1] == Filler && m_values[slot.offset + slot.room] == Filler;
    };
    return std::ranges::all_of(m_slots, isGuarded) && m_flags.front() == Filler && m_flags.back() == Filler;
}

} // namespace host
