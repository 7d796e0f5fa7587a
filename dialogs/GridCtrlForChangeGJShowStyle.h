#pragma once
// CGridCtrlForChangeGJShowStyle: the style grid of the 3D style dialog, with the 24 x 24 pictures of the
// bitmaps it previews, each file loaded once.

#include "maker/ui/TreeGridCtrlForDataSet.h"

#include <map>

class CGridCtrlForChangeGJShowStyle : public CTreeGridCtrlForDataSet
{
public:
    static constexpr int kImageSize = 24;

    CGridCtrlForChangeGJShowStyle();

    // The picture's index in the image list, loaded and added (white as the mask colour) on first use;
    // -1 when the file cannot be read as a picture.
    int GetImageIndex(const CString& path);

private:
    CImageList m_images;
    // Lower-cased path to image index.
    std::map<CString, int> m_imageCache;
};
