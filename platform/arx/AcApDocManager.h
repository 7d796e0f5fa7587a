#pragma once
// Documents and the document manager: the drawings the host has open, which one is current, the
// resource-handle stack the module's dialogs load from, document locks and the text sent to a
// document's command line.

#include "arx/AcEditor.h"
#include "arx/AcRx.h"

#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;

namespace AcAp {
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
} // namespace AcAp

class AcApDocument : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcApDocument)

    ~AcApDocument() override;

    // The full path of the drawing ("Drawing1.dwg" for one never saved).
    const ACHAR* fileName() const { return m_fileName.c_str(); }
    const ACHAR* docTitle() const;
    AcDbDatabase* database() const { return m_database.get(); }
    AcEdInputPointManager* inputPointManager() { return &m_inputPointManager; }
    bool isReadOnly() const { return m_readOnly; }
    AcAp::DocLockMode myLockMode() const { return m_lockMode; }
    int lockCount() const { return m_lockCount; }

private:
    friend class AcApDocManager;
    AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);

    std::unique_ptr<AcDbDatabase> m_database;
    std::wstring m_fileName;
    mutable std::wstring m_title;
    AcEdInputPointManager m_inputPointManager;
    bool m_readOnly = false;
    AcAp::DocLockMode m_lockMode = AcAp::kNone;
    int m_lockCount = 0;
};

class AcApDocManagerReactor : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcApDocManagerReactor)

    virtual void documentCreateStarted(AcApDocument* doc) {}
    virtual void documentCreated(AcApDocument* doc) {}
    virtual void documentToBeDestroyed(AcApDocument* doc) {}
    virtual void documentDestroyed(const ACHAR* fileName) {}
    virtual void documentBecameCurrent(AcApDocument* doc) {}
    virtual void documentToBeActivated(AcApDocument* doc) {}
    virtual void documentActivated(AcApDocument* doc) {}
    virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                         const ACHAR* globalCommandName)
    {
    }
};

class AcApDocumentIterator
{
public:
    explicit AcApDocumentIterator(std::vector<AcApDocument*> documents) : m_documents(std::move(documents)) {}
    bool done() const { return m_index >= m_documents.size(); }
    void step() { ++m_index; }
    AcApDocument* document() const { return done() ? nullptr : m_documents[m_index]; }

private:
    std::vector<AcApDocument*> m_documents;
    size_t m_index = 0;
};

class AcApDocManager : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcApDocManager)

    AcApDocManager();
    ~AcApDocManager() override;

    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_active; }
    int documentCount() const { return static_cast<int>(m_documents.size()); }
    // Caller deletes the iterator.
    AcApDocumentIterator* newAcApDocumentIterator() const;
    AcApDocument* document(const AcDbDatabase* database) const;

    // Opens the drawing (it stays locked against other processes while open), makes it current and
    // active. A drawing already open is activated instead.
    Acad::ErrorStatus appContextOpenDocument(const ACHAR* drawingName);
    // A new unnamed drawing ("DrawingN.dwg"), from the template when one is given.
    Acad::ErrorStatus appContextNewDocument(const ACHAR* templateName);
    Acad::ErrorStatus closeDocument(AcApDocument* doc);
    Acad::ErrorStatus appContextCloseDocument(AcApDocument* doc) { return closeDocument(doc); }
    Acad::ErrorStatus activateDocument(AcApDocument* doc, bool passScript = false);
    Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone,
                                     bool activate = false);
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                   bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);
    bool isApplicationContext() const { return m_applicationContext; }

    // Queues the text on the command line as if typed; "\n" and a trailing blank end an input.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    // The resource handle dialogs and bars load from: push makes the handle current (and
    // AfxGetResourceHandle follows it), pop restores the one before.
    void pushResourceHandle(HINSTANCE hNewResourceHandle);
    void popResourceHandle();
    int resourceHandleDepth() const { return static_cast<int>(m_resourceStack.size()); }

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

    // The host's side: whether the command running is an application-context (session) command.
    void setApplicationContext(bool applicationContext) { m_applicationContext = applicationContext; }
    // Closes every document (at the end of a session).
    void closeAll();
    // Whether the document is one of the open ones (false for null): a lock or a command can outlive
    // the document it was taken on.
    bool holds(const AcApDocument* doc) const;

private:
    AcApDocument* add(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
    template <class F> void fire(F call);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    std::vector<AcApDocManagerReactor*> m_reactors;
    std::vector<HINSTANCE> m_resourceStack;
    AcApDocument* m_current = nullptr;
    AcApDocument* m_active = nullptr;
    int m_untitledCount = 0;
    bool m_applicationContext = false;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

AcDbDatabase* acdbCurDwg();

// Locks the current document (or the one holding the object) for its lifetime.
class AcAxDocLock
{
public:
    enum DocLockType {
        kNormal = 0,
        kCurDocSwitch = 1,
    };
    AcAxDocLock();
    explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType lockType = kNormal);
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;
    Acad::ErrorStatus lockStatus() const { return m_status; }

private:
    AcApDocument* m_document = nullptr;
    Acad::ErrorStatus m_status = Acad::eNoDocument;
};

// Pushes a resource handle for its lifetime.
class CAcModuleResourceOverride
{
public:
    explicit CAcModuleResourceOverride(HINSTANCE resourceHandle);
    ~CAcModuleResourceOverride();
    CAcModuleResourceOverride(const CAcModuleResourceOverride&) = delete;
    CAcModuleResourceOverride& operator=(const CAcModuleResourceOverride&) = delete;
};
