// The exceptions that the platform layer raises. Every export turns them into a status.
#pragma once

#include "platform/CString.h"
#include "platform/Win32.h"

#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace quarnisk
{

// A failed automation call.
class CException : public std::exception
{
};

// The call itself failed, or its result is not of the type asked for.
class COleException : public CException
{
public:
    explicit COleException(HRESULT code) : m_sc(code) {}

    HRESULT m_sc;
};

// The object that was called raised an error of its own.
class COleDispatchException : public CException
{
public:
    explicit COleDispatchException(const EXCEPINFO& info);

    WORD m_wCode;
    CString m_strDescription;
    CString m_strSource;
    CString m_strHelpFile;
    DWORD m_dwHelpContext;
    SCODE m_scError;
};

// OLE is out of memory. It is no CException, so that code which shrugs off a failed call cannot shrug this off too.
class CMemoryException : public std::bad_alloc
{
};

inline void ThrowIfOutOfMemory(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw CMemoryException();
}

// Raises the exception for a failure code.
[[noreturn]] inline void AfxThrowOleException(HRESULT failure)
{
    ThrowIfOutOfMemory(failure);
    throw COleException(failure);
}

// The result of `call`, or nothing when an automation call in it fails.
template <class Call>
auto Attempt(Call&& call) -> std::optional<decltype(call())>
{
    try
    {
        return std::forward<Call>(call)();
    }
    catch (const CException&)
    {
        return std::nullopt;
    }
}

} // namespace quarnisk
