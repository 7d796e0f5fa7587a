#pragma once
// CVqBimComIdOpr: hands out component ids. The highest id handed out is kept in memory and written to
// the project database on save, so ids never repeat even for components deleted before a save.

class CVqBimComIdOpr
{
public:
    // Reads the highest id from the open project (its stored mark and its component rows).
    static void InitMaxComId();
    static int GetNewComId();
    static int GetMaxComId();
    // Writes the mark; non-zero on success.
    static int SaveMaxComId();
};
