// Counts through the combinations of elements of an item's multi-valued fields, each of which makes a row.
#pragma once

#include "framework/TableReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quarnisk
{

// Each multi-valued field is a digit, known by its caption id. Only those selected into the record buffer turn.
class Odometer
{
public:
    // From the innermost digit, which turns fastest, outward.
    void AddDigit(std::uint16_t captionId) { m_digits.at(m_count++).captionId = captionId; }
    // Recognizes the digits' fields by their names.
    void Select(const FieldList& recordFields);
    void Deselect();
    void Reset();

    // The element that a field stands on; 0 for one that is no selected digit.
    std::size_t ElementOf(std::uint16_t captionId) const;

    // Moves on to the next combination; after the last, back to the first, answering false. lengthOf(captionId) is
    // asked only for the digits that have to be looked at. If it throws, nothing has moved.
    bool Advance(auto lengthOf)
    {
        for (auto digit = m_digits.begin(); digit != m_digits.end(); ++digit)
        {
            if (digit->selected && digit->element + 1 < lengthOf(digit->captionId))
            {
                ++digit->element;
                Reset({m_digits.begin(), digit});
                return true;
            }
        }
        Reset();
        return false;
    }

private:
    struct Digit
    {
        std::uint16_t captionId = 0;
        bool selected = false;
        std::size_t element = 0;
    };

    static void Reset(std::span<Digit> digits);

    // Every row takes a copy, so they are not on the heap. Those beyond the count are never selected.
    std::array<Digit, 3> m_digits;
    std::size_t m_count = 0;
};

} // namespace quarnisk
