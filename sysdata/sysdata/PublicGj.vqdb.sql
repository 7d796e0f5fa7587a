-- The public component library: component definitions a project can take over as they are.
BEGIN;
CREATE TABLE PublicGJ (
    id INTEGER PRIMARY KEY,
    comtype INTEGER NOT NULL,
    name TEXT NOT NULL,
    parms TEXT NOT NULL DEFAULT ''
);
INSERT INTO PublicGJ VALUES
    (1, 101, 'KZ-400*400', 'b=400;h=400;hntdj=C30'),
    (2, 101, 'KZ-500*500', 'b=500;h=500;hntdj=C30'),
    (3, 101, 'KZ-600*600', 'b=600;h=600;hntdj=C35'),
    (4, 102, 'GZ-240*240', 'b=240;h=240;hntdj=C25'),
    (5, 201, 'KL-250*500', 'b=250;h=500;hntdj=C30'),
    (6, 201, 'KL-300*600', 'b=300;h=600;hntdj=C30'),
    (7, 204, 'QL-240*180', 'b=240;h=180;hntdj=C25'),
    (8, 301, 'LB-100', 'hd=100;hntdj=C30'),
    (9, 301, 'LB-120', 'hd=120;hntdj=C30'),
    (10, 701, 'M0921', 'kd=900;gd=2100'),
    (11, 701, 'M1021', 'kd=1000;gd=2100'),
    (12, 702, 'C1515', 'kd=1500;gd=1500;ldgd=900'),
    (13, 702, 'C1818', 'kd=1800;gd=1800;ldgd=900');
COMMIT;
