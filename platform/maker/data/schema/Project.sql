-- The tables of a project database (project.vqdb). The system's project template is built from the
-- same statements; an older project is upgraded to them table by table and column by column.
PRAGMA foreign_keys = ON;

CREATE TABLE Floor (
    id INTEGER PRIMARY KEY,
    lcmc TEXT NOT NULL,
    cs INTEGER NOT NULL DEFAULT 1,
    filename TEXT NOT NULL DEFAULT '',
    cg REAL NOT NULL DEFAULT 3000,
    dbbg REAL NOT NULL DEFAULT 0,
    px INTEGER NOT NULL DEFAULT 0,
    bzcs INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE Components (
    id INTEGER PRIMARY KEY,
    comname TEXT NOT NULL,
    floorid INTEGER NOT NULL REFERENCES Floor(id) ON DELETE CASCADE,
    comtype INTEGER NOT NULL,
    volume INTEGER NOT NULL DEFAULT 1,
    showid INTEGER NOT NULL DEFAULT 0,
    bz TEXT NOT NULL DEFAULT '',
    editmode TEXT NOT NULL DEFAULT '',
    vectorparms BLOB
);
CREATE INDEX Components_floor_type ON Components (floorid, comtype);

CREATE TABLE ComParms (
    id INTEGER PRIMARY KEY,
    comid INTEGER NOT NULL REFERENCES Components(id) ON DELETE CASCADE,
    parmname TEXT NOT NULL,
    parmvalue TEXT NOT NULL DEFAULT '',
    DataType INTEGER NOT NULL DEFAULT 15
);
CREATE INDEX ComParms_comid ON ComParms (comid);

CREATE TABLE ProjectInfo (
    id INTEGER PRIMARY KEY,
    parmname TEXT NOT NULL UNIQUE,
    parmvalue TEXT NOT NULL DEFAULT '',
    disparmname TEXT NOT NULL DEFAULT ''
);

CREATE TABLE ProjectCode (
    parmname TEXT PRIMARY KEY,
    parmvalue TEXT NOT NULL DEFAULT ''
);

CREATE TABLE KcEntity (
    id INTEGER PRIMARY KEY,
    comid INTEGER NOT NULL,
    floorid INTEGER NOT NULL,
    handle TEXT NOT NULL
);

CREATE TABLE LayerInfo (
    id INTEGER PRIMARY KEY,
    layername TEXT NOT NULL UNIQUE,
    comtype INTEGER NOT NULL,
    color INTEGER NOT NULL DEFAULT 7
);

CREATE TABLE PublicGJInfo (
    gjid INTEGER PRIMARY KEY,
    comtype INTEGER NOT NULL,
    name TEXT NOT NULL,
    parms TEXT NOT NULL DEFAULT ''
);

-- The project's own section drawings; a component names one in its "VectorID" parameter.
CREATE TABLE VectorGraph (
    id INTEGER PRIMARY KEY,
    vectorinfo BLOB
);

-- The project's family library: folders and families, a folder's rows below it by ParentId (0 for a top
-- entry); ImgPath names a family's picture ("1|" standing for the project folder) and ImgData holds its
-- bytes for when the file is missing.
CREATE TABLE FamilyLib (
    id INTEGER PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 1,
    Nodename TEXT NOT NULL DEFAULT '',
    IsFolder INTEGER NOT NULL DEFAULT 0,
    ImgPath TEXT NOT NULL DEFAULT '',
    ImgData BLOB,
    ParentId INTEGER NOT NULL DEFAULT 0,
    iComtype INTEGER NOT NULL DEFAULT 0,
    FilePath TEXT NOT NULL DEFAULT '',
    ReMark TEXT NOT NULL DEFAULT ''
);

-- The components that stand for a family in the drawings.
CREATE TABLE FamilyLibComid (
    id INTEGER PRIMARY KEY,
    FamilyLibId INTEGER NOT NULL,
    Comid INTEGER NOT NULL
);
CREATE INDEX FamilyLibComid_record ON FamilyLibComid (FamilyLibId);

-- The section (vector) a family draws with.
CREATE TABLE FamilyLibRelVector (
    id INTEGER PRIMARY KEY,
    FamilyLibId INTEGER NOT NULL,
    VectorID INTEGER NOT NULL
);
