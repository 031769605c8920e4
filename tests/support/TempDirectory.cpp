#include "support/TempDirectory.h"

#include "support/Test.h"

#include <windows.h>

TempDirectory::TempDirectory(const std::string& prefix)
{
    static int count;
    char parent[MAX_PATH];
    REQUIRE(GetTempPathA(MAX_PATH, parent));
    do
        m_path = parent + prefix + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
    while (!CreateDirectoryA(m_path.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempDirectory::~TempDirectory()
{
    for (const std::string& name : Files())
        DeleteFileA((*this / name).c_str());
    RemoveDirectoryA(m_path.c_str());
}

std::vector<std::string> TempDirectory::Files() const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((*this / "*").c_str(), &found);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    }
    FindClose(search);
    return names;
}

std::string TempDirectory::Install(const std::string& builtFile, const std::string& name) const
{
    char source[MAX_PATH];
    REQUIRE(SearchPathA(nullptr, builtFile.c_str(), nullptr, MAX_PATH, source, nullptr));
    REQUIRE(CopyFileA(source, (*this / name).c_str(), FALSE));
    return *this / name;
}
