#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace mvtest {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "mvtest.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::wstring TempFolder::WinPath() const
{
    std::wstring out;
    for (char ch : m_path.string())
        out += ch == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(ch));
    return out;
}

std::filesystem::path TempFolder::CopySysData() const
{
    const auto target = m_path / "SysData";
    std::filesystem::copy(MV_SYSDATA_DIR, target, std::filesystem::copy_options::recursive);
    return target;
}

std::string ChineseName(int characters)
{
    std::string name;
    for (int i = 0; i < characters; ++i)
        name += "工";
    return name;
}

std::filesystem::path TestOutputFolder()
{
    const char* env = std::getenv("MV_TEST_OUTPUT");
    std::filesystem::path out = env && *env ? env : std::filesystem::path(MV_BIN_DIR) / ".." / "test-output";
    std::filesystem::create_directories(out);
    return out;
}

} // namespace mvtest
