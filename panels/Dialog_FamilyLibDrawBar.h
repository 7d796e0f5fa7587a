#pragma once
// The family-library page of the tabbed drawer: the project's folders and families with their pictures.
// A click on a family finds or makes the component that stands for it, gives it the family's attributes
// and runs the family's drawing command.

#include "panels/DrawerTreePage.h"

#include <vector>

// One family-library row as the tree uses it.
struct FamilyLibRecord
{
    int id = 0;
    CString name;
    int isFolder = 0;
    CString imagePath;
    // Whether the family's picture was found in the project folder or written there from its blob.
    bool imageOnDisk = false;
    int parentId = 0;
    int comType = 0;
    int level = 0;
    CString filePath;
    CString remark;
};

class CDialog_FamilyLibDrawBar : public CDrawerTreePage
{
public:
    BOOL OnInitDialog() override;
    // (Re)builds the tree from the project database; without a project the tree keeps what it shows.
    void LoadFamilyLib();
    void ClearFamilyLib();
    void SelectItemByData(int recordId) { m_tree.SelectByData(recordId); }
    void WriteFamilyAttributesByData(int comId, int recordId);

    static bool IsFamilyLibType(int comType);
    // "DrawDotXML", "DrawLineXML" or "DrawGroupGj" by the family's type.
    static CString GetFamilyCommand(int comType);
    // Where a family's picture lies: ImgPath with its "1|" standing for the project folder. Only a plain
    // file name with a picture's extension, in the project folder, is taken; anything else (a path that
    // leaves the folder, an absolute path, a drive letter, a subfolder, a stream) gives an empty path.
    static CString ResolveImagePath(const CString& imgPath, const CString& projectFolder);
    // Writes the picture's bytes beside the path and moves them into place; nothing for no bytes or bytes
    // that are not a PNG, JPEG or BMP picture. FALSE when nothing was written.
    static BOOL WriteImageFile(const CString& path, const std::vector<unsigned char>& bytes);

protected:
    LRESULT OnClickItem(TREEITEM_NMINFO& info) override;

private:
    void WriteFamilyAttributes(const CTreeListItem* pItem, int comId);
    CTreeListItem* MakeItem(const FamilyLibRecord& record);
};
