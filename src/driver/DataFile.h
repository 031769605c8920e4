// What stands behind the host's data-file handle: an open table, and the reading that is set up on it.
#pragma once

#include "framework/MemoSpool.h"
#include "framework/TableReader.h"

#include <cstdint>
#include <list>
#include <memory>

namespace quarnisk
{

class OpenFileList;

struct DataFileHandle
{
    OpenFileList& m_owner;
    std::unique_ptr<CTableReader> m_pReader = nullptr; // null when the open did not complete
    std::unique_ptr<CMemoSpool> m_pSpool = nullptr;    // null unless a memo field is being read
    std::uint16_t m_keyField = 0;                      // the field number that look-ups compare
};

// Throws for no handle, and for one without a reader.
CTableReader& ReaderOf(const DataFileHandle* handle);

// Owns the handles of one session, and frees those that the host leaves open.
class OpenFileList
{
public:
    OpenFileList() = default;
    OpenFileList(const OpenFileList&) = delete;
    OpenFileList& operator=(const OpenFileList&) = delete;

    DataFileHandle& Add() { return m_handles.emplace_front(*this); }
    void Remove(const DataFileHandle& handle) noexcept;
    // Newest first.
    void Clear() noexcept;

private:
    std::list<DataFileHandle> m_handles;
};

} // namespace quarnisk
