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

-- The sample project: a five-storey frame building with a basement and a roof.
BEGIN;
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (1, '0', 0, 'JC.dwg', 1500, -5.5, 1, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (2, '-1', -1, 'B1.dwg', 4000, -4.0, 2, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (3, '1', 1, '1F.dwg', 4200, 0.0, 3, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (4, '2', 2, '2F.dwg', 3300, 4.2, 4, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (5, '3', 3, '3F.dwg', 3300, 7.5, 5, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (6, '4', 4, '4F.dwg', 3300, 10.8, 6, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (7, '5', 5, '5F.dwg', 3300, 14.1, 7, 1);
INSERT INTO Floor (id, lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (8, '屋面', 6, 'WM.dwg', 3000, 17.4, 8, 1);
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (101, 'DJ-1', 1, 501, 1, 1, '2400*2400*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (102, 'CT-2', 1, 502, 1, 1, '2000*1000*900');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (103, 'FB-1', 1, 503, 1, 1, 'h=500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (104, 'KZ1', 2, 101, 1, 1, '600*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (105, 'WQ1', 2, 401, 1, 1, '300');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (106, 'KL1', 2, 201, 1, 1, '300*700');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (107, 'LB1', 2, 301, 1, 1, 'h=250');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (108, 'KZ1', 3, 101, 1, 1, '600*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (109, 'KZ2', 3, 101, 1, 2, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (110, 'GZ1', 3, 102, 1, 1, '240*240');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (111, 'KL1', 3, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (112, 'L1', 3, 202, 1, 1, '250*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (113, 'LB1', 3, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (114, 'Q1', 3, 401, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (115, 'QTQ1', 3, 402, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (116, 'M1021', 3, 701, 1, 1, '1000*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (117, 'C1515', 3, 702, 1, 1, '1500*1500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (118, 'LT1', 3, 601, 1, 1, '3300');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (119, 'KZ1', 4, 101, 1, 1, '600*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (120, 'KZ2', 4, 101, 1, 2, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (121, 'GZ1', 4, 102, 1, 1, '240*240');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (122, 'KL1', 4, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (123, 'L1', 4, 202, 1, 1, '250*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (124, 'LB1', 4, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (125, 'Q1', 4, 401, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (126, 'QTQ1', 4, 402, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (127, 'M1021', 4, 701, 1, 1, '1000*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (128, 'C1515', 4, 702, 1, 1, '1500*1500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (129, 'KZ1', 5, 101, 1, 1, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (130, 'KZ2', 5, 101, 1, 2, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (131, 'GZ1', 5, 102, 1, 1, '240*240');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (132, 'KL1', 5, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (133, 'L1', 5, 202, 1, 1, '250*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (134, 'LB1', 5, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (135, 'Q1', 5, 401, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (136, 'QTQ1', 5, 402, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (137, 'M1021', 5, 701, 1, 1, '1000*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (138, 'C1515', 5, 702, 1, 1, '1500*1500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (139, 'KZ1', 6, 101, 1, 1, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (140, 'KZ2', 6, 101, 1, 2, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (141, 'GZ1', 6, 102, 1, 1, '240*240');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (142, 'KL1', 6, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (143, 'L1', 6, 202, 1, 1, '250*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (144, 'LB1', 6, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (145, 'Q1', 6, 401, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (146, 'QTQ1', 6, 402, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (147, 'M1021', 6, 701, 1, 1, '1000*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (148, 'C1515', 6, 702, 1, 1, '1500*1500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (149, 'KZ1', 7, 101, 1, 1, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (150, 'KZ2', 7, 101, 1, 2, '500*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (151, 'GZ1', 7, 102, 1, 1, '240*240');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (152, 'KL1', 7, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (153, 'L1', 7, 202, 1, 1, '250*500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (154, 'LB1', 7, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (155, 'Q1', 7, 401, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (156, 'QTQ1', 7, 402, 1, 1, '200');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (157, 'M1021', 7, 701, 1, 1, '1000*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (158, 'C1515', 7, 702, 1, 1, '1500*1500');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (159, 'WKL1', 8, 201, 1, 1, '300*600');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (160, 'WB1', 8, 301, 1, 1, 'h=120');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (161, 'NEQ1', 8, 402, 1, 1, '240');
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (101, 'cd', '2400', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (101, 'kd', '2400', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (101, 'gd', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (101, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (102, 'zs', '2', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (102, 'gd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (102, 'hntdj', 'C35', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (103, 'hd', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (103, 'hntdj', 'C35', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (104, 'b', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (104, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (104, 'hntdj', 'C40', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (105, 'hd', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (105, 'hntdj', 'C35', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (106, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (106, 'h', '700', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (106, 'hntdj', 'C35', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (107, 'hd', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (107, 'hntdj', 'C35', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (108, 'b', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (108, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (108, 'hntdj', 'C40', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (109, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (109, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (109, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (110, 'b', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (110, 'h', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (110, 'hntdj', 'C25', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (111, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (111, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (111, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (112, 'b', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (112, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (112, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (113, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (113, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (114, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (114, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (115, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (115, 'sjdj', 'M5', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (116, 'kd', '1000', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (116, 'gd', '2100', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (117, 'kd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (117, 'gd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (117, 'ldgd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (118, 'tbs', '22', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (118, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (119, 'b', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (119, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (119, 'hntdj', 'C40', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (120, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (120, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (120, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (121, 'b', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (121, 'h', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (121, 'hntdj', 'C25', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (122, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (122, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (122, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (123, 'b', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (123, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (123, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (124, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (124, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (125, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (125, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (126, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (126, 'sjdj', 'M5', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (127, 'kd', '1000', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (127, 'gd', '2100', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (128, 'kd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (128, 'gd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (128, 'ldgd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (129, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (129, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (129, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (130, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (130, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (130, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (131, 'b', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (131, 'h', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (131, 'hntdj', 'C25', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (132, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (132, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (132, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (133, 'b', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (133, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (133, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (134, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (134, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (135, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (135, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (136, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (136, 'sjdj', 'M5', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (137, 'kd', '1000', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (137, 'gd', '2100', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (138, 'kd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (138, 'gd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (138, 'ldgd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (139, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (139, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (139, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (140, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (140, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (140, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (141, 'b', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (141, 'h', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (141, 'hntdj', 'C25', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (142, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (142, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (142, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (143, 'b', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (143, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (143, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (144, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (144, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (145, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (145, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (146, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (146, 'sjdj', 'M5', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (147, 'kd', '1000', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (147, 'gd', '2100', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (148, 'kd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (148, 'gd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (148, 'ldgd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (149, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (149, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (149, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (150, 'b', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (150, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (150, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (151, 'b', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (151, 'h', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (151, 'hntdj', 'C25', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (152, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (152, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (152, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (153, 'b', '250', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (153, 'h', '500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (153, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (154, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (154, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (155, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (155, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (156, 'hd', '200', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (156, 'sjdj', 'M5', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (157, 'kd', '1000', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (157, 'gd', '2100', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (158, 'kd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (158, 'gd', '1500', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (158, 'ldgd', '900', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (159, 'b', '300', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (159, 'h', '600', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (159, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (160, 'hd', '120', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (160, 'hntdj', 'C30', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (161, 'hd', '240', 15);
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (161, 'gd', '1200', 15);
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (1, 'ProjectName', '', '工程名称');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (2, 'TemplateID', '1', '模板编号');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (3, 'StructType', '框架-剪力墙结构', '结构类型');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (4, 'SeismicGrade', '二级', '抗震等级');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (5, 'Intensity', '7', '设防烈度');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (6, 'FloorSort', '0', '楼层管理排序方式');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (7, 'AutoSaveTime', '10', '自动保存时间');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (8, 'AxisColor', '1', '轴网的颜色');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (9, 'Author', '', '编制人');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (10, 'AuthorDate', '', '编制日期');
INSERT INTO ProjectInfo (id, parmname, parmvalue, disparmname) VALUES (11, 'ConcreteGrade', 'C30', '混凝土强度等级');
INSERT INTO ProjectCode (parmname, parmvalue) VALUES ('ProjectVersion', '3');
INSERT INTO ProjectCode (parmname, parmvalue) VALUES ('MaxComId', '161');
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_柱', 101);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_构造柱', 102);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_框架梁', 201);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_次梁', 202);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_板', 301);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_剪力墙', 401);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_砌体墙', 402);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_独立基础', 501);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_承台', 502);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_筏板', 503);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_楼梯', 601);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_门', 701);
INSERT INTO LayerInfo (layername, comtype) VALUES ('VQ_窗', 702);
COMMIT;
