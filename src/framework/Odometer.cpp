#include "framework/Odometer.h"

#include "platform/CString.h"

#include <algorithm>

namespace quarnisk
{

void Odometer::Select(const FieldList& recordFields)
{
    for (Digit& digit : std::span(m_digits).first(m_count))
    {
        const CString caption = CString::LoadString(digit.captionId);
        digit.selected = std::ranges::any_of(
            recordFields, [&](const SelectedField& selected) { return selected.field->GetFieldName() == caption; });
    }
}

void Odometer::Deselect()
{
    for (Digit& digit : m_digits)
        digit.selected = false;
}

void Odometer::Reset()
{
    Reset(m_digits);
}

std::size_t Odometer::ElementOf(std::uint16_t captionId) const
{
    const auto digit = std::ranges::find(m_digits, captionId, &Digit::captionId);
    return digit != m_digits.end() && digit->selected ? digit->element : 0;
}

void Odometer::Reset(std::span<Digit> digits)
{
    for (Digit& digit : digits)
        digit.element = 0;
}

} // namespace quarnisk
