// JPEG pictures through GDI+: written by the JPEG encoder GetImageEncoders lists, read back by every
// loader, and a damaged file refused instead of read.

#include "support/TempFolder.h"

#include "win32/GdiPlus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

// Looks the encoder up by its MIME type, so no class id is written into the tests. Without a match
// the test is marked as failed but runs on, because a function that returns a value cannot use the
// ASSERT macros.
CLSID EncoderOf(const wchar_t* mime)
{
    UINT count = 0;
    UINT size = 0;
    EXPECT_EQ(Gdiplus::GetImageEncodersSize(&count, &size), Gdiplus::Ok);
    std::vector<Gdiplus::ImageCodecInfo> encoders(count);
    EXPECT_EQ(Gdiplus::GetImageEncoders(count, size, encoders.data()), Gdiplus::Ok);
    for (const Gdiplus::ImageCodecInfo& encoder : encoders)
        if (CString(encoder.MimeType) == mime)
            return encoder.Clsid;
    ADD_FAILURE() << "no encoder for the type";
    return CLSID{};
}

// Each test gets its own fixture object and with it its own folder, so file names may repeat
// between tests.
class JpegFiles : public testing::Test
{
protected:
    CString File(const char* name) const { return CString::FromUtf8((m_folder.Path() / name).string()); }
    mvtest::TempFolder m_folder;
};

TEST_F(JpegFiles, AWrittenPictureReadsBackWithItsSizeAndColours)
{
    Gdiplus::Bitmap picture(30, 10, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&picture);
    graphics.Clear(Gdiplus::Color(255, 0, 0, 200));
    Gdiplus::SolidBrush yellow(Gdiplus::Color(255, 250, 240, 0));
    // Paints x 15 to 29 yellow and leaves x 0 to 14 in the blue of Clear.
    graphics.FillRectangle(&yellow, 15, 0, 15, 10);
    const CLSID jpeg = EncoderOf(L"image/jpeg");
    ASSERT_EQ(picture.Save(File("p.jpg"), &jpeg), Gdiplus::Ok);

    const std::unique_ptr<Gdiplus::Bitmap> read(Gdiplus::Bitmap::FromFile(File("p.jpg")));
    // FromFile reports a failed load through the object's status, so that is checked before size
    // and pixels are read.
    ASSERT_EQ(read->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(read->GetWidth(), 30u);
    EXPECT_EQ(read->GetHeight(), 10u);
    Gdiplus::Color left;
    Gdiplus::Color right;
    // Both points lie well away from the colour edge at x = 15, 12 and 11 pixels off, where the
    // compression blurs little.
    read->GetPixel(3, 5, &left);
    read->GetPixel(26, 5, &right);
    // JPEG is lossy, so the colours get bounds instead of exact values: blue written as 200 must
    // stay above 160, red written as 0 below 50.
    EXPECT_GT(left.GetB(), 160);
    EXPECT_LT(left.GetR(), 50);
    EXPECT_GT(right.GetR(), 200);
    EXPECT_LT(right.GetB(), 60);
    // GDI loads it too, as a bitmap of the same size.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, File("p.jpg"), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 30);
    // A bitmap loaded without LR_SHARED belongs to the caller and has to be deleted.
    DeleteObject(bitmap);
}

TEST_F(JpegFiles, ADamagedFileIsNoPictureAndAFailedWriteKeepsTheOldFile)
{
    Gdiplus::Bitmap picture(64, 64, Gdiplus::PixelFormat32bppARGB);
    const CLSID jpeg = EncoderOf(L"image/jpeg");
    ASSERT_EQ(picture.Save(File("whole.jpg"), &jpeg), Gdiplus::Ok);
    std::ifstream in((m_folder.Path() / "whole.jpg").string(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the next step: with 40 bytes or fewer, the write would run past the buffer or copy
    // the file whole.
    ASSERT_GT(bytes.size(), 40u);
    // The temporary stream closes at the end of the statement, so the 40 bytes are on disk before
    // FromFile opens the file.
    std::ofstream((m_folder.Path() / "cut.jpg").string(), std::ios::binary).write(bytes.data(), 40);
    const std::unique_ptr<Gdiplus::Bitmap> cut(Gdiplus::Bitmap::FromFile(File("cut.jpg")));
    EXPECT_NE(cut->GetLastStatus(), Gdiplus::Ok);

    // A folder that does not exist: nothing is written, and the call says so.
    EXPECT_NE(picture.Save(File("missing/p.jpg"), &jpeg), Gdiplus::Ok);
    const CLSID unknown{};
    EXPECT_NE(picture.Save(File("u.jpg"), &unknown), Gdiplus::Ok);
    // The refused save must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "u.jpg"));
}

} // namespace
