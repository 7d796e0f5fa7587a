/*
 * Gives a test its own uniquely named folder on disk and deletes it with all its contents when the
 * object goes out of scope. Paths are offered as UTF-8 strings for the standard library and as
 * wide strings for the code under test.
 */
#pragma once
// A fresh folder per test under the test output folder, removed afterwards, and small file helpers.

#include "base/String.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class DataTestFolder
{
public:
    DataTestFolder()
    {
        const char* base = std::getenv("MV_TEST_OUTPUT");
        // An unset and an empty variable both fall back to the system's temporary folder.
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "makerdata-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern then holds the real name. On
        // failure the path stays empty and the destructor removes nothing.
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~DataTestFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    DataTestFolder(const DataTestFolder&) = delete;
    DataTestFolder& operator=(const DataTestFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    CString Wide(const std::string& name) const { return CString::FromUtf8(File(name)); }

    static void Write(const std::string& path, const std::string& bytes)
    {
        // Missing parent folders are created, and an existing file is overwritten.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in a folder, sorted.
    static std::vector<std::string> Names(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string ProjectSchema() { return Read(std::string(MV_SOURCE_DIR) + "/platform/maker/data/schema/Project.sql"); }

private:
    std::string m_path;
};
