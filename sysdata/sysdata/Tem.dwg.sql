-- The empty floor drawing every floor of a new project starts from: the component layers of the
-- system data and the text styles for Chinese annotation, in the 2010 platform's drawing format.
BEGIN;
CREATE TABLE header (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE layers (handle INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    color INTEGER NOT NULL DEFAULT 7, linetype TEXT NOT NULL DEFAULT 'Continuous',
    is_off INTEGER NOT NULL DEFAULT 0, is_frozen INTEGER NOT NULL DEFAULT 0, is_locked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE text_styles (handle INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    font_file TEXT NOT NULL DEFAULT 'txt.shx', big_font_file TEXT NOT NULL DEFAULT '',
    text_size REAL NOT NULL DEFAULT 0);
CREATE TABLE entities (handle INTEGER PRIMARY KEY, type TEXT NOT NULL, layer TEXT NOT NULL DEFAULT '0',
    color INTEGER NOT NULL DEFAULT 256, linetype TEXT NOT NULL DEFAULT 'ByLayer',
    x1 REAL NOT NULL DEFAULT 0, y1 REAL NOT NULL DEFAULT 0, z1 REAL NOT NULL DEFAULT 0,
    x2 REAL NOT NULL DEFAULT 0, y2 REAL NOT NULL DEFAULT 0, z2 REAL NOT NULL DEFAULT 0,
    size REAL NOT NULL DEFAULT 0, text TEXT NOT NULL DEFAULT '', xdata TEXT NOT NULL DEFAULT '');
INSERT INTO header VALUES ('ACADVER', 'AC1024'), ('HANDSEED', '100'), ('CLAYER', '0'), ('TEXTSTYLE', 'Standard');
INSERT INTO layers (handle, name, color, linetype) VALUES
    (16, '0', 7, 'Continuous'),
    (17, 'VQ_轴网', 1, 'CENTER'),
    (18, 'VQ_柱', 2, 'Continuous'),
    (19, 'VQ_构造柱', 2, 'Continuous'),
    (20, 'VQ_框架梁', 3, 'Continuous'),
    (21, 'VQ_次梁', 3, 'Continuous'),
    (22, 'VQ_板', 4, 'Continuous'),
    (23, 'VQ_剪力墙', 5, 'Continuous'),
    (24, 'VQ_砌体墙', 5, 'Continuous'),
    (25, 'VQ_独立基础', 6, 'Continuous'),
    (26, 'VQ_承台', 6, 'Continuous'),
    (27, 'VQ_筏板', 6, 'Continuous'),
    (28, 'VQ_楼梯', 30, 'Continuous'),
    (29, 'VQ_门', 40, 'Continuous'),
    (30, 'VQ_窗', 140, 'Continuous'),
    (31, 'VQ_标注', 7, 'Continuous');
INSERT INTO text_styles (handle, name, font_file, big_font_file, text_size) VALUES
    (48, 'Standard', 'txt.shx', 'gbcbig.shx', 0),
    (49, 'VQ_标注', 'gbenor.shx', 'gbcbig.shx', 350);
COMMIT;
