# The embedded resource collection: every tool, boot file, logo and
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/resources)
# translation the program carries, at the root of the resource tree.
set(syslinux_bios /usr/lib/syslinux/modules/bios)
foreach(f vesamenu.c32 libcom32.c32 libutil.c32)
  if(NOT EXISTS ${syslinux_bios}/${f})
    message(FATAL_ERROR "${syslinux_bios}/${f} is missing: install syslinux-common")
  endif()
endforeach()

set(languages ru it be hu uk ja de vn es pt fr zh)
set(qm_entries "")
set(qm_files "")
foreach(lang ${languages})
  set(ts ${CMAKE_SOURCE_DIR}/resources/translations/lodestrap_${lang}.ts)
  set(qm ${CMAKE_BINARY_DIR}/resources/lodestrap_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND qm_files ${qm})
  string(APPEND qm_entries "    <file alias=\"lodestrap_${lang}.qm\">${qm}</file>\n")
endforeach()

# The toolkit's own translations (standard buttons, dialogs), from Debian's
# qt6-translations-l10n, for Morva's languages (Qt has none for be and vn).
set(qt_translations /usr/share/qt6/translations)
set(qt_qm_entries "")
set(qt_qm_files "")
foreach(qt_lang ru it hu uk ja de es pt_BR fr zh_CN)
  set(qm ${qt_translations}/qtbase_${qt_lang}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "${qm} is missing: install qt6-translations-l10n")
  endif()
  list(APPEND qt_qm_files ${qm})
  string(APPEND qt_qm_entries "    <file alias=\"qtbase_${qt_lang}.qm\">${qm}</file>\n")
endforeach()

set(logos blag.png dynebolic.png gnewsense.png GNUstep.png musix.png ututo.png)
set(logo_entries "")
set(logo_files "")
foreach(logo ${logos})
  list(APPEND logo_files ${CMAKE_SOURCE_DIR}/resources/logos/${logo})
  string(APPEND logo_entries "    <file alias=\"${logo}\">${CMAKE_SOURCE_DIR}/resources/logos/${logo}</file>\n")
endforeach()

set(own ${CMAKE_SOURCE_DIR}/resources/tools)

# The hard-disk loader, built from Debian's GRUB 2.
if(NOT EXISTS /usr/lib/grub/i386-pc/g2hdr.bin)
  message(FATAL_ERROR "/usr/lib/grub/i386-pc/g2hdr.bin is missing: install grub-pc-bin and grub-common")
endif()
set(loader_src ${CMAKE_SOURCE_DIR}/resources/loader)
set(loader_dir ${CMAKE_BINARY_DIR}/loader)
add_custom_command(OUTPUT ${loader_dir}/ldsldr ${loader_dir}/ldsldr.mbr
  COMMAND bash ${loader_src}/make-loader.sh ${loader_src}/grub.cfg ${loader_dir}
  DEPENDS ${loader_src}/make-loader.sh ${loader_src}/grub.cfg
  VERBATIM)
# The UEFI boot chain, Debian's signed files as they are: shim (signed by
# Microsoft), MokManager, and the GRUB image that reads the menu beside it.
set(efi_shim /usr/lib/shim/shimx64.efi.signed)
set(efi_mokmanager /usr/lib/shim/mmx64.efi.signed)
set(efi_grub /usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed)
foreach(f ${efi_shim} ${efi_mokmanager} ${efi_grub})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: install shim-signed, shim-helpers-amd64-signed and grub-efi-amd64-signed")
  endif()
endforeach()
set(efi_entries "    <file alias=\"efi/shimx64.efi\">${efi_shim}</file>
    <file alias=\"efi/mmx64.efi\">${efi_mokmanager}</file>
    <file alias=\"efi/grubx64.efi\">${efi_grub}</file>
")

# The tools the program runs; a Windows build sets its own before this file.
if(NOT DEFINED embedded_sevnz_exe)
  set(embedded_sevnz_exe $<TARGET_FILE:sevnz>)
  set(embedded_sevnz_dll ${own}/sevnz.dll)
  set(embedded_syslinux $<TARGET_FILE:syslinux-standin>)
  set(embedded_tool_depends sevnz syslinux-standin ${own}/sevnz.dll)
endif()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/resources/embedded.qrc CONTENT
"<!DOCTYPE RCC><RCC version=\"1.0\">
  <qresource prefix=\"/\">
    <file alias=\"sevnz.exe\">${embedded_sevnz_exe}</file>
    <file alias=\"sevnz.dll\">${embedded_sevnz_dll}</file>
    <file alias=\"syslinux.exe\">${embedded_syslinux}</file>
    <file alias=\"emtxfile.exe\">$<TARGET_FILE:emtxfile></file>
    <file alias=\"vesamenu.c32\">${syslinux_bios}/vesamenu.c32</file>
    <file alias=\"libcom32.c32\">${syslinux_bios}/libcom32.c32</file>
    <file alias=\"libutil.c32\">${syslinux_bios}/libutil.c32</file>
    <file alias=\"memdisk\">/usr/lib/syslinux/memdisk</file>
    <file alias=\"ldsldr\">${loader_dir}/ldsldr</file>
    <file alias=\"ldsldr.mbr\">${loader_dir}/ldsldr.mbr</file>
    <file alias=\"ldsldr.exe\">${own}/ldsldr.exe</file>
    <file alias=\"catalog.json\">${CMAKE_SOURCE_DIR}/resources/catalog/catalog.json</file>
    <file alias=\"catalog.schema.json\">${CMAKE_SOURCE_DIR}/resources/catalog/catalog.schema.json</file>
${efi_entries}${qm_entries}${qt_qm_entries}${logo_entries}  </qresource>
</RCC>
")

set(qrc_cpp ${CMAKE_BINARY_DIR}/resources/qrc_embedded.cpp)
add_custom_command(OUTPUT ${qrc_cpp}
  COMMAND Qt6::rcc ${embedded_rcc_options} --name embedded ${CMAKE_BINARY_DIR}/resources/embedded.qrc -o ${qrc_cpp}
  DEPENDS ${CMAKE_BINARY_DIR}/resources/embedded.qrc ${embedded_tool_depends} emtxfile
          ${qm_files} ${qt_qm_files} ${logo_files} ${loader_dir}/ldsldr ${loader_dir}/ldsldr.mbr
          ${own}/ldsldr.exe ${syslinux_bios}/vesamenu.c32 /usr/lib/syslinux/memdisk
          ${CMAKE_SOURCE_DIR}/resources/catalog/catalog.json
          ${CMAKE_SOURCE_DIR}/resources/catalog/catalog.schema.json
          ${efi_shim} ${efi_mokmanager} ${efi_grub}
  VERBATIM)
target_sources(lodestrapengine PRIVATE ${qrc_cpp})
