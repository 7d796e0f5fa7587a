/*
 * Gives the process one scratch folder and one private copy of the sample system data, both made
 * on first use and kept for all later inputs. Scratch owns the folder through a static object;
 * UseSampleSystemData builds its copy inside that folder and points the platform at it. WriteInput
 * and Win then put an input on disk and spell its path for the module.
 */
#include "FuzzSupport.h"

#include "win32/Platform.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace mvfuzz {

namespace {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        // Memory-backed where the machine has it: each input is written to disk once or more.
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "mvfuzz.XXXXXX").string();
        // Fills in the X's inside the string's own buffer, so afterwards the pattern holds the
        // real folder name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        // The error-code overload keeps a failed clean-up from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

const std::filesystem::path& Scratch()
{
    static const ScratchFolder folder;
    return folder.Path();
}

CString Win(const std::filesystem::path& path)
{
    CString text = CString::FromUtf8(path.string());
    text.Replace(L'/', L'\\');
    return text;
}

void WriteInput(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // One check covers a failed open, write or flush, since the stream keeps its error state.
    if (!out.flush())
        throw std::runtime_error("cannot write the input to " + path.string());
}

const std::filesystem::path& UseSampleSystemData()
{
    // The lambda runs once; inputs may overwrite files in the copy while the built sample stays as
    // it was.
    static const std::filesystem::path sysData = [] {
        const std::filesystem::path copy = Scratch() / "SysData";
        std::filesystem::copy(MV_SYSDATA_DIR, copy, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(Scratch() / "home");
        mvplatform::SetSysDataFolder(CString::FromUtf8(copy.string()));
        mvplatform::SetHomeFolder(CString::FromUtf8((Scratch() / "home").string()));
        return copy;
    }();
    return sysData;
}

} // namespace mvfuzz
