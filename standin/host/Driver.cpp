#include "host/Driver.h"

#include <algorithm>

namespace host
{
namespace
{

std::string Explain(const std::string& exportName, Status status, std::string message)
{
    std::ranges::replace(message, '\n', ' ');
    return exportName + " failed with status " + std::to_string(static_cast<int>(status)) +
           (message.empty() ? "" : ": " + message);
}

} // namespace

Driver::Driver(const std::string& path) : m_module(LoadLibraryA(path.c_str()), FreeLibrary) {}

void* Driver::Address(const char* name) const
{
    if (!m_module)
        throw std::runtime_error("the driver cannot be loaded; quarnisk.dll belongs beside this program");
    const FARPROC address = GetProcAddress(m_module.get(), name);
    if (!address)
        throw std::runtime_error(std::string("the driver does not export ") + name);
    return reinterpret_cast<void*>(address);
}

ExportError::ExportError(const std::string& exportName, Status status, const std::string& message)
    : std::runtime_error(Explain(exportName, status, message)), exportName(exportName), status(status)
{
}

void Check(const char* exportName, Status status, const char* message)
{
    if (status != Status::Ok)
        throw ExportError(exportName, status, message);
}

} // namespace host
