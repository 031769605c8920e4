#include "resources/ResourceLibrary.h"

#include "platform/AnsiText.h"
#include "platform/CString.h"
#include "platform/Owned.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace quarnisk
{
namespace
{

constexpr DWORD RequiredVersion = 0x06000000;
constexpr LPCSTR DefaultLanguage = "res";

std::uint16_t g_nResDllRefs;

// The first two letters of the user's language, such as "en" for "enu"; empty when none is set.
CString GetLanguageSetting()
{
    char language[257] = "";
    GetProfileStringA("intl", "sLanguage", "", language, sizeof language);
    *CharNextA(CharNextA(language)) = '\0';
    return language;
}

// With its drive and its closing separator. A directory that is not known whole is no place to load code from.
std::optional<CString> DirectoryOf(HMODULE module)
{
    char path[3 * PathPartSize + PathDriveSize];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return std::nullopt;

    char drive[PathDriveSize], directory[PathPartSize], name[PathPartSize], extension[PathPartSize];
    SplitPath(path, drive, directory, name, extension);
    CString result = CString(drive) + directory;
    if (result + name + extension != path)
        return std::nullopt;
    return result;
}

OwnedModule LoadCheckedLibrary(const CString& file)
{
    const UINT errorMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    OwnedModule library(LoadLibraryA(file.GetString()));
    SetErrorMode(errorMode);
    if (!library)
        return nullptr;

    const FARPROC getVersion = GetProcAddress(library.get(), "GetResDllVersion");
    return getVersion && static_cast<DWORD>(getVersion()) == RequiredVersion ? std::move(library) : nullptr;
}

OwnedModule FindResDll(HMODULE ownModule, LPCSTR baseName)
{
    const std::optional<CString> directory = DirectoryOf(ownModule);
    if (!directory)
        return nullptr;

    const auto load = [&](const CString& language) {
        return LoadCheckedLibrary(*directory + baseName + language + ".dll");
    };
    const CString language = GetLanguageSetting();
    OwnedModule library = language.IsEmpty() ? nullptr : load(language);
    return library ? std::move(library) : load(DefaultLanguage);
}

} // namespace

HMODULE LoadResDll(HMODULE ownModule, LPCSTR baseName, HMODULE& cache)
{
    if (!cache)
    {
        g_nResDllRefs = 0;
        cache = FindResDll(ownModule, baseName).release();
    }
    if (!cache)
        return ownModule;

    ++g_nResDllRefs;
    return cache;
}

void FreeResDll(HMODULE& cache)
{
    if (cache && --g_nResDllRefs == 0)
        FreeLibrary(std::exchange(cache, nullptr));
}

} // namespace quarnisk
