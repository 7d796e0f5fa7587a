// maker::ReadXmlFileText and ReadXmlFileUtf8: an XML file of the system data decoded by its declaration,
// as wide text and as UTF-8 for a parser; both readings hold the same text.

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include "maker/base/XmlFileText.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct XmlTextCase
{
    const char* name;
    std::string bytes;
    // Empty for the rows whose bytes cannot be decoded.
    const wchar_t* text;
    // Whether the reader tells the user the text could not be read.
    bool message;
};

class XmlFileTextTest : public testing::TestWithParam<XmlTextCase>
{
protected:
    // The tests script no answers, so the message box of an unreadable file is left to this cancel
    // setting.
    XmlFileTextTest() : m_scoped(m_driver) { m_driver.SetCancelWhenExhausted(true); }

    CString Write(const std::string& bytes) const
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before its path is returned. Binary mode keeps them unchanged.
        std::ofstream(m_folder.Path() / "layout.xml", std::ios::binary) << bytes;
        return CString((m_folder.WinPath() + L"\\layout.xml").c_str());
    }
    size_t MessagesSeen() const { return m_driver.Seen().size(); }

    mvtest::TempFolder m_folder;
    mvplatform::ScriptedUiDriver m_driver;
    // Declared after m_driver because it is built from it and must be destroyed first.
    mvplatform::ScopedUiDriver m_scoped;
};

TEST_P(XmlFileTextTest, ReadsTheSameTextWideAndAsUtf8)
{
    const XmlTextCase& c = GetParam();
    const CString path = Write(c.bytes);
    EXPECT_EQ(maker::ReadXmlFileText(path, L"文件", L"未读入"), CString(c.text));
    EXPECT_EQ(MessagesSeen(), c.message ? 1u : 0u);
    EXPECT_EQ(maker::ReadXmlFileUtf8(path, L"文件", L"未读入"), CString(c.text).ToUtf8());
    // The driver's list keeps growing, so a file that cannot be decoded counts 1 after the wide
    // reading and 2 after the UTF-8 one.
    EXPECT_EQ(MessagesSeen(), c.message ? 2u : 0u);
}

// Broken UTF-8 is still read, with U+FFFD for each bad byte: E6 A2 before "x" gives two. Bytes
// that do not fit a declared GB2312, or an unknown encoding name, give empty text and a message
// instead. A byte order mark is not part of the text, and an empty file is no error.
INSTANTIATE_TEST_SUITE_P(
    Encodings, XmlFileTextTest,
    testing::Values(
        XmlTextCase{"utf8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"\xE6\xA2\x81\"/>",
                    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"梁\"/>", false},
        XmlTextCase{"undeclared", "<a b=\"\xE6\xA2\x81\"/>", L"<a b=\"梁\"/>", false},
        XmlTextCase{"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GB2312\"?><a/>",
                    L"<?xml version=\"1.0\" encoding=\"GB2312\"?><a/>", false},
        XmlTextCase{"chinese ansi declared", "<?xml version=\"1.0\" encoding=\"GB2312\"?><a b=\"\xC1\xBA\"/>",
                    L"<?xml version=\"1.0\" encoding=\"GB2312\"?><a b=\"梁\"/>", false},
        XmlTextCase{"broken utf8", "<a b=\"\xE6\xA2x\xFF\"/>", L"<a b=\"\xFFFD\xFFFDx\xFFFD\"/>", false},
        XmlTextCase{"broken utf8 after a long ascii run", "<layout attribute=\"value\" other=\"\xC3\"/>",
                    L"<layout attribute=\"value\" other=\"\xFFFD\"/>", false},
        XmlTextCase{"bytes outside the declared encoding",
                    "<?xml version=\"1.0\" encoding=\"GB2312\"?><a b=\"\xFF\xFF\"/>", L"", true},
        XmlTextCase{"unknown encoding", "<?xml version=\"1.0\" encoding=\"X-NONE\"?><a/>", L"", true},
        XmlTextCase{"empty", "", L"", false}),
    mvtest::CaseName());

// Unlike a file that cannot be decoded, an absent one is not reported to the user.
TEST(XmlFileText, AMissingFileReadsEmptyWithoutAMessage)
{
    mvplatform::ScriptedUiDriver driver;
    mvplatform::ScopedUiDriver scoped(driver);
    EXPECT_TRUE(maker::ReadXmlFileText(L"/nonexistent/layout.xml", L"文件", L"未读入").IsEmpty());
    EXPECT_TRUE(maker::ReadXmlFileUtf8(L"/nonexistent/layout.xml", L"文件", L"未读入").empty());
    EXPECT_TRUE(driver.Seen().empty());
}

} // namespace
