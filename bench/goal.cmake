# Its own main: it can also write its random script for the headless runner.
add_executable(bench_goal ${CMAKE_CURRENT_LIST_DIR}/goal_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_goal PRIVATE ht_app benchmark::benchmark)
target_compile_definitions(bench_goal PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets")
