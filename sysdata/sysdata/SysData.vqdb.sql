-- The system data: component classes (multiples of 100), the component types of each class
-- (class + n) and the component templates a project can start from.
BEGIN;
CREATE TABLE ComClass (
    classid INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);
CREATE TABLE ComType (
    comtype INTEGER PRIMARY KEY,
    classid INTEGER NOT NULL REFERENCES ComClass(classid),
    name TEXT NOT NULL,
    layername TEXT NOT NULL,
    defaultname TEXT NOT NULL
);
-- The component parameters the attribute grid shows: their display names, and whether a value is a size
-- in millimetres (kind 1), a price (kind 2) or free text (kind 0).
CREATE TABLE ParmName (
    parmname TEXT PRIMARY KEY,
    disparmname TEXT NOT NULL,
    kind INTEGER NOT NULL DEFAULT 0,
    showorder INTEGER NOT NULL DEFAULT 0
);
-- The parameters a new component of a type starts with.
CREATE TABLE ComTypeParm (
    comtype INTEGER NOT NULL REFERENCES ComType(comtype),
    parmname TEXT NOT NULL,
    parmvalue TEXT NOT NULL,
    PRIMARY KEY (comtype, parmname)
);
CREATE TABLE ComTemplate (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    remark TEXT NOT NULL DEFAULT ''
);
INSERT INTO ComClass VALUES (100, '柱'), (200, '梁'), (300, '板'), (400, '墙'), (500, '基础'), (600, '楼梯'),
    (700, '门窗洞');
INSERT INTO ComType VALUES
    (101, 100, '框架柱', 'VQ_柱', 'KZ'),
    (102, 100, '构造柱', 'VQ_构造柱', 'GZ'),
    (103, 100, '暗柱', 'VQ_暗柱', 'AZ'),
    (201, 200, '框架梁', 'VQ_框架梁', 'KL'),
    (202, 200, '次梁', 'VQ_次梁', 'L'),
    (203, 200, '连梁', 'VQ_连梁', 'LL'),
    (204, 200, '圈梁', 'VQ_圈梁', 'QL'),
    (301, 300, '现浇板', 'VQ_板', 'LB'),
    (302, 300, '预制板', 'VQ_预制板', 'YB'),
    (401, 400, '剪力墙', 'VQ_剪力墙', 'Q'),
    (402, 400, '砌体墙', 'VQ_砌体墙', 'QTQ'),
    (501, 500, '独立基础', 'VQ_独立基础', 'DJ'),
    (502, 500, '桩承台', 'VQ_承台', 'CT'),
    (503, 500, '筏板基础', 'VQ_筏板', 'FB'),
    (601, 600, '直行楼梯', 'VQ_楼梯', 'LT'),
    (701, 700, '门', 'VQ_门', 'M'),
    (702, 700, '窗', 'VQ_窗', 'C');
INSERT INTO ParmName VALUES
    ('b', '截面宽b', 1, 1), ('h', '截面高h', 1, 2), ('hd', '厚度hd', 1, 3), ('cd', '长度cd', 1, 4),
    ('kd', '宽度kd', 1, 5), ('gd', '高度gd', 1, 6), ('ldgd', '离地高度', 1, 7), ('zs', '桩数', 0, 8),
    ('tbs', '踏步数', 0, 9), ('hntdj', '砼等级', 0, 10), ('sjdj', '砂浆等级', 0, 11),
    ('bhc', '保护层', 1, 12), ('unitPrice', '单价', 2, 13), ('d', '直径d', 1, 14), ('VectorID', '截面图号', 0, 15);
INSERT INTO ComTypeParm VALUES
    (101, 'b', '500'), (101, 'h', '500'), (101, 'hntdj', 'C30'), (102, 'b', '240'), (102, 'h', '240'),
    (102, 'hntdj', 'C25'), (103, 'b', '200'), (103, 'h', '400'), (103, 'hntdj', 'C30'),
    (201, 'b', '300'), (201, 'h', '600'), (201, 'hntdj', 'C30'), (202, 'b', '250'), (202, 'h', '500'),
    (202, 'hntdj', 'C30'), (203, 'b', '200'), (203, 'h', '400'), (203, 'hntdj', 'C30'), (204, 'b', '240'),
    (204, 'h', '240'), (204, 'hntdj', 'C25'), (301, 'hd', '120'), (301, 'hntdj', 'C30'), (302, 'hd', '120'),
    (302, 'hntdj', 'C30'), (401, 'hd', '200'), (401, 'hntdj', 'C30'), (402, 'hd', '200'), (402, 'sjdj', 'M5'),
    (501, 'cd', '2000'), (501, 'kd', '2000'), (501, 'gd', '500'), (501, 'hntdj', 'C30'), (502, 'cd', '2000'),
    (502, 'kd', '1000'), (502, 'gd', '900'), (502, 'hntdj', 'C35'), (503, 'hd', '500'), (503, 'hntdj', 'C35'),
    (601, 'tbs', '20'), (601, 'hntdj', 'C30'), (701, 'kd', '1000'), (701, 'gd', '2100'), (702, 'kd', '1500'),
    (702, 'gd', '1500'), (702, 'ldgd', '900');
INSERT INTO ComTemplate VALUES (1, '框架-剪力墙结构', '住宅与办公'), (2, '框架结构', '多层公共建筑'),
    (3, '砌体结构', '多层住宅');
-- The section drawings of the system data: an index and its drawing information, "key=value" entries
-- as UTF-16LE text. Row 3 has none; row 4 is written by hand and has an entry without "=".
CREATE TABLE VectorGraph (
    VectorIndex INTEGER PRIMARY KEY,
    VectorInfo BLOB
);
INSERT INTO VectorGraph VALUES
    (1, x'740079007000650020003D00200072006500630074003B002000620020003D0020003300300030003B002000680020003D002000350030003000'),
    (2, x'74007900700065003D0063006900720063006C0065003B00200064003D00360030003000'),
    (3, x''),
    (4, x'74007900700065003D0072006500630074003B00200062002000330030003000');
COMMIT;
