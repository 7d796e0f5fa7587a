-- Atlas of standard pile caps: one row per cap of the atlas, by pile count and pile diameter.
BEGIN;
CREATE TABLE Atlas (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    piles INTEGER NOT NULL,
    pilediameter INTEGER NOT NULL,
    length INTEGER NOT NULL,
    width INTEGER NOT NULL,
    height INTEGER NOT NULL,
    concrete TEXT NOT NULL
);
INSERT INTO Atlas (code, piles, pilediameter, length, width, height, concrete) VALUES
    ('CT1-400', 1, 400, 800, 800, 800, 'C30'),
    ('CT2-400', 2, 400, 2000, 800, 900, 'C30'),
    ('CT3-400', 3, 400, 2200, 2000, 1000, 'C30'),
    ('CT4-400', 4, 400, 2000, 2000, 1000, 'C30'),
    ('CT2-500', 2, 500, 2500, 1000, 1000, 'C35'),
    ('CT4-500', 4, 500, 2500, 2500, 1200, 'C35'),
    ('CT5-500', 5, 500, 2800, 2800, 1300, 'C35'),
    ('CT6-600', 6, 600, 4200, 2600, 1500, 'C35');
COMMIT;
