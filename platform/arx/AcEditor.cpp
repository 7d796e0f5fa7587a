#include "arx/AcEditor.h"

#include "arx/AcDbObject.h"

#include <algorithm>

ACRX_NO_CONS_DEFINE_MEMBERS(AcEditorReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEditor, AcRxObject)

namespace {

template <class T> bool Contains(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T> Acad::ErrorStatus AddUnique(std::vector<T*>& list, T* item)
{
    if (item == nullptr)
        return Acad::eNullObjectPointer;
    if (Contains(list, item))
        return Acad::eDuplicateKey;
    list.push_back(item);
    return Acad::eOk;
}

template <class T> Acad::ErrorStatus RemoveItem(std::vector<T*>& list, T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return Acad::eKeyNotFound;
    list.erase(it);
    return Acad::eOk;
}

// Delivers to a snapshot of the list, skipping any item removed by an earlier call.
template <class T, class F> void Deliver(const std::vector<T*>& list, F call)
{
    const std::vector<T*> snapshot = list;
    for (T* item : snapshot)
        if (Contains(list, item))
            call(item);
}

} // namespace

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    AddUnique(m_reactors, reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    RemoveItem(m_reactors, reactor);
}

bool AcEditor::hasReactor(const AcEditorReactor* reactor) const
{
    return Contains(m_reactors, reactor);
}

template <class F> void AcEditor::fire(F call)
{
    Deliver(m_reactors, call);
}

void AcEditor::fireCommandWillStart(const ACHAR* name)
{
    fire([name](AcEditorReactor* r) { r->commandWillStart(name); });
}

void AcEditor::fireCommandEnded(const ACHAR* name)
{
    fire([name](AcEditorReactor* r) { r->commandEnded(name); });
}

void AcEditor::fireCommandCancelled(const ACHAR* name)
{
    fire([name](AcEditorReactor* r) { r->commandCancelled(name); });
}

void AcEditor::fireCommandFailed(const ACHAR* name)
{
    fire([name](AcEditorReactor* r) { r->commandFailed(name); });
}

void AcEditor::fireLispWillStart(const ACHAR* firstLine)
{
    fire([firstLine](AcEditorReactor* r) { r->lispWillStart(firstLine); });
}

void AcEditor::fireLispEnded()
{
    fire([](AcEditorReactor* r) { r->lispEnded(); });
}

void AcEditor::fireLispCancelled()
{
    fire([](AcEditorReactor* r) { r->lispCancelled(); });
}

void AcEditor::fireSaveComplete(AcDbDatabase* database, const ACHAR* actualName)
{
    fire([database, actualName](AcEditorReactor* r) { r->saveComplete(database, actualName); });
}

void AcEditor::fireQuitWillStart()
{
    fire([](AcEditorReactor* r) { r->quitWillStart(); });
}

Acad::ErrorStatus AcEdInputPointManager::addPointMonitor(AcEdInputPointMonitor* monitor)
{
    return AddUnique(m_monitors, monitor);
}

Acad::ErrorStatus AcEdInputPointManager::removePointMonitor(AcEdInputPointMonitor* monitor)
{
    return RemoveItem(m_monitors, monitor);
}

Acad::ErrorStatus AcEdInputPointManager::addInputContextReactor(AcEdInputContextReactor* reactor)
{
    return AddUnique(m_contextReactors, reactor);
}

Acad::ErrorStatus AcEdInputPointManager::removeInputContextReactor(AcEdInputContextReactor* reactor)
{
    return RemoveItem(m_contextReactors, reactor);
}

std::wstring AcEdInputPointManager::firePointInput(const AcGePoint3d& point,
                                                   const AcArray<AcDbObjectId>& apertureEntities)
{
    std::wstring tooltip;
    Deliver(m_monitors, [&](AcEdInputPointMonitor* monitor) {
        bool append = false;
        ACHAR* text = nullptr;
        monitor->monitorInputPoint(append, text, m_document, true, point, apertureEntities);
        if (text == nullptr)
            return;
        if (append && !tooltip.empty())
            tooltip += L"\n";
        else if (!append)
            tooltip.clear();
        tooltip += text;
    });
    return tooltip;
}

void AcEdInputPointManager::fireBeginQuiescentState()
{
    Deliver(m_contextReactors, [](AcEdInputContextReactor* r) { r->beginQuiescentState(); });
}

void AcEdInputPointManager::fireEndQuiescentState()
{
    Deliver(m_contextReactors, [](AcEdInputContextReactor* r) { r->endQuiescentState(); });
}
