/*
 * Runs the host through its whole cycle of Start, LoadModule, RunInput, UnloadModule and Stop with
 * a small test module, and checks the commands, the transcript and the error texts. Option parsing
 * is tested apart, with no host. The fixture supplies options that work, and a test changes only
 * the field it is about.
 */
#include "host/Host.h"

#include "ArxFixture.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {

struct HostTest : mvtest::ArxTest
{
    // Returns a fresh set each time, with the home inside this test's temporary folder so that
    // nothing carries over to the next test.
    mvhost::Options Options() const
    {
        mvhost::Options options;
        options.sysdata = MV_SYSDATA_DIR;
        options.home = CString::FromUtf8((folder.Path() / "home").string());
        options.module = CString(MV_BIN_DIR) + L"/TestModule.arx";
        return options;
    }
    mvtest::TempFolder folder;
};

// Each row names the option field it expects to change. The failing rows cover a missing value, an
// empty value, an unknown option and a bare word.
TEST(HostOptions, ParseTheDocumentedOptions)
{
    struct Case
    {
        std::vector<CString> args;
        bool ok;
        const wchar_t* field;
        const wchar_t* value;
    };
    const Case cases[] = {
        {{L"--sysdata", L"/s"}, true, L"sysdata", L"/s"},
        {{L"--home", L"/h"}, true, L"home", L"/h"},
        {{L"--module", L"/m.arx"}, true, L"module", L"/m.arx"},
        {{L"--answers", L"a.txt"}, true, L"answers", L"a.txt"},
        {{L"--script", L"tour.scr"}, true, L"script", L"tour.scr"},
        {{L"--snapshot", L"/out"}, true, L"snapshot", L"/out"},
        {{L"--list-commands"}, true, L"list", L"1"},
        {{L"--script"}, false, nullptr, nullptr},
        {{L"--script", L""}, false, nullptr, nullptr},
        {{L"--bogus"}, false, nullptr, nullptr},
        {{L"tour.scr"}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        mvhost::Options options;
        CString error;
        const std::string label = c.args[0].ToUtf8();
        ASSERT_EQ(mvhost::ParseOptions(c.args, options, error), c.ok) << label;
        if (!c.ok) {
            EXPECT_NE(error.Find(L"acadhost:"), -1) << label;
            continue;
        }
        const std::wstring field = c.field;
        // Turns the field name of the row into the matching member. The last branch serves "list",
        // whose flag is compared as "1" or "0".
        const CString got = field == L"sysdata"    ? options.sysdata
                            : field == L"home"     ? options.home
                            : field == L"module"   ? options.module
                            : field == L"answers"  ? options.answers
                            : field == L"script"   ? options.script
                            : field == L"snapshot" ? options.snapshot
                                                   : CString(options.listCommands ? L"1" : L"0");
        EXPECT_EQ(got, c.value) << label;
    }
    mvhost::Options defaults;
    CString error;
    ASSERT_TRUE(mvhost::ParseOptions({}, defaults, error));
    EXPECT_EQ(defaults.sysdata, MV_SYSDATA_DIR);
    EXPECT_EQ(defaults.module, CString(MV_BIN_DIR) + L"/Morvane.arx");
}

TEST_F(HostTest, ListsTheModulesCommandsInRegistrationOrderAndDropsThemAtUnload)
{
    mvhost::Host host;
    CString error;
    ASSERT_TRUE(host.Start(Options(), error)) << error.ToUtf8();
    ASSERT_TRUE(host.LoadModule(error)) << error.ToUtf8();
    std::vector<CString> mine;
    // Keeps only lines whose command name starts with TM, since commands from elsewhere may be
    // registered too. A line is the group, the name and the flags in hex, separated by tabs.
    for (const CString& line : mvhost::ListCommands())
        if (line.Find(L"\tTM") >= 0)
            mine.push_back(line);
    // "VQ" and "vq" remain two groups although they differ only in case, whereas the next line
    // runs TMHELLO typed in lower case.
    EXPECT_EQ(mine, (std::vector<CString>{L"VQ\tTMHELLO\t0x3", L"vq\tTMSESSION\t0x200000",
                                          L"TEST\tTMASK\t0x6", L"TEST\tTMFAIL\t0x0"}));
    EXPECT_TRUE(mvarx::RunCommand(L"tmhello"));
    EXPECT_TRUE(TranscriptHas(L"Hello from the test module."));

    ASSERT_TRUE(host.UnloadModule(error)) << error.ToUtf8();
    // The module removed "TEST" itself; the host dropped "VQ" and "vq" whose code is gone.
    EXPECT_FALSE(acedRegCmds->hasGroup(L"VQ"));
    EXPECT_FALSE(acedRegCmds->hasGroup(L"vq"));
    EXPECT_FALSE(acedRegCmds->hasGroup(L"TEST"));
    EXPECT_FALSE(mvarx::RunCommand(L"TMHELLO"));
    host.Stop();
}

TEST_F(HostTest, AScriptAnswersPromptsAndAFailingCommandDoesNotStopIt)
{
    const auto script = folder.Path() / "run.scr";
    // The temporary stream closes the file at the end of this statement, so the script is complete
    // before the host reads it. The line after TMASK answers its prompt, space included.
    std::ofstream(script) << "; a comment line\nTMASK\nAda Lovelace\nTMFAIL\nTMHELLO ; trailing comment\n";
    mvhost::Options options = Options();
    options.script = CString::FromUtf8(script.string());
    mvhost::Host host;
    CString error;
    ASSERT_TRUE(host.Start(options, error)) << error.ToUtf8();
    ASSERT_TRUE(host.LoadModule(error)) << error.ToUtf8();
    ASSERT_TRUE(host.RunInput(error));
    ASSERT_TRUE(host.UnloadModule(error));
    host.Stop();
    EXPECT_TRUE(TranscriptHas(L"Command: TMASK\nYour name: Ada Lovelace\nHello, Ada Lovelace.\n"));
    EXPECT_TRUE(TranscriptHas(L"the test module failed on purpose"));
    // The command is echoed without its trailing comment, and it still runs although TMFAIL came
    // before it.
    EXPECT_TRUE(TranscriptHas(L"Command: TMHELLO\nHello from the test module.\n"));
}

TEST_F(HostTest, BadFoldersFilesAndModulesGiveOneClearLine)
{
    const auto text = folder.Path() / "notamodule.arx";
    std::ofstream(text) << "plain text";
    struct Case
    {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture anything; the path of the text
        // file is passed in as an argument instead.
        void (*change)(mvhost::Options&, const std::string& textModule);
        // Tells where the failure is expected: false when Start itself refuses, true when the host
        // starts and LoadModule refuses.
        bool starts;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"missing sysdata", [](mvhost::Options& o, const std::string&) { o.sysdata = L"/no/such/sysdata"; },
         false, L"the system-data folder \"/no/such/sysdata\" does not exist."},
        {"missing script", [](mvhost::Options& o, const std::string&) { o.script = L"/no/such.scr"; }, false,
         L"cannot read the script \"/no/such.scr\"."},
        {"missing answers", [](mvhost::Options& o, const std::string&) { o.answers = L"/no/such.answers"; },
         false, L"acadhost:"},
        {"missing module", [](mvhost::Options& o, const std::string&) { o.module = L"/no/such.arx"; }, true,
         L"the file does not exist."},
        {"not a module", [](mvhost::Options& o, const std::string& t) { o.module = CString::FromUtf8(t); },
         true, L"it is not a loadable module."},
    };
    for (const Case& c : cases) {
        mvhost::Options options = Options();
        c.change(options, text.string());
        mvhost::Host host;
        CString error;
        const bool started = host.Start(options, error);
        EXPECT_EQ(started, c.starts) << c.what;
        if (started) {
            EXPECT_FALSE(host.LoadModule(error)) << c.what;
            host.Stop();
        }
        EXPECT_NE(error.Find(c.message), -1) << c.what << ": " << error.ToUtf8();
        // The message has to fit on one line of output.
        EXPECT_EQ(error.Find(L'\n'), -1) << c.what;
    }
}

} // namespace
