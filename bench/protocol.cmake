# Drawing the preview sheet and writing the PDF protocol.
add_executable(bench_protokol ${CMAKE_CURRENT_LIST_DIR}/bench_protokol.cpp)
target_link_libraries(bench_protokol PRIVATE talvenix_ui talvenix_priklady talvenix_warnings benchmark::benchmark)
