// The driver on a system whose ANSI code page is 932.
#include "support/WithDriver.h"

namespace
{

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

TEST_SUITE_BEGIN("double-byte");

TEST_CASE_FIXTURE(WithDriver, "texts are cut at a whole character, and no second byte is taken for a separator")
{
    REQUIRE(GetACP() == 932);
    // The katakana small A, whose second byte in this code page is that of "@".
    const std::string utf8 = "\xE3\x82\xA1", ansi = "\x83\x40";
    mailbox.AddFolder(utf8 + "x")
        .Add({{"Subject", Repeat(utf8, 200)}, {"Body", Repeat(utf8, 200)}}, {{"P", 1, Repeat(utf8, 200)}});
    info = host::MakeLogonInfo("Mail", "Mailbox@" + ansi + "x");
    CHECK(host::TableNames(driver, info) == Texts{ansi + "x"});

    host::Table table(LogOn());
    const std::string cut = Repeat(ansi, 127);
    CHECK(ReadRows(table, {"Subject", "P (User Defined)"}, {"Subject", "Message"}) ==
          Texts{cut + "|" + cut + " / " + cut + "|" + Repeat(ansi, 4)});
}
