-- Floor 1 of the unit project: the axis grid (first, so the rest is drawn over it), the core's columns
-- (circles), beams and door, a dimension line of the grid and a note.
.read sysdata/sysdata/Tem.dwg.sql
BEGIN;
INSERT INTO layers (name, color, linetype) VALUES ('VQ_轴网dim', 1, 'Continuous');
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网', 6000, 3000, 6000, 15000);
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网', 12000, 3000, 12000, 15000);
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网', 18000, 3000, 18000, 15000);
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网', 3000, 6000, 21000, 6000);
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网', 3000, 12000, 21000, 12000);
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 6000, 6000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '502' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 12000, 6000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '502' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 6000, 12000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '502' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 12000, 12000, 400, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '502' || char(10) || '1000' || char(9) || 'KZ-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, size, xdata) VALUES ('AcDbCircle', 'VQ_柱', 18000, 6000, 350, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '501' || char(10) || '1000' || char(9) || 'KZ1' || char(10));
INSERT INTO entities (type, layer, x1, y1, x2, y2, xdata) VALUES ('AcDbLine', 'VQ_框架梁', 6000, 6000, 12000, 6000, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '503' || char(10) || '1000' || char(9) || 'KL-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, x2, y2, xdata) VALUES ('AcDbLine', 'VQ_框架梁', 6000, 12000, 12000, 12000, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '503' || char(10) || '1000' || char(9) || 'KL-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, x2, y2, xdata) VALUES ('AcDbLine', 'VQ_门', 8400, 12000, 9600, 12000, '1001' || char(9) || 'VQ_COMID' || char(10) || '1071' || char(9) || '505' || char(10) || '1000' || char(9) || 'M-T1' || char(10));
INSERT INTO entities (type, layer, x1, y1, x2, y2) VALUES ('AcDbLine', 'VQ_轴网dim', 6000, 16000, 18000, 16000);
INSERT INTO entities (type, layer, x1, y1, size, text) VALUES ('AcDbText', 'VQ_标注', 6000, 17000, 500, '单元工程 核心筒');
COMMIT;
