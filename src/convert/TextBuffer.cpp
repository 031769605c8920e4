#include "convert/TextBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quarnisk
{
namespace
{

std::string InRoom(std::string_view text, std::size_t room)
{
    std::string result(text.substr(0, room));
    result.resize(room);
    return result;
}

// Even a size of 0 has to hold the NUL.
std::size_t RoomOf(std::size_t size)
{
    return std::max<std::size_t>(size, 1) - 1;
}

} // namespace

void CTextBuffer::SetText(LPCSTR text)
{
    if (text)
        m_text = std::string(text);
    else
        FreeText();
}

bool CTextBuffer::SetTextN(LPCSTR text, std::size_t count)
{
    if (text)
        m_text = InRoom({text, strnlen(text, count)}, count);
    return text != nullptr;
}

void CTextBuffer::LoadText(UINT stringId)
{
    char text[512] = "";
    LoadStringA(s_hTextModule, stringId, text, sizeof text);
    SetText(text);
}

void CTextBuffer::AllocateText(std::size_t size)
{
    m_text = InRoom("", RoomOf(size));
}

char* CTextBuffer::ReserveText(std::size_t size)
{
    if (!m_text || GetLength() != RoomOf(size))
        m_text = InRoom(View(), RoomOf(size));
    return m_text->data();
}

void CTextBuffer::ShrinkText()
{
    if (View().size() != GetLength())
        m_text = std::string(View());
}

CTextBuffer& CTextBuffer::AppendText(LPCSTR text)
{
    m_text = std::string(View()) + (text ? text : "");
    return *this;
}

void CTextBuffer::ReplaceChar(char character, std::string_view replacement)
{
    std::string_view rest = View();
    std::size_t at = rest.find(character);
    if (at == rest.npos)
        return;

    std::string replaced;
    for (; at != rest.npos; at = rest.find(character))
    {
        replaced.append(rest.substr(0, at)).append(replacement);
        rest.remove_prefix(at + 1);
    }
    m_text = std::move(replaced.append(rest));
}

} // namespace quarnisk
