herotrio_bench(bench_physics ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/support/counting_new.cpp)
target_link_libraries(bench_physics PRIVATE ht_heroes ht_physics box2d::box2d)
