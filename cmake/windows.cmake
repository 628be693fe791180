# The Windows program: the Win32 backend, our launcher built for Windows, and
# the Windows builds of the tools the program carries. LODESTRAP_WIN_DEPS is
# the folder tools/windows/build-deps.sh fills (Qt, curl, 7-Zip, SYSLINUX).
if(NOT LODESTRAP_WIN_DEPS OR NOT EXISTS "${LODESTRAP_WIN_DEPS}/tools/7z.exe")
  message(FATAL_ERROR "LODESTRAP_WIN_DEPS must name the folder of tools/windows/build-deps.sh")
endif()
enable_language(RC)

# One file to copy: no run-time DLLs beside it.
add_link_options(-static $<$<CONFIG:Release,MinSizeRel>:-s>)
add_compile_definitions(UNICODE _UNICODE)

file(GLOB platform_sources CONFIGURE_DEPENDS platform/win32/*.cpp)
add_library(platform STATIC ${platform_sources})
target_include_directories(platform PUBLIC ${CMAKE_SOURCE_DIR})
# The shell property store tells whether BitLocker protects a drive.
target_link_libraries(platform PUBLIC propsys ole32 shell32)

# The 64-bit launcher, a console program started hidden.
add_executable(emtxfile tools/emtxfile.cpp)
target_link_libraries(emtxfile PRIVATE platform)
target_link_options(emtxfile PRIVATE -municode)

set(embedded_sevnz_exe ${LODESTRAP_WIN_DEPS}/tools/7z.exe)
set(embedded_sevnz_dll ${LODESTRAP_WIN_DEPS}/tools/7z.dll)
set(embedded_syslinux ${LODESTRAP_WIN_DEPS}/tools/syslinux64.exe)
set(embedded_tool_depends ${embedded_sevnz_exe} ${embedded_sevnz_dll} ${embedded_syslinux})
# The host's rcc can compress with zstd; this Qt cannot read that.
set(embedded_rcc_options --no-zstd)

# Statically linked Qt needs its platform plugin and style named at link time.
function(lodestrap_link_static_qt target)
  target_link_libraries(${target} PRIVATE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/resources/windows/qtplugins.cpp)
endfunction()

# The program file: Morva.exe, a window program asking for administrator
# rights, with the logo as its icon and the project's version.
# The icon's sizes are made from the logo with Debian's Python and PIL.
find_program(LODESTRAP_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
function(lodestrap_windows_program target)
  set(win ${CMAKE_BINARY_DIR}/resources/windows)
  set(logo ${CMAKE_SOURCE_DIR}/resources/logos/morva.png)
  set(icon ${win}/morva.ico)
  set(manifest ${win}/morva.exe.manifest)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${LODESTRAP_PYTHON} ${CMAKE_SOURCE_DIR}/tools/windows/make-icon.py ${logo} ${icon}
    DEPENDS ${logo} ${CMAKE_SOURCE_DIR}/tools/windows/make-icon.py VERBATIM)
  configure_file(${CMAKE_SOURCE_DIR}/resources/windows/morva.exe.manifest.in ${manifest} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/resources/windows/morva.rc.in ${win}/morva.rc @ONLY)
  target_sources(${target} PRIVATE ${win}/morva.rc)
  lodestrap_link_static_qt(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME Morva WIN32_EXECUTABLE ON
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set_source_files_properties(${win}/morva.rc PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
endfunction()
