# The command line over 100 generated assessments, run as whole processes:
# `cmake --build --preset dev --target bench_prikazovy_riadok`.
add_custom_target(bench_prikazovy_riadok
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/bench_prikazovy_riadok.sh $<TARGET_FILE:talvenix>
            ${PROJECT_SOURCE_DIR}/tests/ui/subory/zakladny.kr1
    DEPENDS talvenix
    USES_TERMINAL
    VERBATIM)
