# Saving and opening one assessment: the file's content in memory and a real file.
add_executable(bench_subor ${CMAKE_CURRENT_LIST_DIR}/bench_subor.cpp)
target_link_libraries(bench_subor PRIVATE talvenix_files talvenix_priklady talvenix_warnings benchmark::benchmark_main)
