# cmake -DSQL=file.sql -DDB=file.vqdb -DROOT=repo -P build_db.cmake: a fresh database from its SQL, written
# beside and renamed. The SQL runs from the repository root, so ".read" takes shared schema files by their path there.
get_filename_component(dir ${DB} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(tmp ${DB}.tmp)
file(REMOVE ${tmp})
execute_process(COMMAND sqlite3 -bail ${tmp} INPUT_FILE ${SQL} WORKING_DIRECTORY ${ROOT}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    file(REMOVE ${tmp})
    message(FATAL_ERROR "${SQL}: ${err}")
endif()
file(RENAME ${tmp} ${DB})
