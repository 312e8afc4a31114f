# The sources of the fuzz operations and their checks, shared by the fuzzer, its tools and
# engine_tests (the corpus replay test).
set(EISHEET_SHEET_OPS_SOURCES)
foreach(source IN ITEMS
    op_lists.cpp op_decoder.cpp op_writer.cpp op_text.cpp report_text.cpp
    fuzz_options.cpp fuzz_platform.cpp calculate_run.cpp field_groups.cpp
    calculate_checks.cpp run_checks.cpp result_read_checks.cpp write_checks.cpp repeat_checks.cpp clear_checks.cpp
    sheet_ops.cpp seeds.cpp)
  list(APPEND EISHEET_SHEET_OPS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/${source}")
endforeach()

# The properties of the lamination table's CSV import, shared by its fuzzer and engine_tests.
set(EISHEET_CSV_IMPORT_CHECKS_SOURCES "${CMAKE_CURRENT_LIST_DIR}/csv_import_checks.cpp")
