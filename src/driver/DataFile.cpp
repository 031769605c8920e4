#include "driver/DataFile.h"

#include <stdexcept>

namespace quarnisk
{

CTableReader& ReaderOf(const DataFileHandle* handle)
{
    if (!handle || !handle->m_pReader)
        throw std::invalid_argument("the data file is not open");
    return *handle->m_pReader;
}

void OpenFileList::Remove(const DataFileHandle& handle) noexcept
{
    m_handles.remove_if([address = &handle](const DataFileHandle& listed) { return &listed == address; });
}

void OpenFileList::Clear() noexcept
{
    while (!m_handles.empty())
        m_handles.pop_front();
}

} // namespace quarnisk
