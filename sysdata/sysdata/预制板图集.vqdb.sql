-- Atlas of precast hollow-core slabs: one row per slab of the atlas tables.
BEGIN;
CREATE TABLE Atlas (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    length INTEGER NOT NULL,
    width INTEGER NOT NULL,
    thickness INTEGER NOT NULL,
    loadgrade INTEGER NOT NULL,
    concrete REAL NOT NULL,
    steel REAL NOT NULL
);
INSERT INTO Atlas (code, length, width, thickness, loadgrade, concrete, steel) VALUES
    ('YKB-3006-2', 2980, 600, 120, 2, 0.145, 3.52),
    ('YKB-3009-2', 2980, 900, 120, 2, 0.218, 4.86),
    ('YKB-3306-2', 3280, 600, 120, 2, 0.160, 4.10),
    ('YKB-3309-2', 3280, 900, 120, 2, 0.240, 5.73),
    ('YKB-3606-3', 3580, 600, 120, 3, 0.175, 5.02),
    ('YKB-3609-3', 3580, 900, 120, 3, 0.262, 7.14),
    ('YKB-3906-3', 3880, 600, 120, 3, 0.189, 5.96),
    ('YKB-4206-4', 4180, 600, 180, 4, 0.285, 8.21);
COMMIT;
