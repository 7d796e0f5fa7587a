/*
 * Checks that folders survive zipping and unpacking, and that an unpack which cannot finish
 * changes nothing. Round-trip tests pack with ZipFolder and read back with ExtractZipFile; where
 * an archive needs chosen entry names, flags or a wrong checksum, WriteRawZip builds its bytes by
 * hand. The work happens in DataTestFolder directories, and several tests compare the full listing
 * so that a leftover work file is noticed. Success is the returned value; the reason for a failure
 * is read from GetLastError.
 */
#include "maker/zip/ZipFileManager.h"

#include "base/Charset.h"

#include "DataTestFolder.h"
#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// The CRC-32 that zip uses, worked bit by bit from the low end. The subtraction makes a mask: a
// low bit of 1 gives all ones and lets the polynomial through, 0 gives nothing. The bytes are
// taken as unsigned, since as signed values those from 128 up would spread their sign over the
// upper bits.
std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes)
    {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the low bytes of value, lowest first, as zip stores its numbers: 0x04034b50 in 4 bytes
// becomes 50 4b 03 04, and 20 in 2 bytes becomes 14 00.
void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An archive of stored entries with exactly these names, as another program could write it. The entry
// named damaged holds bytes that do not match its checksum.
// flags are the entries' general-purpose flags (bit 11: the names are UTF-8).
void WriteRawZip(const std::string& path, const std::vector<std::string>& names, const std::string& damaged = "",
                 std::uint16_t flags = 0)
{
    const std::string payload = "payload";
    // Taken from the intact payload for all entries, the damaged one included.
    const std::uint32_t crc = Crc32(payload);
    std::string out;
    std::string central;
    for (const std::string& name : names)
    {
        // Same length as the payload, so sizes and offsets stay right and only the checksum can
        // give the damage away.
        const std::string body = name == damaged ? "PAYLOAD" : payload;
        // Noted before the entry's header is written, as the central directory points at the start
        // of that header. After good.txt the next one is at 30 + 8 + 7 = 45.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        Put(out, 0x04034b50, 4);
        Put(out, 20, 2);
        Put(out, flags, 2);
        // Method 0, stored: that is why the compressed and full sizes below are the same number.
        Put(out, 0, 2);
        Put(out, 0, 4);
        Put(out, crc, 4);
        Put(out, body.size(), 4);
        Put(out, body.size(), 4);
        Put(out, name.size(), 2);
        Put(out, 0, 2);
        out += name + body;
        // The directory repeats the data of the entry's local header and adds its offset, so a
        // change to one header has to be made in both.
        Put(central, 0x02014b50, 4);
        Put(central, 20, 2);
        Put(central, 20, 2);
        Put(central, flags, 2);
        Put(central, 0, 2);
        Put(central, 0, 4);
        Put(central, crc, 4);
        Put(central, body.size(), 4);
        Put(central, body.size(), 4);
        Put(central, name.size(), 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 4);
        Put(central, offset, 4);
        central += name;
    }
    // Read before central is appended, when out ends exactly where the directory will begin.
    const std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    Put(out, 0x06054b50, 4);
    Put(out, 0, 2);
    Put(out, 0, 2);
    Put(out, names.size(), 2);
    Put(out, names.size(), 2);
    Put(out, central.size(), 4);
    Put(out, centralOffset, 4);
    Put(out, 0, 2);
    DataTestFolder::Write(path, out);
}

TEST(ZipFileManagerTest, RoundTripKeepsFilesFoldersAndChineseNames)
{
    DataTestFolder folder;
    const std::string project = folder.File("工程一");
    // The length is given because the text holds a zero byte: without it the string would stop
    // after 15 characters instead of 21.
    DataTestFolder::Write(project + "/project.vqdb", std::string("SQLite format 3\0 data", 21));
    DataTestFolder::Write(project + "/工程一.vqp", "[Project]\nRunMode=1\n");
    DataTestFolder::Write(project + "/1层.dwg", std::string(100000, 'd'));
    DataTestFolder::Write(project + "/图纸/备份/a.txt", "nested");
    std::filesystem::create_directories(project + "/空文件夹");

    const std::string archive = folder.File("导出.zip");
    ASSERT_TRUE(CZipFileManager::ZipFolder(CString::FromUtf8(archive), CString::FromUtf8(project), 1));
    // The full listing also shows that no work file stays beside the archive.
    EXPECT_EQ(DataTestFolder::Names(folder.Path()), (std::vector<std::string>{"导出.zip", "工程一"}));

    const std::string copy = folder.File("解压");
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(CString::FromUtf8(archive), CString::FromUtf8(copy)));
    for (const char* name : {"project.vqdb", "工程一.vqp", "1层.dwg", "图纸/备份/a.txt"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(DataTestFolder::Read(copy + "/" + name), DataTestFolder::Read(project + "/" + name));
    }
    EXPECT_TRUE(std::filesystem::is_directory(copy + "/空文件夹"));
}

TEST(ZipFileManagerTest, WithoutSubFoldersOnlyTopFilesAreZipped)
{
    DataTestFolder folder;
    DataTestFolder::Write(folder.File("p/top.txt"), "top");
    DataTestFolder::Write(folder.File("p/sub/inner.txt"), "inner");
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("a.zip"), folder.Wide("p"), 0));
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("a.zip"), folder.Wide("out")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("out/top.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("out/sub")));
}

TEST(ZipFileManagerTest, AnArchiveInsideTheFolderIsNotZippedIntoItself)
{
    DataTestFolder folder;
    DataTestFolder::Write(folder.File("p/a.txt"), "a");
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("p/self.zip"), folder.Wide("p"), 1));
    // The second run meets the archive of the first one in the folder it packs.
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("p/self.zip"), folder.Wide("p"), 1));
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("p/self.zip"), folder.Wide("out")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("out/a.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("out/self.zip")));
}

TEST(ZipFileManagerTest, TheArchivesFolderIsMadeWhenMissing)
{
    DataTestFolder folder;
    DataTestFolder::Write(folder.File("p/a.txt"), "a");
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("out/2024/p.zip"), folder.Wide("p"), 1));
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("out/2024/p.zip"), folder.Wide("back")));
    EXPECT_EQ(DataTestFolder::Read(folder.File("back/a.txt")), "a");

    // A file where the folder should be cannot be replaced.
    DataTestFolder::Write(folder.File("taken"), "a file");
    EXPECT_FALSE(CZipFileManager::ZipFolder(folder.Wide("taken/p.zip"), folder.Wide("p"), 1));
    EXPECT_EQ(DataTestFolder::Read(folder.File("taken")), "a file");
}

TEST(ZipFileManagerTest, FailedZipLeavesTheOldArchiveWhole)
{
    DataTestFolder folder;
    DataTestFolder::Write(folder.File("old.zip"), "the previous archive");
    EXPECT_FALSE(CZipFileManager::ZipFolder(folder.Wide("old.zip"), folder.Wide("no-such-folder"), 1));
    EXPECT_EQ(DataTestFolder::Read(folder.File("old.zip")), "the previous archive");
    // Failure also leaves no half-written archive behind under another name.
    EXPECT_EQ(DataTestFolder::Names(folder.Path()), std::vector<std::string>{"old.zip"});
}

TEST(ZipFileManagerTest, LongChineseNamesZipAndUnpack)
{
    // 80 characters as a user named an archive, 83 for the longest name with ".zip".
    for (const int characters : {80, 83})
    {
        SCOPED_TRACE(characters);
        DataTestFolder folder;
        // The usual Chinese characters take 3 bytes in UTF-8, so 85 of them are 255 bytes, the
        // common limit for a file name on Linux, and 83 with .zip are 253. A work file named by
        // adding to such a name would not fit.
        const std::string project = folder.File(mvtest::ChineseName(85));
        const std::string file = mvtest::ChineseName(85);
        DataTestFolder::Write(project + "/" + file, "inside");
        const std::string archive = mvtest::ChineseName(characters) + ".zip";
        ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide(archive), CString::FromUtf8(project), 1))
            << CZipFileManager::GetLastError().ToUtf8();
        const std::string unpacked = mvtest::ChineseName(84) + "1";
        ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide(archive), folder.Wide(unpacked)))
            << CZipFileManager::GetLastError().ToUtf8();
        EXPECT_EQ(DataTestFolder::Read(folder.File(unpacked + "/" + file)), "inside");
        EXPECT_EQ(DataTestFolder::Names(folder.Path()),
                  (std::vector<std::string>{archive, unpacked, mvtest::ChineseName(85)}));
    }
}

TEST(ZipFileManagerTest, EmptyFolderGivesAValidEmptyArchive)
{
    DataTestFolder folder;
    std::filesystem::create_directories(folder.File("empty"));
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("e.zip"), folder.Wide("empty"), 1));
    EXPECT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("e.zip"), folder.Wide("out")));
}

struct EntryCase
{
    const char* name;
    bool safe;
};

TEST(ZipFileManagerTest, EntryNamesThatLeaveTheFolderAreRefused)
{
    // A part that is exactly .. is refused wherever it stands, even in a/b/../c.txt, which would
    // end up inside the folder. Names that merely begin with or contain two dots pass. Backslashes
    // count as separators, and a drive letter is refused with or without a slash after it.
    const EntryCase cases[] = {
        {"project.vqdb", true},
        {"图纸/1层.dwg", true},
        {"a/b/../c.txt", false},
        {"../evil.txt", false},
        {"..\\evil.txt", false},
        {"sub/../../evil.txt", false},
        {"/etc/evil.txt", false},
        {"\\evil.txt", false},
        {"C:\\evil.txt", false},
        {"c:evil.txt", false},
        {"..", false},
        {"", false},
        {"..foo/ok.txt", true},
        {"a..b.txt", true},
    };
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CZipFileManager::IsSafeEntryName(CString::FromUtf8(c.name)), c.safe);
    }

    {
        // Shows first that hand-made archives unpack, so the refusals below are owed to the names.
        DataTestFolder folder;
        WriteRawZip(folder.File("fine.zip"), {"good.txt", "sub/other.txt"});
        ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("fine.zip"), folder.Wide("t")));
        EXPECT_EQ(DataTestFolder::Read(folder.File("t/sub/other.txt")), "payload");
    }
    for (const EntryCase& c : cases)
    {
        if (c.safe || !*c.name)
            continue;
        SCOPED_TRACE(c.name);
        DataTestFolder folder;
        const std::string archive = folder.File("slip.zip");
        // good.txt comes first, so an unpack that checked names one at a time while writing would
        // leave it behind.
        WriteRawZip(archive, {"good.txt", c.name});
        // Two levels deep, so that a name climbing out lands where the test looks: from
        // target/inner both ../evil.txt and sub/../../evil.txt lead to target/evil.txt.
        EXPECT_FALSE(CZipFileManager::ExtractZipFile(CString::FromUtf8(archive), folder.Wide("target/inner")));
        EXPECT_FALSE(std::filesystem::exists(folder.File("target/inner/good.txt"))) << "nothing is extracted";
        EXPECT_FALSE(std::filesystem::exists(folder.File("target/evil.txt")));
        EXPECT_FALSE(std::filesystem::exists(folder.File("evil.txt")));
    }
}

// One way to stop an unpack midway. before runs once the target's files are written and may add to
// them; a handle it returns is closed by the test after the unpack.
struct PartWayCase
{
    const char* name;
    std::vector<std::string> entries;
    std::string damaged; // the entry whose bytes fail their check
    // What else the target folder holds; a handle that stays open during the unpack, or none.
    HANDLE (*before)(const std::string& target);
};

void PrintTo(const PartWayCase& c, std::ostream* out)
{
    *out << c.name;
}

// INVALID_HANDLE_VALUE, not null, stands for no handle, as it is also what CreateFileW returns on
// failure.
HANDLE NothingMore(const std::string&)
{
    return INVALID_HANDLE_VALUE;
}

class UnpackFailsPartWay : public testing::TestWithParam<PartWayCase>
{
};

// Whatever stops an unpack, the folder keeps every file it held, the ones the archive would replace too.
TEST_P(UnpackFailsPartWay, TheFolderStaysAsItWas)
{
    const PartWayCase& c = GetParam();
    DataTestFolder folder;
    const std::string target = folder.File("t");
    DataTestFolder::Write(target + "/a.txt", "old a");
    DataTestFolder::Write(target + "/sub/b.txt", "old b");
    DataTestFolder::Write(target + "/mine.txt", "mine");
    const HANDLE held = c.before(target);
    WriteRawZip(folder.File("p.zip"), c.entries, c.damaged);

    EXPECT_FALSE(CZipFileManager::ExtractZipFile(folder.Wide("p.zip"), CString::FromUtf8(target)));
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    EXPECT_FALSE(CZipFileManager::GetLastError().IsEmpty());
    EXPECT_EQ(DataTestFolder::Read(target + "/a.txt"), "old a");
    EXPECT_EQ(DataTestFolder::Read(target + "/sub/b.txt"), "old b");
    EXPECT_EQ(DataTestFolder::Read(target + "/mine.txt"), "mine");
    // new.txt is in every case's archive ahead of the entry that fails, so finding it would mean
    // that entries were put in place before the whole archive was known to fit.
    EXPECT_FALSE(std::filesystem::exists(target + "/new.txt"));
    EXPECT_EQ(DataTestFolder::Names(folder.Path()), (std::vector<std::string>{"p.zip", "t"}));
}

// In each case the entry that cannot be written comes last, after others that could have been:
// z.txt with the wrong checksum, mine.txt/c.txt where mine.txt is a file, sub where sub is a
// folder, and z.txt while it is open elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Causes, UnpackFailsPartWay,
    testing::Values(
        PartWayCase{"ADamagedEntry", {"a.txt", "new.txt", "sub/b.txt", "z.txt"}, "z.txt", NothingMore},
        PartWayCase{"AFileWhereTheArchiveHasAFolder", {"a.txt", "new.txt", "sub/b.txt", "mine.txt/c.txt"}, "",
                    NothingMore},
        PartWayCase{"AFolderWhereTheArchiveHasAFile", {"a.txt", "new.txt", "sub"}, "", NothingMore},
        PartWayCase{"AFileHeldOpen",
                    {"a.txt", "new.txt", "sub/b.txt", "z.txt"},
                    "",
                    [](const std::string& target) {
                        DataTestFolder::Write(target + "/z.txt", "held");
                        // Sharing is limited to reading, so on Windows nobody else can write,
                        // rename or delete the file while this handle is open.
                        return CreateFileW(CString::FromUtf8(target + "/z.txt"), GENERIC_READ, FILE_SHARE_READ,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
                    }}),
    [](const testing::TestParamInfo<PartWayCase>& info) { return std::string(info.param.name); });

TEST(ZipFileManagerTest, UnpackingIntoAFolderReplacesItsFilesAndKeepsTheOthers)
{
    DataTestFolder folder;
    const std::string target = folder.File("t");
    DataTestFolder::Write(target + "/a.txt", "old a");
    DataTestFolder::Write(target + "/sub/b.txt", "old b");
    DataTestFolder::Write(target + "/mine.txt", "mine");
    // Two entries replace files, one needs a new folder inside an old one, and one a new folder at
    // the top.
    WriteRawZip(folder.File("p.zip"), {"a.txt", "sub/b.txt", "sub/c/d.txt", "new/e.txt"});
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("p.zip"), CString::FromUtf8(target)))
        << CZipFileManager::GetLastError().ToUtf8();
    for (const char* name : {"a.txt", "sub/b.txt", "sub/c/d.txt", "new/e.txt"})
        EXPECT_EQ(DataTestFolder::Read(target + "/" + name), "payload") << name;
    EXPECT_EQ(DataTestFolder::Read(target + "/mine.txt"), "mine");
    EXPECT_EQ(DataTestFolder::Names(folder.Path()), (std::vector<std::string>{"p.zip", "t"}));
}

TEST(ZipFileManagerTest, BrokenArchivesFailCleanly)
{
    DataTestFolder folder;
    DataTestFolder::Write(folder.File("p/a.txt"), std::string(50000, 'a'));
    ASSERT_TRUE(CZipFileManager::ZipFolder(folder.Wide("good.zip"), folder.Wide("p"), 1));
    const std::string good = DataTestFolder::Read(folder.File("good.zip"));

    // The end record of a zip, which leads to the directory, is at its tail, so half an archive
    // has lost it. A file of no bytes is an error too, unlike a valid archive without entries.
    const std::pair<const char*, std::string> cases[] = {
        {"not a zip", "hello, this is text"},
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        DataTestFolder::Write(folder.File("bad.zip"), bytes);
        EXPECT_FALSE(CZipFileManager::ExtractZipFile(folder.Wide("bad.zip"), folder.Wide("out")));
        EXPECT_FALSE(std::filesystem::exists(folder.File("out/a.txt")));
        EXPECT_FALSE(CZipFileManager::GetLastError().IsEmpty());
    }
    EXPECT_FALSE(CZipFileManager::ExtractZipFile(folder.Wide("missing.zip"), folder.Wide("out")));
}

} // namespace

// Other programs write names in UTF-8 with or without the flag, or, as Windows' own zip folders do, in the
// system code page (GBK) without it.
struct EntryNameCase
{
    const char* name;
    const char* charset; // null: UTF-8
    std::uint16_t flags;
};

class ZipEntryNames : public ::testing::TestWithParam<EntryNameCase>
{
};

TEST_P(ZipEntryNames, UnpackUnderTheirOwnNames)
{
    const EntryNameCase& c = GetParam();
    // readme.txt has the same bytes in UTF-8 and GBK, while 工程一 takes 9 bytes in one and 6 in the
    // other.
    const std::vector<std::string> wanted = {"工程一.mvp", "图纸/1层.dwg", "readme.txt"};
    std::vector<std::string> stored;
    for (const std::string& name : wanted) {
        std::string bytes = name;
        if (c.charset) {
            const CString wide = CString::FromUtf8(name);
            ASSERT_EQ(mvplatform::EncodeCharset(wide.GetString(), c.charset, bytes), mvplatform::CharsetResult::Ok);
        }
        stored.push_back(bytes);
    }
    DataTestFolder folder;
    WriteRawZip(folder.File("other.zip"), stored, "", c.flags);
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(folder.Wide("other.zip"), folder.Wide("out")));
    for (const std::string& name : wanted)
        EXPECT_EQ(DataTestFolder::Read(folder.File("out/" + name)), "payload") << name;
}

// 0x0800 is bit 11. The other two cases both have flags of 0 yet need different decoding, so the
// reader has to tell UTF-8 from GBK by the bytes of the names.
INSTANTIATE_TEST_SUITE_P(Writers, ZipEntryNames,
                         ::testing::Values(EntryNameCase{"Utf8Flagged", nullptr, 0x0800},
                                           EntryNameCase{"Utf8WithoutFlag", nullptr, 0},
                                           EntryNameCase{"GbkWithoutFlag", "GBK", 0}),
                         [](const ::testing::TestParamInfo<EntryNameCase>& info) { return info.param.name; });
