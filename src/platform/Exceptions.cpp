#include "platform/Exceptions.h"

namespace quarnisk
{

COleDispatchException::COleDispatchException(const EXCEPINFO& info)
    : m_wCode(info.wCode), m_strDescription(CString::FromBstr(info.bstrDescription)),
      m_strSource(CString::FromBstr(info.bstrSource)), m_strHelpFile(CString::FromBstr(info.bstrHelpFile)),
      m_dwHelpContext(info.dwHelpContext), m_scError(info.scode)
{
}

} // namespace quarnisk
