# Installs the library, its outside stand-ins and a package config, so that another project can
# find_package(ORQLogData) and link ORQLogData::ORQLogData.
include(CMakePackageConfigHelpers)

get_property(installed_targets GLOBAL PROPERTY ORQ_INSTALLED_TARGETS)
install(TARGETS ${installed_targets} EXPORT ORQLogDataTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ORQLogData)
install(EXPORT ORQLogDataTargets NAMESPACE ORQLogData::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ORQLogData)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ORQLogDataConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ORQLogDataConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ORQLogData)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ORQLogDataConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ORQLogDataConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/ORQLogDataConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ORQLogData)
