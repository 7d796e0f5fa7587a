/*
 * Implements the host's document list, its locks and its resource-handle stack. Opening and
 * creating both load a database first and then pass through add, which stores the document, tells
 * the reactors and activates it; setCurDocument keeps the active document, the current document
 * and the working database in step. The manager owns its documents, while reactors and the
 * pointers handed out are not owned. Lock and resource guards at the end pair each successful
 * acquire with a release in their destructors.
 */
#include "arx/AcApDocManager.h"

#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "arx/ArxHost.h"
#include "arx/HostWindows.h"
#include "mfc/AfxWin.h"
#include "win32/Files.h"
#include "win32/Platform.h"

#include <algorithm>

ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocument, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManagerReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManager, AcRxObject)

namespace {

// Each text completes a "Cannot open" or "Cannot use the template" message, so it is a clause
// without a capital or full stop.
const wchar_t* ReasonOf(Acad::ErrorStatus es)
{
    switch (es) {
    case Acad::eFileNotFound:
        return L"the file does not exist";
    case Acad::eFileSharingViolation:
        return L"another program is writing it";
    case Acad::eInvalidDwgVersion:
        return L"its drawing format is not one this program reads";
    case Acad::eFilerError:
        return L"it is not a drawing file or it is damaged";
    default:
        return L"it cannot be read";
    }
}

} // namespace

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName)
    : m_database(std::move(database)), m_fileName(std::move(fileName)), m_inputPointManager(this)
{
}

AcApDocument::~AcApDocument() = default;

const ACHAR* AcApDocument::docTitle() const
{
    // Either kind of slash ends the folder part: "C:\work/a.dwg" gives "a.dwg", and a bare name is
    // returned whole. The result is kept in m_title so that the returned pointer outlives the
    // call; the next call may invalidate it.
    const size_t slash = m_fileName.find_last_of(L"/\\");
    m_title = slash == std::wstring::npos ? m_fileName : m_fileName.substr(slash + 1);
    return m_title.c_str();
}

AcApDocManager::AcApDocManager() = default;

AcApDocManager::~AcApDocManager() = default;

// Walks a copy of the list because a reactor may add or remove reactors while it is called. The
// check against the live list skips one removed meanwhile, which may already be freed; one added
// meanwhile waits for the next event.
template <class F> void AcApDocManager::fire(F call)
{
    const std::vector<AcApDocManagerReactor*> snapshot = m_reactors;
    for (AcApDocManagerReactor* reactor : snapshot)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            call(reactor);
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const
{
    // The iterator gets its own list of plain pointers: documents opened later are not visited,
    // and the pointers are good only while their documents stay open.
    std::vector<AcApDocument*> documents;
    for (const auto& doc : m_documents)
        documents.push_back(doc.get());
    return new AcApDocumentIterator(std::move(documents));
}

bool AcApDocManager::holds(const AcApDocument* doc) const
{
    // Compares addresses without dereferencing the argument, so a pointer to a closed document can
    // be passed.
    for (const auto& held : m_documents)
        if (held.get() == doc)
            return true;
    return false;
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const
{
    for (const auto& doc : m_documents)
        if (doc->database() == database)
            return doc.get();
    return nullptr;
}

AcApDocument* AcApDocManager::add(std::unique_ptr<AcDbDatabase> database, std::wstring fileName)
{
    // The constructor is private and open to this class as a friend, which std::make_unique could
    // not use.
    auto doc = std::unique_ptr<AcApDocument>(new AcApDocument(std::move(database), std::move(fileName)));
    AcApDocument* added = doc.get();
    // At this event the document is not yet in the list, so holds() is false for it; by
    // documentCreated it is listed but not yet active.
    fire([added](AcApDocManagerReactor* r) { r->documentCreateStarted(added); });
    m_documents.push_back(std::move(doc));
    fire([added](AcApDocManagerReactor* r) { r->documentCreated(added); });
    activateDocument(added);
    return added;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* drawingName)
{
    if (drawingName == nullptr || *drawingName == 0)
        return Acad::eInvalidInput;
    // Both paths go through the same conversion, so spellings that it maps to one path count as
    // the same drawing.
    const std::string wanted = mvplatform::ToPosixPath(drawingName);
    for (const auto& doc : m_documents)
        if (mvplatform::ToPosixPath(doc->fileName()) == wanted)
            return activateDocument(doc.get());
    // Built without default contents, since readDwgFile fills it. When the read fails the database
    // is dropped here and no reactor hears of the attempt.
    auto database = std::make_unique<AcDbDatabase>(false, false);
    const Acad::ErrorStatus es = database->readDwgFile(drawingName);
    if (es != Acad::eOk) {
        acutPrintf(L"\nCannot open \"%ls\": %ls.\n", drawingName, ReasonOf(es));
        return es;
    }
    add(std::move(database), drawingName);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const ACHAR* templateName)
{
    // Default contents are built only when no template will supply them.
    auto database = std::make_unique<AcDbDatabase>(templateName == nullptr || *templateName == 0, false);
    if (templateName != nullptr && *templateName != 0) {
        // The sharing mode denies nothing, so other programs can keep using the template.
        const Acad::ErrorStatus es = database->readDwgFile(templateName, _SH_DENYNO);
        if (es != Acad::eOk) {
            acutPrintf(L"\nCannot use the template \"%ls\": %ls.\n", templateName, ReasonOf(es));
            return es;
        }
        database->mvForgetFile();
    }
    // An untitled drawing lives in the user's documents folder, as the host's, never in the working folder.
    const CString documents = mvplatform::GetHomeSubfolder(L"Documents");
    // The counter advances only after a template has been read, so a failed one uses up no number.
    // Closing a drawing does not give its number back: the first is Drawing1.dwg, the next
    // Drawing2.dwg.
    add(std::move(database),
        std::wstring(documents.GetString()) + L"/Drawing" + std::to_wstring(++m_untitledCount) + L".dwg");
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [doc](const auto& owned) { return owned.get() == doc; });
    if (it == m_documents.end())
        return Acad::eInvalidInput;
    fire([doc](AcApDocManagerReactor* r) { r->documentToBeDestroyed(doc); });
    // Copied because documentDestroyed is fired after the document and its own string are gone.
    const std::wstring fileName = doc->fileName();
    // Taken out of the list but kept alive, so that its database can still be compared with the
    // working one below.
    std::unique_ptr<AcApDocument> closing = std::move(*it);
    m_documents.erase(it);
    const bool wasCurrent = m_current == doc;
    if (m_active == doc)
        m_active = nullptr;
    if (wasCurrent)
        m_current = nullptr;
    // The host must let go of the database before closing.reset() destroys it.
    if (acdbHostApplicationServices()->workingDatabase() == closing->database())
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    closing.reset();
    fire([&fileName](AcApDocManagerReactor* r) { r->documentDestroyed(fileName.c_str()); });
    // A successor is needed only when the current document was closed; it is the last one in the
    // list. Closing a background document leaves the current one in place.
    if (wasCurrent && !m_documents.empty())
        activateDocument(m_documents.back().get());
    mvarx::UpdateDrawingView();
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool passScript)
{
    // kNone means that activation takes no lock.
    return setCurDocument(doc, AcAp::kNone, true);
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode, bool activate)
{
    const bool known = std::any_of(m_documents.begin(), m_documents.end(),
                                   [doc](const auto& owned) { return owned.get() == doc; });
    if (!known)
        return Acad::eInvalidInput;
    // Activation comes before the change of current document. m_active changes between its two
    // events, so a reactor still sees the old active document in documentToBeActivated and the new
    // one in documentActivated.
    if (activate && m_active != doc) {
        fire([doc](AcApDocManagerReactor* r) { r->documentToBeActivated(doc); });
        m_active = doc;
        fire([doc](AcApDocManagerReactor* r) { r->documentActivated(doc); });
    }
    if (m_current != doc) {
        m_current = doc;
        fire([doc](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
    }
    // Set even when the document was current already, which restores the working database if other
    // code had switched it.
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    // This lock is counted like any other, so the caller has to release it with unlockDocument.
    if (mode != AcAp::kNone)
        lockDocument(doc, mode);
    mvarx::UpdateDrawingView();
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                               const ACHAR* globalCmdName, const ACHAR* localCmdName,
                                               bool prompt)
{
    if (!holds(doc))
        return Acad::eNoDocument;
    // Locks nest by count, and the mode is that of the latest one. Locking with kWrite and then
    // kRead gives count 2 and kRead; the first unlock keeps kRead, the second brings the count to
    // 0 and the mode to kNone.
    const AcAp::DocLockMode previous = doc->m_lockMode;
    ++doc->m_lockCount;
    doc->m_lockMode = mode;
    fire([&](AcApDocManagerReactor* r) {
        r->documentLockModeChanged(doc, previous, mode, mode, globalCmdName ? globalCmdName : L"");
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc)
{
    if (!holds(doc))
        return Acad::eNoDocument;
    // Refusing an unmatched unlock keeps the count from going below zero.
    if (doc->m_lockCount == 0)
        return Acad::eNotApplicable;
    const AcAp::DocLockMode previous = doc->m_lockMode;
    if (--doc->m_lockCount == 0)
        doc->m_lockMode = AcAp::kNone;
    fire([&](AcApDocManagerReactor* r) {
        r->documentLockModeChanged(doc, previous, doc->m_lockMode, doc->m_lockMode, L"");
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate,
                                                      bool wrapUpInactiveDoc, bool echoString)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    // QueueInput is given no document, so the switch has to come before the text is queued. A null
    // document leaves the current one in place.
    if (doc != nullptr && activate && doc != m_current)
        activateDocument(doc);
    mvarx::QueueInput(text);
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE hNewResourceHandle)
{
    // The handle in force is saved before it is replaced, so pushes and pops must pair in reverse
    // order, as nested CAcModuleResourceOverride scopes do.
    m_resourceStack.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(hNewResourceHandle);
}

void AcApDocManager::popResourceHandle()
{
    // A pop without a push leaves the current handle unchanged.
    if (m_resourceStack.empty())
        return;
    AfxSetResourceHandle(m_resourceStack.back());
    m_resourceStack.pop_back();
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    // Null and repeated registrations are ignored, so a reactor is called once per event.
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

void AcApDocManager::closeAll()
{
    // Ends because closeDocument removes the document it is given. When that one was current, the
    // last of the rest is activated, so reactors also see these switches.
    while (!m_documents.empty())
        closeDocument(m_documents.back().get());
}

AcApDocManager* acDocManagerPtr()
{
    // Made on first use and never deleted, so guards and reactors that run during process exit
    // still find a manager.
    static AcApDocManager* const manager = new AcApDocManager;
    return manager;
}

AcDbDatabase* acdbCurDwg()
{
    return acdbHostApplicationServices()->workingDatabase();
}

AcAxDocLock::AcAxDocLock() : m_document(acDocManager->curDocument())
{
    // With no document open the pointer is null; lockDocument then answers eNoDocument and the
    // destructor releases nothing.
    m_status = acDocManager->lockDocument(m_document);
}

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType lockType)
    : m_document(acDocManager->document(objectId.database()))
{
    // The object's database may belong to no open document, in which case no lock is tried.
    m_status = m_document ? acDocManager->lockDocument(m_document) : Acad::eNoDocument;
}

AcAxDocLock::~AcAxDocLock()
{
    // If the document was closed during the guard's life, unlockDocument finds through holds()
    // that it is gone and does not touch it.
    if (m_status == Acad::eOk)
        acDocManager->unlockDocument(m_document);
}

CAcModuleResourceOverride::CAcModuleResourceOverride(HINSTANCE resourceHandle)
{
    acDocManager->pushResourceHandle(resourceHandle);
}

CAcModuleResourceOverride::~CAcModuleResourceOverride()
{
    acDocManager->popResourceHandle();
}
