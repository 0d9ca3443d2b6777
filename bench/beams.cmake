herotrio_bench(bench_beams ${CMAKE_CURRENT_LIST_DIR}/beams_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_beams PRIVATE ht_app)
target_compile_definitions(bench_beams PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  HEROTRIO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/level/data")
