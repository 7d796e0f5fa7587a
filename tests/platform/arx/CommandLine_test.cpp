/*
 * Runs commands through the host's command line and checks what the editor's reactors hear, what
 * prompts return and what the transcript shows. Input comes from queued strings, line sources,
 * script files or the scripted UI driver. Reactors and command bodies append to one shared event
 * list, so a single comparison checks both what happened and in which order. The fixture empties
 * that list before each test, and tests that loop over cases empty it again for each case.
 */
#include "arx/ArxHost.h"

#include "ArxFixture.h"
#include "support/TempFolder.h"

#include "maker/ui/SL_UIFunction.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Windows.h"

#include <fstream>
#include <stdexcept>

namespace {

// Global because command handlers are plain function pointers and have no object to write to.
// Reactors, handlers and the quit and close hooks all append here, which keeps their relative
// order.
std::vector<std::wstring> g_events;

// Writes one word for the kind of event and then the command's name as the host reported it. A
// quit has no name.
struct RecordingReactor : AcEditorReactor
{
    void commandWillStart(const ACHAR* name) override { g_events.push_back(L"start " + std::wstring(name)); }
    void commandEnded(const ACHAR* name) override { g_events.push_back(L"end " + std::wstring(name)); }
    void commandCancelled(const ACHAR* name) override { g_events.push_back(L"cancel " + std::wstring(name)); }
    void commandFailed(const ACHAR* name) override { g_events.push_back(L"fail " + std::wstring(name)); }
    void quitWillStart() override { g_events.push_back(L"quit"); }
};

// Refuses one command the way the module does: two Esc posted while it starts.
struct RefusingReactor : AcEditorReactor
{
    void commandWillStart(const ACHAR* name) override
    {
        // The comparison is in capitals because reactors hear the name upper-cased, however it was
        // registered or typed.
        if (std::wstring(name) == L"TREFUSED") {
            acedPostCommand(L"\x1B");
            acedPostCommand(L"\x1B");
        }
    }
};

void Plain()
{
    g_events.push_back(L"body");
}

void Throws()
{
    // Recorded before the throw, so the test can tell a body that failed from one that never ran.
    g_events.push_back(L"body");
    throw std::runtime_error("broken on purpose");
}

// Asks for one word and records the result code with the text. 5100 is RTNORM and -5002 is RTCAN,
// so the answer "word" gives "prompt 5100 word". The handler returns normally even after a
// cancelled prompt, so the "cancel" event that follows comes from the host noticing the Esc and
// not from this code.
void Prompts()
{
    // One element more than the longest input, for the terminator. The zero fill makes a cancelled
    // prompt record an empty text.
    ACHAR text[MV_ACED_MAX_INPUT + 1] = {};
    const int result = acedGetString(0, L"\nWord: ", text);
    g_events.push_back(L"prompt " + std::to_wstring(result) + L" " + text);
}

void PromptsTwice()
{
    Prompts();
    Prompts();
}

void Nested()
{
    g_events.push_back(L"outer body");
    // The inner command runs to its end inside this call, so its events fall between the outer
    // body and the outer end.
    acedCommand(RTSTR, L"TPLAIN", RTNONE);
}

// Registers the test commands and listens with the recording reactor. The refusing reactor is only
// a member here; the one test that needs it adds it.
struct CommandLineTest : mvtest::ArxTest
{
    void SetUp() override
    {
        mvtest::ArxTest::SetUp();
        g_events.clear();
        acedEditor->addReactor(&reactor);
        AddCommand(L"TCL", L"TPLAIN", &Plain);
        AddCommand(L"TCL", L"TTHROWS", &Throws);
        AddCommand(L"TCL", L"TPROMPTS", &Prompts);
        AddCommand(L"TCL", L"TREFUSED", &Plain);
        AddCommand(L"TCL", L"TNESTED", &Nested);
        AddCommand(L"TCL", L"TTWICE", &PromptsTwice);
    }
    void TearDown() override
    {
        // The editor was given the addresses of these members, so both are taken off before the
        // fixture object goes. The refuser is removed here even for tests that never added it.
        acedEditor->removeReactor(&reactor);
        acedEditor->removeReactor(&refuser);
        mvtest::ArxTest::TearDown();
    }
    RecordingReactor reactor;
    RefusingReactor refuser;
};

TEST_F(CommandLineTest, ACommandThatEndsFiresStartThenEnd)
{
    EXPECT_TRUE(mvarx::RunCommand(L"tplain"));
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TPLAIN", L"body", L"end TPLAIN"}));
}

TEST_F(CommandLineTest, AThrowingHandlerFailsTheCommandAndTheHostSaysWhy)
{
    // True although the handler throws: the result says that the command was found and run, not
    // that it succeeded. An unknown name gives false.
    EXPECT_TRUE(mvarx::RunCommand(L"TTHROWS"));
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TTHROWS", L"body", L"fail TTHROWS"}));
    EXPECT_TRUE(TranscriptHas(L"broken on purpose"));
    // The host keeps going.
    EXPECT_TRUE(mvarx::RunCommand(L"TPLAIN"));
    EXPECT_EQ(g_events.back(), L"end TPLAIN");
}

TEST_F(CommandLineTest, EscPostedWhileACommandStartsCancelsItBeforeItsBodyRuns)
{
    acedEditor->addReactor(&refuser);
    EXPECT_TRUE(mvarx::RunCommand(L"TREFUSED"));
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TREFUSED", L"cancel TREFUSED"}));
    // Two Esc were posted but one cancel was reported. The second must not stay queued, or it
    // would cancel the next command.
    EXPECT_FALSE(mvarx::HasQueuedInput());
    EXPECT_TRUE(mvarx::RunCommand(L"TPLAIN"));
    EXPECT_EQ(g_events.back(), L"end TPLAIN");
}

TEST_F(CommandLineTest, PromptsTakeQueuedInputAndEscCancelsTheCommand)
{
    struct Case
    {
        const wchar_t* queued;
        std::vector<std::wstring> events;
    };
    // This prompt passes 0 as its first argument, so a blank ends the answer just as Enter does:
    // "two words" answers with "two".
    const Case cases[] = {
        {L"word\n", {L"start TPROMPTS", L"prompt 5100 word", L"end TPROMPTS"}},
        {L"two words\n", {L"start TPROMPTS", L"prompt 5100 two", L"end TPROMPTS"}},
        {L"\n", {L"start TPROMPTS", L"prompt 5100 ", L"end TPROMPTS"}},
        // Esc typed ahead cancels the command before its body asks anything.
        {L"\x1B", {L"start TPROMPTS", L"cancel TPROMPTS"}},
        // Esc right after an answer ends the answer and waits for what comes next.
        {L"a\x1B", {L"start TPROMPTS", L"prompt 5100 a", L"end TPROMPTS"}},
        // Nothing typed and no answer from the UI driver: cancelled as well.
        {L"", {L"start TPROMPTS", L"prompt -5002 ", L"cancel TPROMPTS"}},
    };
    for (const Case& c : cases) {
        g_events.clear();
        // A case can leave input behind, as "two words" leaves its second word, and that would
        // answer the next case's prompt.
        mvarx::ClearQueuedInput();
        mvarx::QueueInput(c.queued);
        mvarx::RunCommand(L"TPROMPTS");
        EXPECT_EQ(g_events, c.events) << CString(c.queued).ToUtf8();
    }
    // Esc typed while a later prompt of the command waits cancels that prompt and so the command.
    g_events.clear();
    // The Esc isn't first in the queue, so the command starts and its first prompt takes "first".
    // The second prompt then meets the Esc.
    mvarx::QueueInput(L"first\n\x1B");
    mvarx::RunCommand(L"TTWICE");
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TTWICE", L"prompt 5100 first", L"prompt -5002 ",
                                                   L"cancel TTWICE"}));
}

TEST_F(CommandLineTest, AtTheEndOfTypedInputTheUiDriverAnswersThePrompt)
{
    m_ui.ExpectInput(L"from the driver");
    mvarx::RunCommand(L"TPROMPTS");
    // Index 1 lies between the start and end events. The driver's answer arrives whole, blanks
    // included, though a typed one would stop at the first blank.
    EXPECT_EQ(g_events[1], L"prompt 5100 from the driver");
    EXPECT_EQ(m_ui.Remaining(), 0u);
}

TEST_F(CommandLineTest, SentStringsRunAsTypedCommandsWithATrailingBlankAsEnter)
{
    // The blank after TPLAIN acts as Enter and runs it. The one after TPROMPTS does the same,
    // which leaves "answer" for its prompt.
    acDocManager->sendStringToExecute(nullptr, L"TPLAIN TPROMPTS answer\n");
    mvarx::RunQueuedInput();
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TPLAIN", L"body", L"end TPLAIN", L"start TPROMPTS",
                                                   L"prompt 5100 answer", L"end TPROMPTS"}));
    EXPECT_TRUE(TranscriptHas(L"Command: TPLAIN\n"));
}

// The product's command lines reach the host whether or not a drawing is open: a project's refresh is
// sent while the previous project's drawings are closed, and opens the new one's.
struct ProductLineCase
{
    const char* name;
    bool drawingOpen;
};

class ProductCommandLineTest : public CommandLineTest, public ::testing::WithParamInterface<ProductLineCase>
{
};

TEST_P(ProductCommandLineTest, RunsAsATypedCommand)
{
    if (GetParam().drawingOpen)
        ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    EXPECT_EQ(SL_UIFunction::sendCmdLine(L"TPLAIN", 1), 1);
    mvarx::RunQueuedInput();
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TPLAIN", L"body", L"end TPLAIN"}));
}

INSTANTIATE_TEST_SUITE_P(Drawings, ProductCommandLineTest,
                         ::testing::Values(ProductLineCase{"WithADrawing", true},
                                           ProductLineCase{"WithoutADrawing", false}),
                         [](const ::testing::TestParamInfo<ProductLineCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// One command name in three spellings: as registered, as typed and as reactors should hear it. For
// example VQ_GJ_Weight, typed as vq_gj_weight, is reported as VQ_GJ_WEIGHT.
struct ReportedNameCase
{
    const char* name;
    const wchar_t* registered;
    const wchar_t* typed;
    const wchar_t* reported;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure; without it the
// struct would appear as raw bytes.
void PrintTo(const ReportedNameCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ReportedNameTest : CommandLineTest, ::testing::WithParamInterface<ReportedNameCase>
{
};

TEST_P(ReportedNameTest, ReactorsHearTheGlobalNameUpperCased)
{
    const ReportedNameCase& c = GetParam();
    // AddCommand also notes the group for TearDown, so the next case starts without this command.
    AddCommand(L"TCLCASE", c.registered, &Plain);
    EXPECT_TRUE(mvarx::RunCommand(c.typed));
    const std::wstring reported = c.reported;
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start " + reported, L"body", L"end " + reported}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportedNameTest,
    ::testing::Values(ReportedNameCase{"MixedCaseTypedAsRegistered", L"VqTraceResult", L"VqTraceResult",
                                       L"VQTRACERESULT"},
                      ReportedNameCase{"MixedCaseTypedLower", L"VQ_GJ_Weight", L"vq_gj_weight", L"VQ_GJ_WEIGHT"},
                      ReportedNameCase{"LowerCaseTypedUpper", L"vqcomid", L"VQCOMID", L"VQCOMID"},
                      ReportedNameCase{"LowerCaseWithAPrefix", L"vqcomtype", L"_vqcomtype", L"VQCOMTYPE"},
                      ReportedNameCase{"UpperCaseTypedMixed", L"TUPPER", L"tUpPeR", L"TUPPER"},
                      ReportedNameCase{"ChineseNameKeepsItsLetters", L"Ostrel清单", L"ostrel清单",
                                       L"OSTREL清单"}),
    [](const ::testing::TestParamInfo<ReportedNameCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, AnUnknownNameIsReportedAsAutoCadDoes)
{
    EXPECT_FALSE(mvarx::RunCommand(L"nosuch"));
    // Compares the whole transcript, so nothing else may be printed. The name is upper-cased here
    // too.
    EXPECT_EQ(transcript, L"Unknown command \"NOSUCH\".  Press F1 for help.\n");
    EXPECT_TRUE(g_events.empty());
}

TEST_F(CommandLineTest, NestedCommandsHaveEventsOfTheirOwnInsideTheOuterOne)
{
    mvarx::RunCommand(L"TNESTED");
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TNESTED", L"outer body", L"start TPLAIN", L"body",
                                                   L"end TPLAIN", L"end TNESTED"}));
}

TEST_F(CommandLineTest, QuitTellsTheReactorsAndEndsTheSession)
{
    // Hands out its lines one by one and returns false when none are left. The last TPLAIN is
    // there to show that nothing runs after QUIT: the expected events hold only one "body".
    struct Lines : mvarx::LineSource
    {
        std::vector<CString> lines{L"TPLAIN", L"QUIT", L"TPLAIN"};
        size_t next = 0;
        bool ReadLine(CString& line) override
        {
            if (next >= lines.size())
                return false;
            line = lines[next++];
            return true;
        }
    } source;
    mvarx::SetLineSource(&source);
    // The host's last look at the session (its snapshots) comes before the reactors hear the quit.
    mvarx::SetQuitStartHandler([] { g_events.push_back(L"quit starts"); });
    mvarx::RunSession();
    // The handler and the line source are host-wide settings, and the source is a local of this
    // test, so both are reset before it returns.
    mvarx::SetQuitStartHandler(nullptr);
    mvarx::SetLineSource(nullptr);
    // QUIT is a command like any other: the reactors hear it start, the quit, and its end.
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TPLAIN", L"body", L"end TPLAIN", L"start QUIT",
                                                   L"quit starts", L"quit", L"end QUIT"}));
    EXPECT_TRUE(mvarx::QuitRequested());
}

// A main-window filter that hears the frame's close and, when told to, keeps it from the frame.
bool g_swallowClose = false;
BOOL RecordFrameClose(MSG* msg)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    // The filter also sees messages for other windows, and FALSE lets those through. The frame is
    // checked for null before its handle is read.
    if (msg->message != WM_CLOSE || !frame || msg->hwnd != frame->GetSafeHwnd())
        return FALSE;
    g_events.push_back(L"close frame");
    return g_swallowClose ? TRUE : FALSE;
}

// One run of a session. The swallow flag is copied to the filter's global, and quit is what
// QuitRequested should say afterwards.
struct QuitCase
{
    const char* name;
    bool swallow;
    std::vector<std::wstring> events;
    bool quit;
};

TEST_F(CommandLineTest, QuitClosesTheFrameThroughTheFilters)
{
    const QuitCase cases[] = {
        // The close reaches the frame, which ends the session: the line after QUIT never runs.
        {"close passes", false, {L"start QUIT", L"quit", L"end QUIT", L"close frame"}, true},
        // A filter that keeps the close keeps the session.
        {"close swallowed",
         true,
         {L"start QUIT", L"quit", L"end QUIT", L"close frame", L"start TPLAIN", L"body", L"end TPLAIN"},
         false},
    };
    ASSERT_NE(mvarx::CreateAcadFrame(), nullptr);
    ASSERT_TRUE(acedRegisterFilterWinMsg(&RecordFrameClose));
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with a quit requested. Without the reset that state would reach the
        // second case, which expects none.
        mvarx::ResetCommandLine();
        g_events.clear();
        g_swallowClose = c.swallow;
        struct Lines : mvarx::LineSource
        {
            std::vector<CString> lines{L"QUIT", L"TPLAIN"};
            size_t next = 0;
            bool ReadLine(CString& line) override
            {
                if (next >= lines.size())
                    return false;
                line = lines[next++];
                return true;
            }
        } source;
        mvarx::SetLineSource(&source);
        mvarx::RunSession();
        mvarx::SetLineSource(nullptr);
        EXPECT_EQ(g_events, c.events);
        EXPECT_EQ(mvarx::QuitRequested(), c.quit);
        // The frame's window stays for the modules' unload; the host destroys it.
        EXPECT_TRUE(::IsWindow(acedGetAcadFrame()->GetSafeHwnd()));
    }
    // The filter is registered with the host and not with the fixture, so it would go on recording
    // closes in later tests if it stayed.
    acedRemoveFilterWinMsg(&RecordFrameClose);
    mvarx::DestroyAcadFrame();
}

TEST_F(CommandLineTest, IntegerPromptsRepromptUntilTheyGetANumber)
{
    struct Case
    {
        const wchar_t* queued;
        int result;
        int value;
    };
    // Rejected text makes the prompt ask again, so "abc" is passed over and 7 is taken. "1.5" is
    // no integer and 99999 lies outside the 16-bit range that acedGetInt accepts; the Esc queued
    // after each ends the repeated prompt with RTCAN.
    const Case cases[] = {
        {L"12\n", RTNORM, 12},    {L"-3\n", RTNORM, -3},    {L"\n", RTNONE, 0},
        {L"abc\n7\n", RTNORM, 7}, {L"1.5\n\x1B", RTCAN, 0}, {L"99999\n\x1B", RTCAN, 0},
    };
    for (const Case& c : cases) {
        mvarx::ClearQueuedInput();
        mvarx::QueueInput(c.queued);
        // Set to 0 for each case, so a prompt that ends without a number is seen to leave no
        // number behind.
        int value = 0;
        EXPECT_EQ(acedGetInt(L"\nNumber: ", &value), c.result) << CString(c.queued).ToUtf8();
        EXPECT_EQ(value, c.value) << CString(c.queued).ToUtf8();
    }
}

// Writes the lines into a script file of the folder and opens it.
bool OpenScript(const mvtest::TempFolder& folder, const std::string& lines, mvarx::ScriptSource& script)
{
    const auto path = folder.Path() / "test.scr";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the script is opened.
    std::ofstream(path) << lines;
    CString error;
    return script.Open(CString::FromUtf8(path.string()), error);
}

// A script ends a prompt's loop (a selection) with "{ENTER}", since its blank lines are no input.
TEST_F(CommandLineTest, AScriptsEnterLineIsAnEmptyAnswerAndItsBlankLinesAreSkipped)
{
    const mvtest::TempFolder folder;
    mvarx::ScriptSource script;
    // The empty line and the comment line are skipped, so "first" answers the first prompt.
    // "{ENTER}", with its trailing comment cut off, answers the second with an empty text, and
    // TPLAIN is read as a command again.
    ASSERT_TRUE(OpenScript(folder, "TTWICE\n\n; a comment\nfirst\n{ENTER}   ; commented\nTPLAIN\n", script));
    mvarx::SetLineSource(&script);
    mvarx::RunSession();
    mvarx::SetLineSource(nullptr);
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TTWICE", L"prompt 5100 first", L"prompt 5100 ",
                                                   L"end TTWICE", L"start TPLAIN", L"body", L"end TPLAIN"}));
}

// A long loop hears an Esc typed ahead, or the script's next line "{ESC}", once; other input stays.
TEST_F(CommandLineTest, AUserBreakTakesATypedEscOnceAndLeavesOtherInput)
{
    mvarx::QueueInput(L"\x1B");
    EXPECT_EQ(acedUsrBrk(), 1);
    EXPECT_EQ(acedUsrBrk(), 0);
    mvarx::QueueInput(L"word\n");
    EXPECT_EQ(acedUsrBrk(), 0);
    EXPECT_TRUE(mvarx::HasQueuedInput());
    mvarx::ClearQueuedInput();

    const mvtest::TempFolder folder;
    mvarx::ScriptSource script;
    ASSERT_TRUE(OpenScript(folder, "; stop it\n{ESC}\nTPLAIN\n", script));
    mvarx::SetLineSource(&script);
    // The check passes over the comment line and uses up "{ESC}". The second check meets TPLAIN
    // and leaves it, so the session can still run it.
    EXPECT_EQ(acedUsrBrk(), 1);
    EXPECT_EQ(acedUsrBrk(), 0);
    mvarx::RunSession();
    mvarx::SetLineSource(nullptr);
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"start TPLAIN", L"body", L"end TPLAIN"}));
}

TEST_F(CommandLineTest, StringPromptsKeepBlanksOnlyWhenAskedAndTruncateSafely)
{
    ACHAR text[MV_ACED_MAX_INPUT + 1] = {};
    mvarx::QueueInput(L"two words\n");
    // With 1 as the first argument blanks belong to the answer, and only Enter ends it.
    EXPECT_EQ(acedGetString(1, L"Text: ", text), RTNORM);
    EXPECT_STREQ(text, L"two words");

    ACHAR small[4] = {};
    mvarx::QueueInput(L"abcdef\n");
    // The size counts the terminator: four elements hold "abc" and the closing null, and the
    // result code reports the loss of "def".
    EXPECT_EQ(acedGetString(0, L"Text: ", small, 4), RTINPUTTRUNCATED);
    EXPECT_STREQ(small, L"abc");
}

TEST_F(CommandLineTest, SystemVariablesReadAndWriteByType)
{
    resbuf value;
    ASSERT_EQ(acedGetVar(L"cvport", &value), RTNORM);
    EXPECT_EQ(value.restype, RTSHORT);
    EXPECT_EQ(value.resval.rint, 2);

    resbuf dimtxt;
    // The type has to match the variable's own; DIMTXT is a real.
    dimtxt.restype = RTREAL;
    dimtxt.resval.rreal = 250;
    EXPECT_EQ(acedSetVar(L"DIMTXT", &dimtxt), RTNORM);
    ASSERT_EQ(acedGetVar(L"DIMTXT", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value.resval.rreal, 250);

    resbuf wrongType;
    wrongType.restype = RTSTR;
    wrongType.resval.rstring = const_cast<ACHAR*>(L"x");
    // CMDECHO is an integer variable, so a string is refused instead of converted.
    EXPECT_EQ(acedSetVar(L"CMDECHO", &wrongType), RTERROR);
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &value), RTERROR);

    // A variable typed as a command asks for its new value.
    acedCommand(RTSTR, L"FILEDIA", RTSTR, L"0", RTNONE);
    // The answer was the text "0", yet the variable reads back as the integer 0.
    ASSERT_EQ(acedGetVar(L"FILEDIA", &value), RTNORM);
    EXPECT_EQ(value.resval.rint, 0);

    // Zero because the command above has ended and no other is running.
    ASSERT_EQ(acedGetVar(L"CMDACTIVE", &value), RTNORM);
    EXPECT_EQ(value.resval.rint, 0);
}

TEST_F(CommandLineTest, MessagesStartingWithALineFeedLeaveNoEmptyLineAfterAPrompt)
{
    // At the start of a line a leading line feed is dropped, so the output begins with "first 1".
    // The second message's feed ends that line. The third's is dropped again, since "second\n"
    // already left the cursor at a line start.
    acutPrintf(L"\nfirst %d", 1);
    acutPrintf(L"\nsecond\n");
    acutPrintf(L"\nthird\n");
    EXPECT_EQ(transcript, L"first 1\nsecond\nthird\n");
}

} // namespace
