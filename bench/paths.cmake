herotrio_bench(bench_paths ${CMAKE_CURRENT_LIST_DIR}/paths_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_paths PRIVATE ht_app)
target_compile_definitions(bench_paths PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  HEROTRIO_LEVEL_DATA="${PROJECT_SOURCE_DIR}/tests/level/data")
