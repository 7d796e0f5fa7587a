-- A unit project made apart from the sample project: its floors and components, and a tower core of its
-- own on floors 1 and 2 (ids from 501). The source of the unit-project import (examples/unit_import.scr).
.read sysdata/sysdata/project.vqdb.sql
BEGIN;
-- KZ1 is also a column of the sample project's floor 1: its copy arrives as "KZ1[1]".
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (501, 'KZ1', 3, 101, 1, 3, '700*700');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (502, 'KZ-T1', 3, 101, 1, 4, '800*800');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (503, 'KL-T1', 3, 201, 1, 2, '400*800');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (504, '轴网', 3, 1001, 1, 1, '');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (505, 'M-T1', 3, 701, 1, 2, '1200*2100');
INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz) VALUES (506, 'KZ-T1', 4, 101, 1, 3, '800*800');
INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (501, 'b', '700'), (501, 'h', '700');
INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (502, 'b', '800'), (502, 'h', '800'), (502, 'VectorID', '10000001');
INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (503, 'b', '400'), (503, 'h', '800');
-- The door stands in the wall Q1 of its floor (component 114), by reference.
INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (505, '所在墙', '114', 7);
INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (506, 'b', '800'), (506, 'h', '800');
-- The core column's own section drawing.
INSERT INTO VectorGraph (id, vectorinfo) VALUES (10000001, x'0A0B0C0D');
COMMIT;
