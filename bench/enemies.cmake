herotrio_bench(bench_enemies ${CMAKE_CURRENT_LIST_DIR}/enemies_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_enemies PRIVATE ht_app)
target_compile_definitions(bench_enemies PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  HEROTRIO_ENEMY_DATA="${PROJECT_SOURCE_DIR}/tests/enemies/data")
