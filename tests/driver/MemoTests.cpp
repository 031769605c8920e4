// Long texts and their spool.
#include "support/WithDriver.h"

#include <cstring>

using quarnisk::MemoReference;

namespace
{

// The table is a member of the derived part and so is destroyed before the driver in the base,
// which it needs in order to close.
struct Memos : WithDriver
{
    host::Table& Open(const Texts& bodies)
    {
        standin::Folder& folder = MakeFolder(Kind::Journal);
        for (const std::string& body : bodies)
            folder.Add({{"Body", body}});
        table.emplace(LogOn()).Select({"Notes"});
        return *table;
    }

    MemoReference ReadReference()
    {
        REQUIRE(ReadGuarded(*table));
        MemoReference reference;
        // For a memo the record holds a reference and not the text. Copying it out lets a test use
        // it after the next row has overwritten the buffer.
        std::memcpy(&reference, table->record.Value(0), sizeof reference);
        return reference;
    }

    // The text, or else the status.
    std::string Fetch(const MemoReference& reference)
    {
        // If the driver left the pointer as it was, the answer would be "stale" and no expectation
        // would match.
        char stale[] = "stale";
        char* copy = stale;
        const Status status = driver.SQLFetchPersistentMemoField(table->handle, &reference, &copy, nullptr);
        const std::string answer = copy ? copy : "no text, status " + std::to_string(static_cast<int>(status));
        driver.SQLFreePersistentMemoField(nullptr, &copy, nullptr);
        return answer;
    }

    std::optional<host::Table> table;
};

} // namespace

TEST_SUITE_BEGIN("memos");

TEST_CASE_FIXTURE(Memos, "references stay good while the reading goes on, and are checked")
{
    // Longer than 65535, so a length kept in 16 bits would show.
    const std::string large(70'000, 'x');
    // Holds a TAB, a line end and the character 0x1A, which ends a file read in text mode; all
    // must survive the way through the spool.
    Open({"a\tb\r\n\x1A", "", large});
    const MemoReference first = ReadReference();
    CHECK(Fetch(first) == "a        b\r\n\x1A");
    const MemoReference empty = ReadReference(), last = ReadReference();

    // The TAB becomes eight spaces, so the length is 1 + 8 + 1 + 2 + 1 = 13. The texts lie in the
    // spool without gaps, and the empty one takes no room, so the last starts at 13.
    CHECK(std::vector<std::uint32_t>{first.tag, first.length, first.offset, empty.length, last.length, last.offset} ==
          std::vector<std::uint32_t>{11, 13, 0, 0, 70'000, 13});
    CHECK(Fetch(last) == large);
    CHECK(Fetch(first) == "a        b\r\n\x1A");
    CHECK(Fetch(empty) == "no text, status 0");
    CHECK(Fetch({13, 13, 0}) == "no text, status 7");
    // The spool ends at 13 + 70'000, and this reference asks for one byte more.
    CHECK(Fetch({11, 70'001, 13}) == "no text, status 0");
    CHECK(Fetch({11, 0xFFFF'FFFF, 0}) == "no text, status 0");
    // In 32 bits this offset plus 2 wraps round to 1, so a plain check of the sum would let it
    // pass.
    CHECK(Fetch({11, 2, 0xFFFF'FFFF}) == "no text, status 0");
}

TEST_CASE_FIXTURE(Memos, "the spool file lasts from the set-up to the end of the reading")
{
    Open({"first", "second"});
    const MemoReference reference = ReadReference();
    CHECK((spoolDirectory.Files().size() == 1 && spoolDirectory.Files()[0].starts_with("mem")));

    SUBCASE("the end of the reading")
    {
        CHECK(driver.SQLTermDataFileForReading(table->handle, nullptr) == Status::Ok);
        CHECK(Fetch(reference) == "no text, status 0");
        // With no spool to write to, the first row's reference must not pass for the second's.
        CHECK((table->Read() && RowText(*table, {"Notes"}) == "null"));
    }
    SUBCASE("a set-up that needs none")
    {
        // The memo is only a key here, which holds its text itself and needs no spool. The reading
        // goes on with the second row.
        CHECK(ReadRows(*table, {}, {"Notes"}) == Texts{" / second"});
    }
    SUBCASE("the close")
    {
        table.reset();
    }
    CHECK(spoolDirectory.Files() == Texts{});
}

TEST_CASE_FIXTURE(Memos, "a memo that cannot be spooled fails its row")
{
    const TempPath nowhere(spoolDirectory / "missing");
    Open({"lost", ""});
    // The row with a text fails, while the next one, whose memo is empty, has nothing to spool and
    // can be read.
    CHECK(StatusOf([&] { table->Read(); }) == Status(2));
    CHECK(Fetch(ReadReference()) == "no text, status 0");
}

TEST_CASE_FIXTURE(Memos, "a memo that cannot be read back is a failure, not an empty text")
{
    Open({"text"});
    const MemoReference reference = ReadReference();
    const std::string path = spoolDirectory / spoolDirectory.Files().at(0);
    // Empties the file while the driver still has it open, hence the sharing of both reading and
    // writing.
    REQUIRE(CloseHandle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    TRUNCATE_EXISTING, 0, nullptr)));
    // Status 2 sets this apart from a reference outside the spool, which gives no text with status
    // 0.
    CHECK(Fetch(reference) == "no text, status 2");
}

TEST_CASE_FIXTURE(WithDriver, "the host's own memo is copied")
{
    const char text[] = "text";
    char* copy = nullptr;
    CHECK(driver.SQLFetchMemoField(text, &copy, nullptr) == Status::Ok);
    // The copy must be memory of its own, since the driver frees it afterwards.
    CHECK((copy != text && std::string(copy) == text));
    CHECK(driver.SQLFreeMemoField(&copy, nullptr) == Status::Ok);
    CHECK(!copy);
}
