herotrio_bench(bench_core ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(bench_core PRIVATE ht_core)
target_compile_definitions(bench_core PRIVATE HEROTRIO_BENCH_TMP="${PROJECT_BINARY_DIR}/bench_tmp")
