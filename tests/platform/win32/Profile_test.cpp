/*
 * Checks how Windows ini files are read, listed and changed, one write at a time, gathered in a
 * batch, or through an editor that saves once. Tables of cases drive most of it: a row gives the
 * file's bytes, the call's arguments and the expected result. The table of writes is used three
 * times, because the batch and the editor must produce the same bytes as single writes do. Files
 * are compared byte for byte, so encoding, line ends, comments and untouched lines all count. Each
 * test starts in an empty temporary folder, so an absent file is a case of its own.
 */
#include "OsFixture.h"

#include "support/CaseName.h"
#include "win32/ProfileEditor.h"
#include "win32/Windows.h"

#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using mvtest::OsFixture;

class ProfileTest : public OsFixture
{
protected:
    // Returned by value, so a call that takes it directly has the string until the full expression
    // ends.
    CString File() const { return Win("test.ini"); }
    std::string PosixFile() const { return Posix("test.ini"); }
    std::wstring Read(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                      DWORD* result = nullptr)
    {
        // The seed shows up in the result if the call reports characters without having copied
        // them.
        wchar_t buffer[256] = {L'#'};
        const DWORD n = GetPrivateProfileStringW(section, key, fallback, buffer, 256, File());
        if (result)
            *result = n;
        // The string is built from the returned count and not up to the first null, so a wrong
        // count fails the comparison too.
        return std::wstring(buffer, n);
    }
};

struct ReadCase
{
    const char* name;
    // An empty string would mean an existing file with nothing in it, which is a different case
    // from null.
    const char* content; // nullptr: the file does not exist
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* fallback;
    const wchar_t* expected;
};

// Names in the file lose blanks and tabs around them, but names in the call lose only blanks: the
// file's "  k \t" is found as k, while a call for "k\t" finds nothing and gets the default. A key
// with nothing after its equals sign gives an empty string, not the default, and a line without an
// equals sign gives the default. Quotes are stripped only as a matching outer pair, so "a"b"
// becomes a"b.
const ReadCase kReadCases[] = {
    {"plain", "[s]\r\nk=v\r\n", L"s", L"k", L"d", L"v"},
    {"section and key without regard to case", "[Sec]\r\nKey=v\r\n", L"sEC", L"kEY", L"d", L"v"},
    {"first of duplicate keys", "[s]\r\nk=1\r\nk=2\r\n", L"s", L"k", L"d", L"1"},
    {"first of duplicate sections", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", L"s", L"k", L"d", L"1"},
    {"white space trimmed", "[ s ]\r\n  k \t=  v w \t\r\n", L"s", L"k", L"d", L"v w"},
    {"names trimmed in the call", "[s]\r\nk=v\r\n", L" s ", L" k ", L"d", L"v"},
    {"tab kept in the section of the call", "[s]\r\nk=v\r\n", L"\ts", L"k", L"d", L"d"},
    {"tab kept in the key of the call", "[s]\r\nk=v\r\n", L"s", L"k\t", L"d", L"d"},
    {"present but empty", "[s]\r\nk=\r\n", L"s", L"k", L"d", L""},
    {"absent key", "[s]\r\nk=v\r\n", L"s", L"x", L"d", L"d"},
    {"absent section", "[s]\r\nk=v\r\n", L"t", L"k", L"d", L"d"},
    {"missing file", nullptr, L"s", L"k", L"d", L"d"},
    {"null default", "[s]\r\n", L"s", L"k", nullptr, L""},
    {"default loses trailing blanks", "[s]\r\n", L"s", L"k", L"d  ", L"d"},
    {"double quotes stripped", "[s]\r\nk=\"a b\"\r\n", L"s", L"k", L"d", L"a b"},
    {"single quotes stripped", "[s]\r\nk='a b'\r\n", L"s", L"k", L"d", L"a b"},
    {"unmatched quote kept", "[s]\r\nk=\"a b\r\n", L"s", L"k", L"d", L"\"a b"},
    {"mixed quotes kept", "[s]\r\nk=\"a'\r\n", L"s", L"k", L"d", L"\"a'"},
    {"inner quotes kept", "[s]\r\nk=\"a\"b\"\r\n", L"s", L"k", L"d", L"a\"b"},
    {"equals sign in the value", "[s]\r\nk=a=b\r\n", L"s", L"k", L"d", L"a=b"},
    {"line without equals sign", "[s]\r\nk\r\n", L"s", L"k", L"d", L"d"},
    {"comment is no key", "[s]\r\n;k=v\r\n", L"s", L";k", L"d", L"d"},
    {"key of a later section", "[s]\r\na=1\r\n[t]\r\nk=2\r\n", L"s", L"k", L"d", L"d"},
    {"LF line ends", "[s]\nk=v\n", L"s", L"k", L"d", L"v"},
    {"no line end at the end", "[s]\r\nk=v", L"s", L"k", L"d", L"v"},
    {"text after the bracket", "[s] ; note\r\nk=v\r\n", L"s", L"k", L"d", L"v"},
    {"Chinese names and values", "[项目]\r\n名称=测试项目\r\n", L"项目", L"名称", L"d", L"测试项目"},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF[s]\r\nk=v\r\n", L"s", L"k", L"d", L"v"},
    {"GBK names and values", "[\xCF\xEE\xC4\xBF]\r\n\xC3\xFB\xB3\xC6=\xB2\xE2\xCA\xD4\xCF\xEE\xC4\xBF\r\n",
     L"项目", L"名称", L"d", L"测试项目"},
};

// The file helpers come from ProfileTest and the row from WithParamInterface, because
// TestWithParam would bring in the test base class a second time.
class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ProfileReadTest, ReturnsValueOrDefault)
{
    const ReadCase& c = GetParam();
    if (c.content)
        WriteBytes(PosixFile(), c.content);
    DWORD result = 0;
    EXPECT_EQ(Read(c.section, c.key, c.fallback, &result), c.expected);
    // The count leaves out the terminating null, and it is the default's length when the default
    // is returned.
    EXPECT_EQ(result, std::wcslen(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, ::testing::ValuesIn(kReadCases), mvtest::CaseName{});

TEST_F(ProfileTest, Utf16FileIsReadAndStaysUtf16)
{
    // The first two bytes mark the file as UTF-16 little-endian. The write must keep them and add
    // its line in the same encoding, or the file would hold a mix of two.
    WriteBytes(PosixFile(), "\xFF\xFE" + mvplatform::WideToUtf16Le(L"[节]\r\n键=值\r\n"));
    EXPECT_EQ(Read(L"节", L"键", L"d"), L"值");
    ASSERT_TRUE(WritePrivateProfileStringW(L"节", L"新", L"二", File()));
    const std::string bytes = ReadBytes(PosixFile());
    // Stops the test here if the file is shorter than the mark, since substr(2) throws on such a
    // string.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(mvplatform::Utf16LeToWide(bytes.substr(2)), L"[节]\r\n键=值\r\n新=二\r\n");
}

TEST_F(ProfileTest, GbkFileIsReadAndStaysGbk)
{
    WriteBytes(PosixFile(), "[\xBD\xDA]\r\n\xBC\xFC=\xD6\xB5\r\n"); // [节] 键=值
    EXPECT_EQ(Read(L"节", L"键", L"d"), L"值");
    ASSERT_TRUE(WritePrivateProfileStringW(L"节", L"新", L"二", File()));
    // The added line is 新=二 in GBK bytes. The old bytes come first and unchanged, so the file was
    // not turned into another encoding on the way.
    EXPECT_EQ(ReadBytes(PosixFile()), "[\xBD\xDA]\r\n\xBC\xFC=\xD6\xB5\r\n\xD0\xC2=\xB6\xFE\r\n");
    EXPECT_EQ(Read(L"节", L"新", L"d"), L"二");
}

TEST_F(ProfileTest, ShortBufferCutsTheValue)
{
    WriteBytes(PosixFile(), "[s]\r\nk=abcdef\r\n");
    // Room for three characters and the null, so abcdef is cut to abc and the count is 3, not the
    // full length of 6. With a size of 0 nothing can be written, not even a null, and the count is
    // 0.
    wchar_t buffer[4] = {};
    EXPECT_EQ(GetPrivateProfileStringW(L"s", L"k", L"", buffer, 4, File()), 3u);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    EXPECT_EQ(GetPrivateProfileStringW(L"s", L"k", L"", buffer, 0, File()), 0u);
}

TEST_F(ProfileTest, ListsSectionsAndKeys)
{
    // The file names one section twice in different case and has a comment and a line without an
    // equals sign, so that each list below shows what it takes and what it skips.
    WriteBytes(PosixFile(), "[a]\r\nx=1\r\n;c=3\r\ny\r\n\r\n[b]\r\n[A]\r\nz=2\r\n");
    wchar_t buffer[64];
    DWORD n = GetPrivateProfileSectionNamesW(buffer, 64, File());
    // The count covers the null after each name but not the extra one that closes the list: three
    // names of one letter give 6, and the closing null is at index 6.
    EXPECT_EQ(std::wstring(buffer, n), std::wstring(L"a\0b\0A\0", 6)) << "a name given twice is listed twice";
    EXPECT_EQ(buffer[n], L'\0');
    // A null key asks for key names. Only the first section that matches is listed, so z from the
    // second one is missing. The comment is skipped, but y counts as a key without having a value.
    n = GetPrivateProfileStringW(L"A", nullptr, L"", buffer, 64, File());
    EXPECT_EQ(std::wstring(buffer, n), std::wstring(L"x\0y\0", 4));
    // Here whole lines come back instead of names, again only from the first matching section and
    // without its comment.
    n = GetPrivateProfileSectionW(L"a", buffer, 64, File());
    EXPECT_EQ(std::wstring(buffer, n), std::wstring(L"x=1\0y\0", 6));
    // Too small: the list is cut and still ends in two nulls.
    n = GetPrivateProfileSectionNamesW(buffer, 3, File());
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(buffer[1], L'\0');
    EXPECT_EQ(buffer[2], L'\0');
}

struct IntCase
{
    const char* name;
    const char* value; // nullptr: the key is absent
    UINT expected;
};

class ProfileIntTest : public ProfileTest, public ::testing::WithParamInterface<IntCase>
{
};

TEST_P(ProfileIntTest, ParsesLeadingNumber)
{
    std::string content = "[s]\r\n";
    // Without a value the section stays empty, which tests an absent key and not one with an empty
    // value.
    if (GetParam().value)
        content += std::string("k=") + GetParam().value + "\r\n";
    WriteBytes(PosixFile(), content);
    // The default of 99 equals no number in the table, so a result of 99 can only mean that the
    // default was used.
    EXPECT_EQ(GetPrivateProfileIntW(L"s", L"k", 99, File()), GetParam().expected);
}

// An existing value that starts with no digit gives 0 and not the default: abc gives 0, and 0x10
// stops at the x and gives 0. An empty value counts as absent and gives 99. A negative number
// wraps round in the unsigned result, so -3 comes back as 4294967293.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileIntTest,
                         ::testing::Values(IntCase{"number", "12", 12}, IntCase{"spaces around", " 7 ", 7},
                                           IntCase{"negative", "-3", static_cast<UINT>(-3)},
                                           IntCase{"letters after the number", "12abc", 12},
                                           IntCase{"no number", "abc", 0}, IntCase{"empty", "", 99},
                                           IntCase{"absent", nullptr, 99}, IntCase{"quoted", "\"5\"", 5},
                                           IntCase{"hexadecimal", "0x10", 0}),
                         mvtest::CaseName{});

// A null value stands for deleting the key, and a null key for deleting the whole section.
struct WriteCase
{
    const char* name;
    const char* before; // nullptr: no file
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    const char* after;
};

// A new key goes right after the last key of its section, above any comments or blank lines that
// close it, or right below the header if the section has no key. Replacing rewrites the whole
// value, so "old ; x" becomes "new", and keeps the key's spelling from the file. Deleting takes
// every match in any case, but comments and blank lines stay: in the row with [s], [t] and [S] the
// comment ;c ends up under [t]. New lines follow the line ends the file already uses.
const WriteCase kWriteCases[] = {
    {"creates the file", nullptr, L"s", L"k", L"v", "[s]\r\nk=v\r\n"},
    {"replaces in place and keeps comments", "; top\r\n[s]\r\na=1\r\nk=old ; x\r\n\r\n[t]\r\nx=1\r\n", L"s",
     L"k", L"new", "; top\r\n[s]\r\na=1\r\nk=new\r\n\r\n[t]\r\nx=1\r\n"},
    {"adds a key after the section's last key", "[s]\r\na=1\r\n\r\n[t]\r\n", L"s", L"b", L"2",
     "[s]\r\na=1\r\nb=2\r\n\r\n[t]\r\n"},
    {"adds a key above the section's closing comments", "[s]\r\na=1\r\n; end of s\r\n\r\n[t]\r\n", L"s", L"b",
     L"2", "[s]\r\na=1\r\nb=2\r\n; end of s\r\n\r\n[t]\r\n"},
    {"adds the first key right below the header", "[s]\r\n; about s\r\n[t]\r\n", L"s", L"b", L"2",
     "[s]\r\nb=2\r\n; about s\r\n[t]\r\n"},
    {"keeps a tab in the key of the call", "[s]\r\nk=1\r\n", L"s", L"\tk", L"2", "[s]\r\nk=1\r\n\tk=2\r\n"},
    {"keeps a tab in the section of the call", "[s]\r\nk=1\r\n", L"s\t", L"k", L"2",
     "[s]\r\nk=1\r\n[s\t]\r\nk=2\r\n"},
    {"adds a section at the end", "[s]\r\na=1\r\n", L"t", L"b", L"2", "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
    {"deletes a key", "[s]\r\na=1\r\nb=2\r\n", L"s", L"a", nullptr, "[s]\r\nb=2\r\n"},
    {"deletes every duplicate of a key", "[s]\r\na=1\r\na=2\r\nb=2\r\n", L"S", L"A", nullptr,
     "[s]\r\nb=2\r\n"},
    {"deletes a section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n", L"s", nullptr, nullptr, "[t]\r\nb=2\r\n"},
    {"deletes a section but not its comments", "[s]\r\n; about s\r\na=1\r\n\r\n[t]\r\nb=2\r\n", L"s", nullptr,
     nullptr, "; about s\r\n\r\n[t]\r\nb=2\r\n"},
    {"deletes every section of the name", "[s]\r\na=1\r\n[t]\r\n[S]\r\n;c\r\nb=2\r\n", L"s", nullptr, nullptr,
     "[t]\r\n;c\r\n"},
    {"keeps the key's own spelling", "[S]\r\nKey=1\r\n", L"s", L"KEY", L"2", "[S]\r\nKey=2\r\n"},
    {"keeps LF line ends", "[s]\na=1\n", L"s", L"b", L"2", "[s]\na=1\nb=2\n"},
    {"keeps bytes of other lines", "[s]\r\nx=\xB2\xE2\r\n", L"s", L"a", L"1", "[s]\r\nx=\xB2\xE2\r\na=1\r\n"},
    {"writes an empty value", "[s]\r\n", L"s", L"a", L"", "[s]\r\na=\r\n"},
    {"keeps the byte-order mark", "\xEF\xBB\xBF[s]\r\n", L"s", L"a", L"1", "\xEF\xBB\xBF[s]\r\na=1\r\n"},
    {"deleting what is absent changes nothing", "[s]\r\na=1\r\n", L"t", L"a", nullptr, "[s]\r\na=1\r\n"},
};

class ProfileWriteTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase>
{
};

// The whole file is compared and not just the value, so a change to any other line fails the row.
TEST_P(ProfileWriteTest, ChangesOnlyWhatItNames)
{
    const WriteCase& c = GetParam();
    if (c.before)
        WriteBytes(PosixFile(), c.before);
    EXPECT_TRUE(WritePrivateProfileStringW(c.section, c.key, c.value, File()));
    EXPECT_EQ(ReadBytes(PosixFile()), c.after);
    // Only the file itself is left in the folder: the write went beside it and was renamed.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Dir()))
        files += entry.is_regular_file() ? 1 : 0;
    // The || binds tighter than the ?:, so one file is expected if there was one before or a value
    // was written. Deleting from a file that does not exist must not create it.
    EXPECT_EQ(files, c.before || c.value ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, ::testing::ValuesIn(kWriteCases), mvtest::CaseName{});

// The same write gathered in a batch, with a second one after it: nothing reaches the disk while the
// batch lives, its reads see both, and a commit leaves the file as the two writes give one by one; a
// batch that ends without a commit leaves it as it was.
class ProfileBatchTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase>
{
protected:
    // No row uses the section later, so the second write must always add a section of its own.
    // That gives the batch two pending changes to keep in order.
    static bool WriteBoth(const WriteCase& c, const CString& file)
    {
        return WritePrivateProfileStringW(c.section, c.key, c.value, file) &&
               WritePrivateProfileStringW(L"later", L"k", L"v", file);
    }

    // Writes both one by one into single.ini, then inside a batch into the test file, and checks what
    // the batch's reads and the disk show meanwhile.
    void WriteInBatch(const WriteCase& c, bool commit)
    {
        // Both files start with the same bytes, so any difference at the end comes from the way
        // they were written.
        if (c.before) {
            WriteBytes(Posix("single.ini"), c.before);
            WriteBytes(PosixFile(), c.before);
        }
        // This runs before the batch exists and on another file, so it goes straight to disk and
        // serves as the reference.
        ASSERT_TRUE(WriteBoth(c, Win("single.ini")));
        // The batch is a local of this helper and ends when the helper returns. What the callers
        // check afterwards is therefore the state after the batch is gone, with or without a
        // commit.
        mvplatform::ProfileWriteBatch batch(File());
        ASSERT_TRUE(WriteBoth(c, File()));
        // Creating the file counts as writing too: where there was none, there must be none while
        // the batch is open.
        EXPECT_EQ(std::filesystem::exists(PosixFile()), c.before != nullptr);
        if (c.before)
            EXPECT_EQ(ReadBytes(PosixFile()), c.before);
        EXPECT_EQ(Read(L"later", L"k", L""), L"v");
        // A snapshot reads the file by another route than the single-value call, and it too must
        // show the pending writes and not the older state on disk.
        mvplatform::ProfileSnapshot snapshot;
        std::wstring seen;
        ASSERT_TRUE(snapshot.Read(File()));
        EXPECT_TRUE(snapshot.GetValue(L"later", L"k", seen));
        EXPECT_EQ(seen, L"v");
        // Rows that delete a section have no key, and a null key would ask for the list of key
        // names instead of a value.
        if (c.key) {
            wchar_t unbatched[256] = {};
            const DWORD n = GetPrivateProfileStringW(c.section, c.key, L"#", unbatched, 256, Win("single.ini"));
            // The default # tells a deleted key, which gives # from both files, from a key with an
            // empty value.
            EXPECT_EQ(Read(c.section, c.key, L"#"), std::wstring(unbatched, n));
        }
        if (commit)
            EXPECT_TRUE(batch.Commit());
    }
};

TEST_P(ProfileBatchTest, ACommitWritesTheFileOnceAsTheWritesOneByOneWould)
{
    const WriteCase& c = GetParam();
    WriteInBatch(c, true);
    // single.ini was written without a batch, so equal bytes show that gathering the writes
    // changed neither their order nor their placing.
    EXPECT_EQ(ReadBytes(PosixFile()), ReadBytes(Posix("single.ini")));
}

TEST_P(ProfileBatchTest, WithoutACommitTheFileStaysAsItWas)
{
    const WriteCase& c = GetParam();
    WriteInBatch(c, false);
    EXPECT_EQ(std::filesystem::exists(PosixFile()), c.before != nullptr);
    if (c.before)
        EXPECT_EQ(ReadBytes(PosixFile()), c.before);
    // Reads go by the disk again once the batch has ended, so the dropped write to later must no
    // longer show.
    EXPECT_EQ(Read(L"later", L"k", L"none"), L"none");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileBatchTest, ::testing::ValuesIn(kWriteCases), mvtest::CaseName{});

// An inner batch of the same file leaves the writing to the outer one; one left without a commit
// leaves the file as it was before the outer one began.
struct NestedBatchCase
{
    const char* name;
    bool innerCommits;
    bool outerCommits;
    // What the outer commit must return and whether the file changes. It is true only where both
    // batches commit.
    bool written;
};

class ProfileNestedBatchTest : public ProfileTest, public ::testing::WithParamInterface<NestedBatchCase>
{
};

TEST_P(ProfileNestedBatchTest, OnlyTheOuterCommitWritesAndOnlyWhenNoneWasAbandoned)
{
    const NestedBatchCase& c = GetParam();
    WriteBytes(PosixFile(), "[s]\r\nk=0\r\n");
    {
        // The outer batch lives in this block so that it has ended before the file is checked for
        // the last time.
        mvplatform::ProfileWriteBatch outer(File());
        ASSERT_TRUE(WritePrivateProfileStringW(L"s", L"k", L"1", File()));
        {
            // The inner batch ends before the outer one, and ending without a commit is what marks
            // it as abandoned.
            mvplatform::ProfileWriteBatch inner(File());
            ASSERT_TRUE(WritePrivateProfileStringW(L"s", L"j", L"2", File()));
            if (c.innerCommits)
                EXPECT_TRUE(inner.Commit());
        }
        // Holds in all three cases: a commit of the inner batch must not reach the disk by itself.
        EXPECT_EQ(ReadBytes(PosixFile()), "[s]\r\nk=0\r\n");
        // The inner batch's write stays visible while the outer one is open, even if the inner one
        // was abandoned.
        EXPECT_EQ(Read(L"s", L"j", L""), L"2");
        // With the inner batch abandoned the outer commit must return false and write nothing, not
        // even k=1, which the outer batch wrote itself.
        if (c.outerCommits)
            EXPECT_EQ(outer.Commit(), c.written);
    }
    EXPECT_EQ(ReadBytes(PosixFile()), c.written ? "[s]\r\nk=1\r\nj=2\r\n" : "[s]\r\nk=0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Batches, ProfileNestedBatchTest,
                         ::testing::Values(NestedBatchCase{"BothCommit", true, true, true},
                                           NestedBatchCase{"TheInnerIsAbandoned", false, true, false},
                                           NestedBatchCase{"TheOuterIsAbandoned", true, false, false}),
                         mvtest::CaseName{});

TEST_F(ProfileTest, AFileThatCannotBeReadIsNotBatchedAndItsWritesFail)
{
    // A folder in the file's place makes reading fail in a way that differs from a missing file,
    // which would simply be created.
    std::filesystem::create_directories(PosixFile());
    mvplatform::ProfileWriteBatch batch(File());
    EXPECT_FALSE(WritePrivateProfileStringW(L"s", L"k", L"1", File()));
    // The failed write left nothing pending, and the commit still reports success. A caller
    // therefore learns of the failure from the write and not from the commit.
    EXPECT_TRUE(batch.Commit());
    EXPECT_TRUE(std::filesystem::is_directory(PosixFile()));
}

TEST_F(ProfileTest, WrittenValueReadsBack)
{
    // Blanks around the value do not survive the round trip, but the one inside it does. A caller
    // that needs outer blanks cannot store them this way.
    ASSERT_TRUE(WritePrivateProfileStringW(L"工程", L"路径", L"  D:\\项目\\a b  ", File()));
    EXPECT_EQ(Read(L"工程", L"路径", L""), L"D:\\项目\\a b");
}

struct TabbedNameCase
{
    const char* name;
    // Null means that the file does not exist and the first write has to create it.
    const char* before;
    const wchar_t* section;
    const wchar_t* key;
    const char* after;
};

// A name the caller gives with a tab keeps it in the file, so what is written under it reads back under
// it, and a second write replaces the first instead of adding another section or key.
const TabbedNameCase kTabbedNameCases[] = {
    {"section ending in a tab", "[s]\r\nk=0\r\n", L"s\t", L"k", "[s]\r\nk=0\r\n[s\t]\r\nk=2\r\n"},
    {"section starting with a tab", "[s]\r\nk=0\r\n", L"\ts", L"k", "[s]\r\nk=0\r\n[\ts]\r\nk=2\r\n"},
    {"key starting with a tab", "[s]\r\nk=0\r\n", L"s", L"\tk", "[s]\r\nk=0\r\n\tk=2\r\n"},
    {"key ending in a tab under a section ending in one", nullptr, L"s\t", L"k\t", "[s\t]\r\nk\t=2\r\n"},
};

class ProfileTabbedNameTest : public ProfileTest, public ::testing::WithParamInterface<TabbedNameCase>
{
};

TEST_P(ProfileTabbedNameTest, WrittenValueReadsBackUnderTheSameNamesAndIsReplacedInPlace)
{
    const TabbedNameCase& c = GetParam();
    if (c.before)
        WriteBytes(PosixFile(), c.before);
    // Two writes under the same names: if the second did not find what the first wrote, the file
    // would hold both k=1 and k=2.
    ASSERT_TRUE(WritePrivateProfileStringW(c.section, c.key, L"1", File()));
    ASSERT_TRUE(WritePrivateProfileStringW(c.section, c.key, L"2", File()));
    EXPECT_EQ(Read(c.section, c.key, L"d"), L"2");
    EXPECT_EQ(ReadBytes(PosixFile()), c.after);
    // Each row with earlier content holds k=0 in [s], so this read shows that the write under the
    // tabbed name left the plain one alone.
    if (c.before) {
        EXPECT_EQ(Read(L"s", L"k", L"d"), L"0") << "the name without its tab is another one";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileTabbedNameTest, ::testing::ValuesIn(kTabbedNameCases), mvtest::CaseName{});

TEST_F(ProfileTest, FileFoundWithoutRegardToCase)
{
    // The name on disk differs in case from both names used below. The write has to change this
    // very file, since a second one beside it would leave these bytes as they were.
    WriteBytes(Posix("Mixed.INI"), "[s]\r\nk=v\r\n");
    wchar_t buffer[16];
    EXPECT_EQ(GetPrivateProfileStringW(L"s", L"k", L"", buffer, 16, Win("mixed.ini")), 1u);
    ASSERT_TRUE(WritePrivateProfileStringW(L"s", L"j", L"w", Win("MIXED.ini")));
    EXPECT_EQ(ReadBytes(Posix("Mixed.INI")), "[s]\r\nk=v\r\nj=w\r\n");
}

TEST_F(ProfileTest, WriteIntoMissingFolderFails)
{
    // A write creates a missing file but not a missing folder.
    EXPECT_FALSE(WritePrivateProfileStringW(L"s", L"k", L"v", Win("missing\\test.ini")));
    EXPECT_FALSE(std::filesystem::exists(Posix("missing")));
}

TEST_F(ProfileTest, ReadOnlyFileIsLeftWhole)
{
    WriteBytes(PosixFile(), "[s]\r\nk=v\r\n");
    // On POSIX a rename over a file needs permission on the folder and not on the file, so the
    // mark alone would not stop a write that goes through a rename. The write has to refuse by
    // itself and report access denied.
    ASSERT_TRUE(SetFileAttributesW(File(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(WritePrivateProfileStringW(L"s", L"k", L"w", File()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes(PosixFile()), "[s]\r\nk=v\r\n");
}

TEST_F(ProfileTest, SectionIsReplacedOrAdded)
{
    WriteBytes(PosixFile(), "[s]\r\na=1\r\nb=2\r\n\r\n[t]\r\nc=3\r\n");
    // The literal's own terminating null follows the written one, which makes the double null that
    // ends the list. The old keys all go, while the blank line before [t] stays.
    ASSERT_TRUE(WritePrivateProfileSectionW(L"s", L"x=9\0y=8\0", File()));
    // A section that is not there yet is added at the end of the file.
    ASSERT_TRUE(WritePrivateProfileSectionW(L"u", L"z=7\0", File()));
    EXPECT_EQ(ReadBytes(PosixFile()), "[s]\r\nx=9\r\ny=8\r\n\r\n[t]\r\nc=3\r\n[u]\r\nz=7\r\n");
}

// The editor, given the writes of a row of the table above and two more (a key of another section, then
// the row's key once again), makes in one save the very bytes those writes make one by one.
class ProfileEditorTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(ProfileEditorTest, MakesInOneSaveWhatTheWritesMakeOneByOne)
{
    const WriteCase& c = GetParam();
    // A second file that takes the same writes directly and so gives the bytes the editor must
    // match.
    const CString oneByOne = Win("one-by-one.ini");
    if (c.before) {
        WriteBytes(Posix("one-by-one.ini"), c.before);
        WriteBytes(PosixFile(), c.before);
    }
    struct Write
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    };
    // The third write repeats the row's key, so the editor must find its own unsaved change and
    // replace it instead of adding the key again. The second one meets [t] both in rows that have
    // such a section and in rows that do not.
    const Write writes[] = {{c.section, c.key, c.value}, {L"t", L"k2", L"v2"}, {c.section, c.key, L"again"}};
    mvplatform::ProfileEditor editor;
    // Reading must succeed for the row without a file as well, and the editor then starts out
    // empty.
    ASSERT_TRUE(editor.Read(File()));
    for (const Write& write : writes) {
        // Each of these calls changes the reference file at once, while the editor only changes
        // its copy in memory.
        ASSERT_TRUE(WritePrivateProfileStringW(write.section, write.key, write.value, oneByOne));
        editor.SetValue(write.section, write.key, write.value);
    }
    if (c.before)
        EXPECT_EQ(ReadBytes(PosixFile()), c.before) << "nothing reaches the file before the save";
    ASSERT_TRUE(editor.Save(File()));
    EXPECT_EQ(ReadBytes(PosixFile()), ReadBytes(Posix("one-by-one.ini")));
}

// Keeps the rows that set a value and leaves out those that delete a key or a section. The copies
// hold pointers to string literals, which live as long as the program, so they stay valid after
// the return.
std::vector<WriteCase> SettingCases()
{
    std::vector<WriteCase> cases;
    for (const WriteCase& c : kWriteCases)
        if (c.key && c.value)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileEditorTest, ::testing::ValuesIn(SettingCases()), mvtest::CaseName{});

TEST_F(ProfileTest, EditorKeepsAUtf16FileUtf16AndItsSourceUntouched)
{
    // The length of 20 is given because the text holds nulls and would otherwise end after its
    // first byte: ten characters of two bytes each. The literal is split before the 1 because \01
    // would be read as a single octal escape.
    const std::string source = std::string("\xFF\xFE") + std::string("[\0s\0]\0\r\0\n\0k\0=\0""1\0\r\0\n\0", 20);
    WriteBytes(PosixFile(), source);
    mvplatform::ProfileEditor editor;
    ASSERT_TRUE(editor.Read(File()));
    editor.SetValue(L"s", L"k", L"二");
    // Saving under another name must carry the encoding over to the new file and leave the one
    // that was read as it is.
    ASSERT_TRUE(editor.Save(Win("copy.ini")));
    EXPECT_EQ(ReadBytes(PosixFile()), source);
    const std::string copy = ReadBytes(Posix("copy.ini"));
    ASSERT_GE(copy.size(), 2u);
    EXPECT_EQ(copy.substr(0, 2), "\xFF\xFE");
    wchar_t value[8] = {};
    // Reading the copy back checks its content through the normal path, after the mark alone has
    // been checked above.
    GetPrivateProfileStringW(L"s", L"k", L"", value, 8, Win("copy.ini"));
    EXPECT_EQ(std::wstring(value), L"二");
}

TEST_F(ProfileTest, EditorThatCannotSaveLeavesTheFileWhole)
{
    WriteBytes(PosixFile(), "[s]\r\nk=v\r\n");
    mvplatform::ProfileEditor editor;
    ASSERT_TRUE(editor.Read(File()));
    editor.SetValue(L"s", L"k", L"w");
    // The mark is set after the read, so it is the save that has to notice it.
    ASSERT_TRUE(SetFileAttributesW(File(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(editor.Save(File()));
    EXPECT_EQ(ReadBytes(PosixFile()), "[s]\r\nk=v\r\n");
    // The same editor is tried on a folder that does not exist, which the save must not create.
    EXPECT_FALSE(editor.Save(Win("missing\\test.ini")));
    EXPECT_FALSE(std::filesystem::exists(Posix("missing")));
    // An editor that has read nothing refuses to save and must not leave an empty file behind.
    mvplatform::ProfileEditor unread;
    EXPECT_FALSE(unread.Save(Win("other.ini")));
    EXPECT_FALSE(std::filesystem::exists(Posix("other.ini")));
}

TEST_F(ProfileTest, BareNameMeansTheWindowsFolder)
{
    // A name without any folder does not mean the current folder but the Windows folder, as in the
    // Windows calls.
    ASSERT_TRUE(WritePrivateProfileStringW(L"s", L"k", L"v", L"Bare.ini"));
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_TRUE(std::filesystem::exists(mvplatform::ToPosixPath(CString(windows) + L"/Bare.ini")));
    // The value v is no number and gives 0, while a file that was not found would give the default
    // of 5. So 0 shows that the read found the same file, in another case.
    EXPECT_EQ(GetPrivateProfileIntW(L"s", L"k", 5, L"bare.ini"), 0u);
}

} // namespace
