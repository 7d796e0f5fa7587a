-- The report database the module copies into a project that has none: the component report, empty
-- until the module builds it from the project.
CREATE TABLE ComponentReport (line INTEGER PRIMARY KEY, floorid INTEGER, lcmc TEXT, comtype INTEGER, comname TEXT,
                              quantity INTEGER, handle TEXT);
