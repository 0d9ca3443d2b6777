herotrio_bench(bench_effect ${CMAKE_CURRENT_LIST_DIR}/effect_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_effect PRIVATE ht_app)
target_compile_definitions(bench_effect PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  HEROTRIO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/services/data")
