# All presets share one baked folder, beside theirs. The baker itself knows what changed.
cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH build_root)
set(MIMSY_BAKED ${build_root}/content)

# The drawing libraries keep their caches until the process ends, which is no leak of ours.
add_custom_target(bake
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:mimsy-bake> --project ${PROJECT_SOURCE_DIR} --out ${MIMSY_BAKED}
    BYPRODUCTS ${MIMSY_BAKED}/documents.pack
    COMMENT "Baking content"
    USES_TERMINAL)
add_dependencies(bake mimsy-bake)

if(TARGET mimsy-validate)
    add_custom_command(OUTPUT validated.stamp
        COMMAND mimsy-validate
        COMMAND ${CMAKE_COMMAND} -E touch validated.stamp
        DEPENDS mimsy-validate ${MIMSY_BAKED}/documents.pack
        COMMENT "Validating content")
    add_custom_target(content ALL DEPENDS validated.stamp)
else()
    add_custom_target(content ALL)
endif()
add_dependencies(content bake)
