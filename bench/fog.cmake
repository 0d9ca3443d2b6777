herotrio_bench(bench_fog ${CMAKE_CURRENT_LIST_DIR}/fog_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_fog PRIVATE ht_app)
target_compile_definitions(bench_fog PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  HEROTRIO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/enemies/data")
