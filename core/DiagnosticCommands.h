#pragma once
// The developers' and support staff's commands: dumps of a component's data under the host's
// C:\ folder, the database and heap exercises, the test ribbon button and the section-drawing views.

void TestRibbonButtonBody();
void TestComParmBody();
void TestSelComParmBody();
void TestVectorParmBody();
void TestComVectorInfoBody();
void TestNoComponentBody();
void TestSaveProjectBody();
void ShowComVectorBody();
void TestAllocBody();
void TestFreeBody();
void ParmsHtmlBody();
void ParmsXmlBody();
void VectorHtmlBody();
void ComIdBody();
// Writes the drawing information of every section drawing of the system data back in its stored form.
void TraceVectorInfoBody();

// The number of 1 MiB blocks VQTestAlloc keeps.
int GetTestBlockCount();
// Frees the blocks (at unload).
void ReleaseTestBlocks();
