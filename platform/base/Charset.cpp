/*
 * Converts whole strings between a named character set and wchar_t text through iconv. Both entry
 * points build a Converter for one direction, report UnknownCharset if it did not open, then run a
 * single conversion over the input. Decoding collects raw bytes first and copies them into the
 * wide string only on success.
 */
#include "base/Charset.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace mvplatform {

namespace {

// wchar_t is UTF-32 in the host's byte order, which iconv calls WCHAR_T.
constexpr const char* kWide = "WCHAR_T";

class Converter
{
public:
    Converter(const std::string& to, const std::string& from) : m_handle(iconv_open(to.c_str(), from.c_str()))
    {
    }
    ~Converter()
    {
        if (Usable())
            iconv_close(m_handle);
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // The whole input and the closing shift sequence; false at an invalid or cut-off sequence.
    bool Convert(std::string_view input, std::string& output)
    {
        output.clear();
        char* in = const_cast<char*>(input.data());
        size_t left = input.size();
        return Run(&in, &left, output) && Run(nullptr, nullptr, output);
    }

private:
    bool Run(char** in, size_t* left, std::string& output)
    {
        char buffer[4096];
        for (;;) {
            // iconv advances in and left itself, so after E2BIG the next pass resumes where the
            // full buffer stopped. Output made before an error is still appended.
            char* out = buffer;
            size_t room = sizeof buffer;
            const size_t done = iconv(m_handle, in, left, &out, &room);
            output.append(buffer, static_cast<size_t>(out - buffer));
            if (done != static_cast<size_t>(-1))
                return true;
            if (errno != E2BIG)
                return false;
        }
    }

    iconv_t m_handle;
};

} // namespace

CharsetResult DecodeCharset(std::string_view bytes, const std::string& charset, std::wstring& out)
{
    Converter converter(kWide, charset);
    if (!converter.Usable())
        return CharsetResult::UnknownCharset;
    std::string wide;
    if (!converter.Convert(bytes, wide))
        return CharsetResult::Invalid;
    // iconv's output is counted in bytes: with a 4-byte wchar_t, 8 bytes become 2 characters.
    out.resize(wide.size() / sizeof(wchar_t));
    std::memcpy(out.data(), wide.data(), out.size() * sizeof(wchar_t));
    return CharsetResult::Ok;
}

CharsetResult EncodeCharset(std::wstring_view text, const std::string& charset, std::string& out)
{
    Converter converter(charset, kWide);
    if (!converter.Usable())
        return CharsetResult::UnknownCharset;
    const std::string_view wide(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    // On Invalid, out keeps the part converted before the bad character; on UnknownCharset it is
    // untouched.
    return converter.Convert(wide, out) ? CharsetResult::Ok : CharsetResult::Invalid;
}

} // namespace mvplatform
