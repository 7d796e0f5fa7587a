-- Floor 2 of the unit project: the core's columns.
.read sysdata/sysdata/Tem.dwg.sql
BEGIN;
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 6000, 6000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '506' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 12000, 6000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '506' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 6000, 12000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '506' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 12000, 12000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '506' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
COMMIT;
