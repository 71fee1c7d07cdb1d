# The target `content`: content/ and tests/content/ checked and packed into <build>/content.

if(NOT TARGET korvex-pack)
    add_custom_target(content)
    return()
endif()

# The packer works out for itself what is stale, so it runs in every build.
add_custom_target(content ALL
    COMMAND korvex-pack --project ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}/content
    COMMENT "Packing content")
