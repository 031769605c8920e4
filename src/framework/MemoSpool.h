// The temporary file in which a table keeps the long texts of the rows it has delivered, until the host asks for them.
#pragma once

#include "platform/AnsiText.h"
#include "platform/Owned.h"
#include "quarnisk/records.h"

#include <cstdint>
#include <cstdio>

namespace quarnisk
{

// The texts stand back to back, without terminators. The file is deleted with the object.
class CMemoSpool
{
public:
    // Without a name or a directory, a fresh file in the temporary directory. A file that cannot be made shows only
    // when there is something to append.
    explicit CMemoSpool(LPCSTR name = nullptr, LPCSTR directory = nullptr);
    CMemoSpool(const CMemoSpool&) = delete;
    CMemoSpool& operator=(const CMemoSpool&) = delete;
    ~CMemoSpool();

    // Answers the offset of the data. Both throw unless all of the data is transferred.
    std::uint32_t Append(const void* data, std::uint32_t size);
    void ReadAt(void* buffer, std::uint32_t size, std::uint32_t offset);

    bool Holds(std::uint32_t size, std::uint32_t offset) const { return offset <= m_end && size <= m_end - offset; }

private:
    bool Seek(std::uint32_t offset);

    char m_path[MAX_PATH] = ""; // not on the heap, so that nothing can fail between making the file and owning it
    Owned<std::FILE*, std::fclose> m_file;
    std::uint32_t m_end = 0;
};

MemoReference SpoolMemoText(LPCSTR text, CMemoSpool& spool);

// Null for an empty text, and for a reference to more than the spool holds.
OwnedText ReadMemoText(CMemoSpool& spool, const MemoReference& reference);

} // namespace quarnisk
