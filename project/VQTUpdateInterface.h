#pragma once
// CVQTUpdateInterface: the upgrade of an archive project of an older data version. The backup taken
// before the upgrade is a copy of the archive file beside it, where the user finds it.

#include "maker/project/UpdateInterface.h"

class CVQTUpdateInterface : public CUpdateInterface
{
public:
    // The data version stamped when the library finds nothing to upgrade but the version itself.
    static constexpr int kStampedVersion = 20181116;

    // 0 the project is usable (upgraded, or nothing to upgrade), 1 the backup or the upgrade failed.
    int Update() override;
    // <archive up to its last ".">_bak.vqdwg.
    static CString GetBackupPath(const CString& archivePath);
};
