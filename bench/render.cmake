herotrio_bench(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(bench_render PRIVATE ht_ui)
target_compile_definitions(bench_render PRIVATE HEROTRIO_ASSETS="${PROJECT_SOURCE_DIR}/assets")
