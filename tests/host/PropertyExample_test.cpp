// examples/property.scr as a user would run it in acadhost, stopped after each of its saves: the rows the
// project database holds then, and the second run (property_reopen.scr), whose pictures show the renamed
// column with its edited section.

#include "support/TempFolder.h"

#include "maker/data/ConnectBase.h"
#include "maker/data/NDataModelDataSet.h"
#include "win32/GdiPlus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the answers files pass through here; the scripts of this example are run as they stand.
std::string Expanded(const std::filesystem::path& from, const std::string& work)
{
    std::string text = ReadText(from);
    // The 6 below is the length of "@WORK@". Searching on from behind the inserted path keeps the
    // path itself from being expanded.
    for (size_t at = text.find("@WORK@"); at != std::string::npos; at = text.find("@WORK@", at + work.size()))
        text.replace(at, 6, work);
    return text;
}

// The script's lines up to its count-th VQSAVEPROJECT, then QUIT.
std::string UpToSave(const std::string& script, int count)
{
    std::istringstream in(script);
    std::string out;
    int saves = 0;
    for (std::string line; std::getline(in, line);) {
        out += line + "\n";
        // Only a line that is exactly the command counts, and the line is already copied when the
        // loop stops, so the save itself is run. With count 2 the text ends at the second save;
        // with fewer saves than count the whole script is kept.
        if (line == "VQSAVEPROJECT" && ++saves == count)
            break;
    }
    return out + "QUIT\n";
}

struct Column
{
    std::string name;
    std::string bz;
    std::string height;
};

class PropertyExample : public ::testing::Test
{
protected:
    // Each test gets a fixture of its own, but the steps inside one test share this folder, its
    // system data and its home.
    void SetUp() override
    {
        m_work = m_folder.Path();
        m_sysdata = m_folder.CopySysData();
        std::filesystem::create_directories(m_work / "home");
        std::filesystem::create_directories(m_work / "projects");
    }

    // Runs a script text with the answers file of the example; the transcript.
    std::string Run(const std::string& script, const char* answers, const char* snapshots = nullptr)
    {
        const std::filesystem::path examples = std::filesystem::path(MV_SOURCE_DIR) / "examples";
        // run.scr, run.answers and stdout.txt are overwritten by each call, so a transcript has to
        // be taken from the return value before the next run.
        std::ofstream(m_work / "run.scr", std::ios::binary) << script;
        std::ofstream(m_work / "run.answers", std::ios::binary) << Expanded(examples / answers, m_work.string());
        std::string command = "\"" + std::string(MV_BIN_DIR) + "/acadhost\" --sysdata \"" + m_sysdata.string() +
                              "\" --home \"" + (m_work / "home").string() + "\" --script \"" +
                              (m_work / "run.scr").string() + "\" --answers \"" + (m_work / "run.answers").string() +
                              "\"";
        if (snapshots)
            command += " --snapshot \"" + (m_work / snapshots).string() + "\"";
        command += " > \"" + (m_work / "stdout.txt").string() + "\" 2>&1";
        // std::system waits for acadhost to end, so the project database can be opened once Run
        // returns. EXPECT is used because ASSERT needs a function returning void; after a failure
        // the transcript still goes back to the caller.
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(m_work / "stdout.txt");
        return ReadText(m_work / "stdout.txt");
    }

    // The frame columns of the first floor (id 3) as project.vqdb holds them.
    std::vector<Column> FirstFloorColumns() const
    {
        CConnectBase db(CString::FromUtf8((m_work / "projects/property/project.vqdb").string()));
        NDataModelDataSet rows;
        EXPECT_TRUE(db.IsOpen());
        // coalesce turns a component without an 'h' parameter into an empty height instead of a
        // null, and ordering by showid, then id, gives the rows a fixed order to compare with the
        // expected lists.
        EXPECT_TRUE(db.Query(rows,
                             L"SELECT comname, bz, coalesce((SELECT parmvalue FROM ComParms p WHERE p.comid = c.id AND "
                             L"p.parmname = 'h'), '') AS height FROM Components c WHERE floorid = 3 AND comtype = 101 "
                             L"ORDER BY showid, id"));
        std::vector<Column> columns;
        // Data set rows are numbered from 1. An empty result leaves the list empty, which then
        // differs from the expected rows.
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            columns.push_back(Column{rows.GetAsString(L"comname", row).ToUtf8(), rows.GetAsString(L"bz", row).ToUtf8(),
                                     rows.GetAsString(L"height", row).ToUtf8()});
        return columns;
    }

    // Joins the fields into one line for comparison and readable failure output: name "KZ2", bz
    // "D=500" and height "500" become "KZ2 D=500 h=500".
    static std::vector<std::string> Describe(const std::vector<Column>& columns)
    {
        std::vector<std::string> lines;
        for (const Column& c : columns)
            lines.push_back(c.name + " " + c.bz + " h=" + c.height);
        return lines;
    }

    mvtest::TempFolder m_folder;
    std::filesystem::path m_work;
    std::filesystem::path m_sysdata;
};

TEST_F(PropertyExample, EachStepIsInTheProjectAndTheSecondRunShowsIt)
{
    const std::filesystem::path examples = std::filesystem::path(MV_SOURCE_DIR) / "examples";
    const std::string script = ReadText(examples / "property.scr");

    struct Step
    {
        int saves;
        std::vector<std::string> rows;
    };
    // The lists are cumulative, each differing from the one before in a single column: KZ3 is
    // renamed, then its section goes from 500*500 to 500*750 and h follows to 750, then KZ2
    // becomes D=500 while its h stays 500.
    const Step steps[] = {
        {1, {"KZ1 600*600 h=600", "KZ2 500*500 h=500", "KZ3 500*500 h=500"}},
        {2, {"KZ1 600*600 h=600", "KZ2 500*500 h=500", "KZ3-角柱 500*500 h=500"}},
        {3, {"KZ1 600*600 h=600", "KZ2 500*500 h=500", "KZ3-角柱 500*750 h=750"}},
        {4, {"KZ1 600*600 h=600", "KZ2 D=500 h=500", "KZ3-角柱 500*750 h=750"}},
    };
    for (const Step& step : steps) {
        // Each step replays the script from its beginning, so the project of the step before must
        // go first. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove_all(m_work / "projects/property");
        const std::string transcript = Run(UpToSave(script, step.saves), "property.answers");
        EXPECT_EQ(transcript.find("[unexpected]"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("[msgbox]"), std::string::npos) << transcript;
        EXPECT_EQ(Describe(FirstFloorColumns()), step.rows) << "after save " << step.saves;
    }

    // This run works on the project left by the last step, so it is not removed here and the
    // four-save step has to stay last in the list.
    const std::string transcript = Run(ReadText(examples / "property_reopen.scr"), "property_reopen.answers", "reopened");
    EXPECT_EQ(transcript.find("[unexpected]"), std::string::npos) << transcript;
    // The rows must still be those of the fourth save: opening the project again may not change
    // them.
    EXPECT_EQ(Describe(FirstFloorColumns()), steps[3].rows);
    EXPECT_TRUE(std::filesystem::exists(m_work / "reopened" / "属性工具栏.png"));
}

} // namespace
