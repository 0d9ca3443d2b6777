herotrio_bench(bench_robots ${CMAKE_CURRENT_LIST_DIR}/robots_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_robots PRIVATE ht_app)
target_compile_definitions(bench_robots PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets")
