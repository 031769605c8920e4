/*
 * Checks the text helpers: splitting paths, bounded copies and searches, number and word handling,
 * wide and narrow conversion, the growing text buffer and LIKE patterns. Small helpers turn a
 * result and its flags or length into one text, so a single comparison covers all of it. The last
 * suite repeats the critical cases in code page 932, where the second byte of a character can look
 * like a backslash or a lead byte.
 */
#include "convert/Like.h"
#include "convert/TextBuffer.h"
#include "convert/TextUtilities.h"
#include "platform/AnsiText.h"
#include "platform/WideText.h"
#include "unit/Unit.h"

#include <clocale>
#include <sstream>

namespace
{

// The parts of a path, and its flags in hexadecimal.
std::string Split(LPCSTR path)
{
    // The question marks would show up in the result if a part were left unwritten.
    char drive[3] = "?", directory[256] = "?", name[256] = "?", extension[256] = "?";
    const int flags = SplitPath(path, drive, directory, name, extension);
    // Any part may be declined with null, and the flags must not change for it.
    CHECK(SplitPath(path, nullptr, nullptr, nullptr, nullptr) == flags);
    std::ostringstream parts;
    parts << drive << '|' << directory << '|' << name << '|' << extension << '|' << std::hex << flags;
    return parts.str();
}

// Copies into exactly size bytes and checks that the byte after them is untouched.
CString CopyInto(std::size_t size, LPCSTR source)
{
    std::string buffer(size + 1, '?');
    SafeStrCpyN(buffer.data(), source, size);
    CHECK(buffer.back() == '?');
    return buffer.c_str();
}

std::string State(const CTextBuffer& buffer)
{
    return (buffer.GetText() ? buffer.GetText() : "<none>") + ("/" + std::to_string(buffer.GetLength()));
}

} // namespace

TEST_SUITE_BEGIN("units");

TEST_CASE("paths are split into their parts")
{
    // The flags add up: 10 for a drive, 8 for a directory, 4 for a name, 2 for an extension and 1
    // for a wildcard. All but the wildcard make 1e.
    CHECK(Split("C:\\bin\\quarnisk.dll") == "C:|\\bin\\|quarnisk|.dll|1e");
    CHECK(Split("c:") == "c:||||10");
    // A digit is no drive letter, so the colon stays in the name.
    CHECK(Split("1:a") == "||1:a||4");
    CHECK(Split("a\\dir.d/file") == "|a\\dir.d/|file||c");
    CHECK(Split(".profile") == "|||.profile|6");
    CHECK(Split("a.b.") == "||a.b|.|6");
    CHECK(Split("*.dll") == "||*|.dll|7");
    CHECK(Split("?/a.d?l") == "|?/|a|.d?l|f");
    CHECK(Split(nullptr) == "||||0");
    // A directory too long for its buffer is cut to 255 characters, and the name after it is still
    // found.
    CHECK(Split((std::string(300, 'd') + "\\a").c_str()) == "|" + std::string(255, 'd') + "|a||c");
}

TEST_CASE("copies and comparisons take null in their stride and stay within their room")
{
    char text[8] = "old";
    CHECK(CString(SafeStrCat(text, nullptr)) == "old");
    CHECK(CString(SafeStrCat(text, "er")) == "older");
    CHECK(CString(SafeStrCpy(text, nullptr)) == "");
    CHECK(
        (!SafeStrCpy(nullptr, "a") && !SafeStrCat(nullptr, "a") && !SafeStrCpyN(text, "a", 0) && !SafeStrDup(nullptr)));
    CHECK((SafeStrCmp(nullptr, "") == 0 && SafeStrCmp("a", "A") != 0 && SafeStrCmpI("a", "A") == 0));
    // The size includes the terminator, so a size of 1 leaves no room for text.
    CHECK(CopyInto(1, "abc") == "");
    CHECK(CopyInto(3, "abc") == "ab");
    CHECK(CopyInto(4, "abc") == "abc");

    CHECK(CopyBytes(text, "abcd", 5) == 5);
    // Source and target overlap by four bytes; copying forward byte by byte would repeat the first
    // letter.
    CHECK(CString(static_cast<char*>(MoveBytes(text + 1, text, 5))) == "abcd");
}

TEST_CASE("searches stop at their limit")
{
    const LPCSTR text = "aab";
    CHECK((FindChar(text, 'b') == text + 2 && FindCharN(text, 'b', 3) == text + 2 && SkipChar(text, 'a') == text + 2));
    // The limit counts characters looked at: b is the third, so a limit of 2 misses it, and a
    // limit of 0 finds nothing.
    CHECK((!FindChar(text, 'c') && !FindCharN(text, 'b', 2) && !FindCharN(text, 'a', 0)));
    // SkipChar answers null, not the end of the text, when nothing else follows.
    CHECK((!SkipChar("aa", 'a') && !SkipChar("", 'a') && !SkipCharN(text, 'a', 2)));
}

TEST_CASE("numbers become texts of any length")
{
    CHECK(IntToText(-42, 5) == "  -42");
    CHECK(IntToText(7, 2000).GetLength() == 2000);
    CHECK(RealToText(2.375, 1) == "2.4");
    // 301 digits, the point and two decimals make 304.
    CHECK(RealToText(1e300, 2).GetLength() == 304);
    CHECK((TextToInt(" 12a") == 12 && TextToReal("0.5") == 0.5));
}

TEST_CASE("words, blanks, line breaks and paths")
{
    char text[] = "a\t  ";
    // Only blanks are trimmed at the end, so the tab stays; CountLeadingBlanks does count tabs.
    CHECK((TrimTrailingSpaces(text) == 2 && CString(text) == "a\t"));
    CHECK(CountLeadingBlanks(" \t a") == 3);
    CHECK((IsPrintableChar(' ') && IsPrintableChar(0x80) && !IsPrintableChar('\t')));
    // The byte 8D belongs to a word unless a line feed follows; then the two form a line break and
    // the word ends before them.
    CHECK(std::vector<int>{WordLength("n\xE4h c"), WordLength("a\x8D\n"), WordLength("a\x8Dz"), WordLength("\t")} ==
          std::vector{3, 1, 3, 0});

    std::vector<int> lengths;
    for (const LPCSTR start : {"a", "\x8D", "\r", "\r\r", "\n\n", "\r\n", "\n\r", "\x8D\n", "\r\x8D\n"})
        lengths.push_back(LineBreakLength(start));
    CHECK(lengths == std::vector{0, 0, 1, 1, 1, 2, 2, 2, 2});

    // Slashes are turned, the parent step is resolved and the case is lowered. A path that is too
    // long gives null.
    CHECK(CString(NormalizePath("C:/Data/Old/../File.TXT").get()) == "c:\\data\\file.txt");
    CHECK(!NormalizePath(std::string(300, 'a').c_str()));
}

TEST_CASE("wide and narrow copies")
{
    CHECK(NarrowToWideDup("abc").get() == std::wstring(L"abc"));
    CHECK(CString(WideToNarrowDup(L"abc").get()) == "abc");
    // The narrow copy is never longer than the wide text has units, whatever the character turns
    // into.
    CHECK(std::strlen(WideToNarrowDup(L"a\u8868c").get()) <= 3);
    CHECK((!NarrowToWideDup(nullptr) && !WideToNarrowDup(nullptr) && WideStrLen(L"abc") == 3));

    TaskMemory<char> narrow;
    TaskMemory<wchar_t> wide;
    CHECK((WideToAnsi(L"\u20AC\u8868", narrow) == S_OK && CString(narrow.get()) == "\x80?"));
    CHECK((AnsiToWide("\x80", wide) == S_OK && wide.get() == std::wstring(L"\u20AC")));
    // Null input is no error and empties the results, which still held the texts of the lines
    // above.
    CHECK((WideToAnsi(nullptr, narrow) == S_OK && AnsiToWide(nullptr, wide) == S_OK && !narrow && !wide));
}

TEST_CASE("a text buffer tells its text from its room")
{
    CTextBuffer buffer;
    buffer.ReplaceChar('\t', "--");
    CHECK((!buffer.SetTextN(nullptr, 3) && State(buffer) == "<none>/0"));
    CHECK(State(buffer.AppendText("\ta\t")) == "\ta\t/3");
    buffer.ReplaceChar('\t', "--");
    CHECK(State(buffer) == "--a--/5");
    // Room for four bytes includes the terminator, so "--a--" is cut to three characters.
    buffer.ReserveText(4);
    CHECK(State(buffer) == "--a/3");
    // The given length is recorded as it stands, even though the text ends after two characters;
    // ShrinkText corrects it.
    buffer.SetTextN("ab", 9);
    CHECK(State(buffer) == "ab/9");
    buffer.ShrinkText();
    CHECK(State(buffer) == "ab/2");
    // Five bytes are recorded as length 4 while the text is empty. AppendText then goes by the
    // text's end, not by that length.
    buffer.AllocateText(5);
    CHECK(State(buffer) == "/4");
    CHECK(State(buffer.AppendText("x")) == "x/1");
    buffer.LoadText(2000);
    CHECK(State(buffer) == "Outlook/7");
    buffer.SetText(nullptr);
    CHECK(State(buffer) == "<none>/0");

    std::istringstream words("  one " + std::string(300, 'w'));
    ReadWord(words, buffer);
    CHECK(State(buffer) == "one/3");
    ReadWord(words, buffer);
    // A word of 300 characters is cut to 255.
    CHECK(buffer.GetLength() == 255);
}

TEST_CASE("LIKE patterns")
{
    // A pattern has to cover the whole name. "acbc" against "a%%c" needs a second try, since the
    // first c is not the last. Case is ignored for plain letters but not for \xE4 and \xC4.
    const struct
    {
        const char* pattern;
        Texts matches, others;
    } cases[] = {
        {"", {""}, {"a"}},
        {"%", {"", "abc"}, {}},
        {"abc", {"ABC"}, {"ab", "abcd"}},
        {"\xE4", {"\xE4"}, {"\xC4"}},
        {"a_c", {"abc"}, {"ac"}},
        {"a%%c", {"ac", "abbbc", "acbc", "a%bc"}, {"abcd", "a"}},
        {"a%_", {"ab"}, {"a"}},
        {"%ab%ab%", {"abab", "aabxaby"}, {"aba"}},
    };
    for (const auto& row : cases)
    {
        for (const std::string& name : row.matches)
            CHECK_MESSAGE(MatchLikePattern(name, row.pattern), name, " LIKE ", row.pattern);
        for (const std::string& name : row.others)
            CHECK_MESSAGE(!MatchLikePattern(name, row.pattern), name, " NOT LIKE ", row.pattern);
    }
}

// In a suite of its own, because it can pass only where the system's code page is 932.
TEST_SUITE_BEGIN("double-byte-units");

TEST_CASE("texts are walked by whole characters in code page 932")
{
    REQUIRE(GetACP() == 932);
    const std::string table = "\x95\x5C"; // one character, whose second byte is a backslash's

    CHECK(Split(("d\\" + table + ".x").c_str()) == "|d\\|" + table + "|.x|e");
    CHECK(!FindChar(table.c_str(), '\\'));
    // A lead byte alone is no character, so searching for one finds nothing.
    CHECK(!FindChar(table.c_str(), '\x95'));
    CHECK(SkipChar(table.c_str(), '\x95') == table.c_str());
    // The a, both bytes and the terminator need four, so with three the whole character is
    // dropped, never half of it.
    CHECK(CopyInto(3, ("a" + table).c_str()) == "a");
    CHECK(CopyInto(4, ("a" + table + "b").c_str()) == ("a" + table).c_str());
    CHECK(CopyInto(3, "\x83\x83\x83\x83") == "\x83\x83"); // a second byte can look like a lead byte
    CHECK(CopyInto(4, "\x83\x83\x83\x83") == "\x83\x83");

    // A lead byte needs the room of two bytes even when the text ends after it.
    CHECK(CopyInto(2, "\x83") == "");
    // As plain bytes this would fit into four, but the lead byte claims two and is left out.
    CHECK(CopyInto(4, "ab\x83") == "ab");
    CHECK(CopyInto(5, "ab\x83") == "ab\x83");
    CHECK(Split("ab\x83") == "||ab\x83||4");

    // A double-byte character is a word by itself and also ends the word before it.
    CHECK((WordLength((table + table).c_str()) == 2 && WordLength(("abc" + table).c_str()) == 3));

    TaskMemory<char> narrow;
    CHECK((WideToAnsi(L"\u8868\u8868", narrow) == S_OK && narrow.get() == table + table));

    // The narrow form needs more bytes than the wide one has units.
    REQUIRE(std::setlocale(LC_CTYPE, ".932"));
    // Three units give room for three bytes, and with two bytes to a character only one fits
    // whole.
    CHECK(WideToNarrowDup(L"\u8868\u8868\u8868").get() == table);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_CTYPE, "C");
}
