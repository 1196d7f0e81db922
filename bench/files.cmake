# Saving and opening one assessment: the file's content in memory and a real file.
add_executable(bench_subor ${CMAKE_CURRENT_LIST_DIR}/bench_subor.cpp)
target_link_libraries(bench_subor PRIVATE talvenix_files talvenix_priklady talvenix_warnings benchmark::benchmark_main)

# A whole eight-arm roundabout: flows, eight assessments and their texts.
add_executable(bench_krizovatka ${CMAKE_CURRENT_LIST_DIR}/bench_krizovatka.cpp)
target_link_libraries(bench_krizovatka PRIVATE talvenix_posudenie talvenix_warnings benchmark::benchmark_main)
