// Apart from the rest of CTextBuffer, so that the standard streams are linked in only where they are used.
#include "convert/TextBuffer.h"

#include <istream>

namespace quarnisk
{

std::istream& ReadWord(std::istream& stream, CTextBuffer& buffer)
{
    char word[256] = "";
    stream >> word;
    buffer.SetText(word);
    return stream;
}

} // namespace quarnisk
