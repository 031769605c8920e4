// One of a host's two row buffers, with its null flags.
#pragma once

#include "quarnisk/records.h"

#include <cstdint>
#include <vector>

namespace host
{

// It is as awkward as a host may be: values and flags start at odd addresses, with guard bytes around each.
class Buffer
{
public:
    static constexpr char Filler = '\xA5';

    // Makes room for the next selected field, and answers its offset.
    std::uint16_t Add(std::size_t fieldNumber, std::uint16_t room);

    void* Values() { return m_values.data(); }
    void* Flags() { return m_flags.data() + 1; }

    // By the position of a field among the selected ones.
    std::size_t Position(std::size_t fieldNumber) const;
    const char* Value(std::size_t position) const { return m_values.data() + m_slots.at(position).offset; }
    bool IsNull(std::size_t position) const;

    // Fills all with Filler, so that what the driver has not written shows.
    void Wipe();
    bool GuardsIntact() const;

private:
    struct Slot
    {
        std::size_t fieldNumber, offset, room;
    };

    std::vector<Slot> m_slots;
    std::vector<char> m_values = std::vector<char>(1, Filler);
    std::vector<char> m_flags = std::vector<char>(2, Filler);
};

} // namespace host
