#pragma once
// The layer-recorder database reactor, attached to every floor drawing: it reports new layers that are
// not the project's own to the display-control tree and gives text styles whose big font file is
// missing the big font "gbcbig.shx".

#include "arx/AcDbDatabase.h"
#include "base/String.h"

#include <set>

class VQLayerRecorderDatabaseReactor : public AcDbDatabaseReactor
{
public:
    ACRX_DECLARE_MEMBERS(VQLayerRecorderDatabaseReactor)

    // With autoAttach the reactor joins the working database (when there is one).
    explicit VQLayerRecorderDatabaseReactor(bool autoAttach);
    // Leaves every database it is still attached to, so none calls a freed reactor.
    ~VQLayerRecorderDatabaseReactor() override;
    VQLayerRecorderDatabaseReactor(const VQLayerRecorderDatabaseReactor&) = delete;
    VQLayerRecorderDatabaseReactor& operator=(const VQLayerRecorderDatabaseReactor&) = delete;

    void objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) override;
    void objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj, bool erased = true) override;
    void goodbye(const AcDbDatabase* dwg) override;

    // Joins the database's reactors and remembers it; the floor drawings are attached this way.
    void AttachTo(AcDbDatabase* database);
    void DetachFrom(AcDbDatabase* database);
    bool IsAttachedTo(const AcDbDatabase* database) const { return m_attached.count(database) != 0; }
    int GetAttachedCount() const { return static_cast<int>(m_attached.size()); }

    // Whether the font file is on the support path (".shx" added to a name without a dot) or in the
    // Windows fonts folder. A name too long to be a path is not found.
    static bool FontFileExists(const CString& name);

private:
    bool m_bAutoAttach = false;
    std::set<const AcDbDatabase*> m_attached;
};

// The module-wide reactor, made on first use without auto-attach.
VQLayerRecorderDatabaseReactor* GetLayerRecorderReactor();
// Frees it (it leaves every database first); the next GetLayerRecorderReactor makes a new one.
void ReleaseLayerRecorderReactor();
// The reactor if it was made, without making it.
VQLayerRecorderDatabaseReactor* FindLayerRecorderReactor();
