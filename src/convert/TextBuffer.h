// A heap text that knows its room, and that may hold no text at all.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quarnisk
{

// An operation that runs out of memory throws and leaves the buffer as it was.
class CTextBuffer
{
public:
    // Where LoadText finds its strings; null stands for the program that loaded us.
    static inline HINSTANCE s_hTextModule = nullptr;

    // Null when there is no text.
    LPCSTR GetText() const { return m_text ? m_text->c_str() : nullptr; }
    // The room without the NUL. After SetTextN, AllocateText and ReserveText the text may be shorter.
    std::size_t GetLength() const { return m_text ? m_text->size() : 0; }

    // Null leaves no text.
    void SetText(LPCSTR text);
    // At most `count` bytes of the text, in room for `count`. Null changes nothing and answers false.
    bool SetTextN(LPCSTR text, std::size_t count);
    void LoadText(UINT stringId);
    void FreeText() { m_text.reset(); }

    // Sizes count the NUL. AllocateText starts an empty text; ReserveText keeps as much of the old one as fits.
    void AllocateText(std::size_t size);
    char* ReserveText(std::size_t size);
    void ShrinkText();

    CTextBuffer& AppendText(LPCSTR text);
    // The character must be one that never ends a double-byte character, such as a control character.
    void ReplaceChar(char character, std::string_view replacement);

private:
    std::string_view View() const { return m_text ? m_text->c_str() : ""; }

    std::optional<std::string> m_text; // padded with NULs to its room
};

// Reads one whitespace-delimited word of at most 255 characters.
std::istream& ReadWord(std::istream& stream, CTextBuffer& buffer);

} // namespace quarnisk
