# Shared conventions of every target: GBK narrow text, strict warnings (errors with ORQ_WERROR).
#
# Sources stay UTF-8 while string literals become GBK bytes, as the library's text is GBK
# throughout. clang cannot re-encode literals, so a clang build (used only for fuzzing) keeps
# UTF-8 literals; the byte handling it exercises is the same.
function(orq_apply_defaults target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${ORQ_WERROR}>:-Werror>)
endfunction()

# A shared library made of every source file in its folder (subfolders included). The folder
# above it is the include root, so headers are named with their subsystem: "framework/CString.h".
#   orq_add_library(NAME orq_framework EXPORT_NAME framework DIR <dir> [DEPS ...])
function(orq_add_library)
  cmake_parse_arguments(ARG "" "NAME;EXPORT_NAME;DIR;OUTPUT_NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  add_library(${ARG_NAME} SHARED ${sources} ${headers})
  add_library(ORQLogData::${ARG_EXPORT_NAME} ALIAS ${ARG_NAME})
  set_target_properties(${ARG_NAME} PROPERTIES EXPORT_NAME ${ARG_EXPORT_NAME})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${ARG_NAME} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  get_filename_component(include_root ${ARG_DIR} DIRECTORY)
  target_include_directories(${ARG_NAME} PUBLIC
    $<BUILD_INTERFACE:${include_root}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ORQLogData>)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  orq_apply_defaults(${ARG_NAME})
  set_property(GLOBAL APPEND PROPERTY ORQ_INSTALLED_TARGETS ${ARG_NAME})
  get_filename_component(subsystem ${ARG_DIR} NAME)
  install(DIRECTORY ${ARG_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ORQLogData/${subsystem}
          FILES_MATCHING PATTERN "*.h")
endfunction()
