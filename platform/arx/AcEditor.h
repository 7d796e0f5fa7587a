#pragma once
// The editor: the reactors that hear about every command, and the per-document input point
// manager with its monitors and input-context reactors.

#include "arx/AcArray.h"
#include "arx/AcGe.h"
#include "arx/AcRx.h"

#include <vector>

class AcApDocument;
class AcDbDatabase;
class AcDbObjectId;

class AcEditorReactor : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcEditorReactor)

    virtual void saveComplete(AcDbDatabase* database, const ACHAR* actualName) {}
    virtual void commandWillStart(const ACHAR* cmdStr) {}
    virtual void commandEnded(const ACHAR* cmdStr) {}
    virtual void commandCancelled(const ACHAR* cmdStr) {}
    virtual void commandFailed(const ACHAR* cmdStr) {}
    virtual void lispWillStart(const ACHAR* firstLine) {}
    virtual void lispEnded() {}
    virtual void lispCancelled() {}
    virtual void quitWillStart() {}
    virtual void quitAborted() {}
};

// Fires its events to the reactors in the order they were added. A reactor removed while an event
// is being delivered gets no further calls.
class AcEditor : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcEditor)

    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    bool hasReactor(const AcEditorReactor* reactor) const;

    // The host's side: the command loop announces what happens.
    void fireCommandWillStart(const ACHAR* name);
    void fireCommandEnded(const ACHAR* name);
    void fireCommandCancelled(const ACHAR* name);
    void fireCommandFailed(const ACHAR* name);
    void fireLispWillStart(const ACHAR* firstLine);
    void fireLispEnded();
    void fireLispCancelled();
    void fireSaveComplete(AcDbDatabase* database, const ACHAR* actualName);
    void fireQuitWillStart();

private:
    template <class F> void fire(F call);
    std::vector<AcEditorReactor*> m_reactors;
};

#define acedEditor (AcEditor::cast(acrxSysRegistry()->at(ACAD_EDITOR_OBJ)))

class AcEdInputContextReactor
{
public:
    virtual ~AcEdInputContextReactor() = default;
    virtual void beginQuiescentState() {}
    virtual void endQuiescentState() {}
};

// The outcome a monitor can give back to the cursor tooltip.
class AcEdInputPointMonitor
{
public:
    virtual ~AcEdInputPointMonitor() = default;
    // The reduced form of the release-18 call: what the cursor is over and where it is.
    virtual Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                                AcApDocument* document, bool pointComputed,
                                                const AcGePoint3d& computedPoint,
                                                const AcArray<AcDbObjectId>& apertureEntities) = 0;
    virtual bool excludeFromOsnapCalculation(const AcArray<AcDbObjectId>& nesting,
                                             Adesk::GsMarker gsSelectionMark)
    {
        return false;
    }
};

class AcEdInputPointManager
{
public:
    explicit AcEdInputPointManager(AcApDocument* document) : m_document(document) {}

    Acad::ErrorStatus addPointMonitor(AcEdInputPointMonitor* monitor);
    Acad::ErrorStatus removePointMonitor(AcEdInputPointMonitor* monitor);
    Acad::ErrorStatus addInputContextReactor(AcEdInputContextReactor* reactor);
    Acad::ErrorStatus removeInputContextReactor(AcEdInputContextReactor* reactor);
    int monitorCount() const { return static_cast<int>(m_monitors.size()); }
    int inputContextReactorCount() const { return static_cast<int>(m_contextReactors.size()); }

    // The host's side: the cursor moved over these entities. Returns the tooltip the monitors built
    // (their texts joined by a line feed; a monitor that does not append replaces what came before).
    std::wstring firePointInput(const AcGePoint3d& point, const AcArray<AcDbObjectId>& apertureEntities);
    void fireBeginQuiescentState();
    void fireEndQuiescentState();

private:
    AcApDocument* m_document;
    std::vector<AcEdInputPointMonitor*> m_monitors;
    std::vector<AcEdInputContextReactor*> m_contextReactors;
};
