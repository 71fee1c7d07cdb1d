# generated/MessageId.h and .cpp, from the keys of content/text. The tool leaves unchanged files untouched.

add_executable(korvex-message-ids pack/tools/MessageIds.cpp)
target_link_libraries(korvex-message-ids PRIVATE third_party standard_pch)
set_target_properties(korvex-message-ids PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

file(GLOB_RECURSE text_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/text/*.yaml)
set(generated ${PROJECT_BINARY_DIR}/generated)
set(KORVEX_MESSAGE_ID_SOURCE ${generated}/MessageId.cpp)
add_custom_command(
    OUTPUT ${generated}/MessageId.stamp
    BYPRODUCTS ${generated}/MessageId.h ${KORVEX_MESSAGE_ID_SOURCE}
    COMMAND korvex-message-ids ${generated} ${text_tables}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/MessageId.stamp
    DEPENDS korvex-message-ids ${text_tables}
    COMMENT "Generating MessageId")
add_custom_target(message_ids DEPENDS ${generated}/MessageId.stamp)
