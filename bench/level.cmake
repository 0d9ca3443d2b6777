herotrio_bench(bench_level ${CMAKE_CURRENT_LIST_DIR}/level_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_level PRIVATE ht_app)
target_compile_definitions(bench_level PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets")
