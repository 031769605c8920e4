#include "framework/MemoSpool.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace quarnisk
{
namespace
{

// One less than a reference can address, so that the length of any text with its NUL fits 32 bits too.
constexpr std::uint32_t LargestSpool = std::numeric_limits<std::uint32_t>::max() - 1;

bool MakeTemporaryFile(char (&path)[MAX_PATH])
{
    char directory[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, directory);
    return GetTempFileNameA(length > 0 && length < MAX_PATH ? directory : "..", "memo", 0, path) != 0;
}

bool JoinPath(char (&path)[MAX_PATH], LPCSTR directory, LPCSTR name)
{
    if (std::strlen(directory) + 1 + std::strlen(name) >= MAX_PATH)
        return false;
    return SafeStrCat(SafeStrCat(SafeStrCpy(path, directory), "\\"), name);
}

} // namespace

CMemoSpool::CMemoSpool(LPCSTR name, LPCSTR directory)
{
    if (!(name && directory ? JoinPath(m_path, directory, name) : MakeTemporaryFile(m_path)))
    {
        *m_path = '\0';
        return;
    }

    // Unbuffered, so that a full disk fails the very row whose text it loses.
    m_file.reset(std::fopen(m_path, "w+b"));
    if (m_file)
        std::setvbuf(m_file.get(), nullptr, _IONBF, 0);
}

CMemoSpool::~CMemoSpool()
{
    m_file.reset();
    if (*m_path)
        DeleteFileA(m_path);
}

std::uint32_t CMemoSpool::Append(const void* data, std::uint32_t size)
{
    // Writing at m_end rather than at the end of the file covers whatever a failed write has left there.
    const std::uint32_t start = m_end;
    if (size > 0 && (size > LargestSpool - start || !Seek(start) || std::fwrite(data, size, 1, m_file.get()) != 1))
        throw std::runtime_error("a memo cannot be spooled");
    m_end += size;
    return start;
}

void CMemoSpool::ReadAt(void* buffer, std::uint32_t size, std::uint32_t offset)
{
    if (!Seek(offset) || std::fread(buffer, 1, size, m_file.get()) != size)
        throw std::runtime_error("a memo cannot be read back");
}

bool CMemoSpool::Seek(std::uint32_t offset)
{
    const std::fpos_t position = offset; // 64 bits wide, where fseek's long would stop at 2 GiB
    return m_file && std::fsetpos(m_file.get(), &position) == 0;
}

MemoReference SpoolMemoText(LPCSTR text, CMemoSpool& spool)
{
    const std::uint32_t length = std::strlen(text);
    return {MemoReference::Tag, length, spool.Append(text, length)};
}

OwnedText ReadMemoText(CMemoSpool& spool, const MemoReference& reference)
{
    if (reference.length == 0 || !spool.Holds(reference.length, reference.offset))
        return nullptr;

    auto text = std::make_unique_for_overwrite<char[]>(reference.length + 1);
    spool.ReadAt(text.get(), reference.length, reference.offset);
    text[reference.length] = '\0';
    return text;
}

} // namespace quarnisk
