# Start-up time of the program against a bare Qt window: bench_start runs
# them in turn and compares the time from process start to the first paint
# of the main window. A bare window with one line of text shows what the
# font database alone costs; the main window's form alone, with no program
# logic, is the floor the program itself is measured against.
# Run build/bench/bench_start.
add_executable(bench_start_program bench_start_program.cpp)
target_link_libraries(bench_start_program PRIVATE talvenix_start talvenix_warnings)

add_executable(bench_start_prazdny bench_start_prazdny.cpp)
target_link_libraries(bench_start_prazdny PRIVATE Qt6::Widgets talvenix_warnings)

add_executable(bench_start_text bench_start_text.cpp)
target_link_libraries(bench_start_text PRIVATE Qt6::Widgets talvenix_warnings)

add_executable(bench_start_formular bench_start_formular.cpp ${PROJECT_SOURCE_DIR}/resources/formy/TfHlavny.ui)
set_target_properties(bench_start_formular PROPERTIES
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources/formy)
# For the form's pictures and its number fields, nothing else of the windows.
target_link_libraries(bench_start_formular PRIVATE talvenix_ui talvenix_warnings)

add_executable(bench_start bench_start.cpp)
target_link_libraries(bench_start PRIVATE talvenix_warnings)
target_compile_definitions(bench_start PRIVATE
    MERANY_PROGRAM="$<TARGET_FILE:bench_start_program>"
    PRAZDNY_PROGRAM="$<TARGET_FILE:bench_start_prazdny>"
    TEXTOVY_PROGRAM="$<TARGET_FILE:bench_start_text>"
    FORMULAR_PROGRAM="$<TARGET_FILE:bench_start_formular>")
add_dependencies(bench_start bench_start_program bench_start_prazdny bench_start_text
    bench_start_formular)

# One matrix cell edited in the 8-arm roundabout window until it is repainted,
# beside the computation alone. Run build/bench/bench_krizovatka_okno.
add_executable(bench_krizovatka_okno bench_krizovatka_okno.cpp)
target_link_libraries(bench_krizovatka_okno PRIVATE talvenix_ui Qt6::Test talvenix_warnings)
