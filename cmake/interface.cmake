# The interface: Vite builds interface/ into static files, which the generator
# compresses into the executable's table of embedded files.
find_program(ORV_NPX npx REQUIRED)

file(GLOB_RECURSE ORV_SOURCES_INTERFACE CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/interface/*.ts ${CMAKE_SOURCE_DIR}/interface/*.tsx ${CMAKE_SOURCE_DIR}/interface/*.css
  ${CMAKE_SOURCE_DIR}/interface/*.html ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER ORV_SOURCES_INTERFACE EXCLUDE REGEX "\\.test\\.tsx?$|/galerie/")

set(ORV_INTERFACE_DIST ${CMAKE_BINARY_DIR}/interface-dist)
set(ORV_INTERFACE_TEMOIN ${CMAKE_BINARY_DIR}/interface-dist.temoin)
add_custom_command(
  OUTPUT ${ORV_INTERFACE_TEMOIN}
  COMMAND ${CMAKE_COMMAND} -E env ORV_DIST=${ORV_INTERFACE_DIST} ${ORV_NPX} --no-install vite build --logLevel warn
  COMMAND ${CMAKE_COMMAND} -E touch ${ORV_INTERFACE_TEMOIN}
  DEPENDS ${ORV_SOURCES_INTERFACE} ${CMAKE_SOURCE_DIR}/vite.config.ts ${CMAKE_SOURCE_DIR}/package-lock.json
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Construction de l'interface (Vite)"
  VERBATIM)

add_executable(orv_generateur_table config/generateur/generer_table.cpp config/generateur/sha256.cpp)
target_link_libraries(orv_generateur_table PRIVATE PkgConfig::BROTLI)
target_compile_options(orv_generateur_table PRIVATE ${ORV_AVERTISSEMENTS})

set(ORV_GEN ${CMAKE_BINARY_DIR}/gen)
add_custom_command(
  OUTPUT ${ORV_GEN}/table_fichiers.cpp ${ORV_GEN}/table_fichiers.S
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_GEN}
  COMMAND orv_generateur_table ${ORV_INTERFACE_DIST} ${ORV_GEN}
  DEPENDS ${ORV_INTERFACE_TEMOIN} orv_generateur_table
  COMMENT "Table des fichiers embarqués"
  VERBATIM)

# The 32 × 32 raw RGBA window icon, drawn from the application icon.
set(ORV_ICONE_RGBA ${ORV_GEN}/icone-fenetre.rgba)
add_custom_command(
  OUTPUT ${ORV_ICONE_RGBA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_GEN}
  COMMAND ${CMAKE_SOURCE_DIR}/assets/fabriquer-icone-fenetre.sh ${CMAKE_SOURCE_DIR}/assets/icone.png ${ORV_ICONE_RGBA}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/icone.png ${CMAKE_SOURCE_DIR}/assets/fabriquer-icone-fenetre.sh
          ${CMAKE_SOURCE_DIR}/assets/reduire-icone.sh
  COMMENT "Icône de fenêtre 32 × 32"
  VERBATIM)
configure_file(config/icone.S.in ${ORV_GEN}/icone.S @ONLY)
set_source_files_properties(${ORV_GEN}/icone.S PROPERTIES OBJECT_DEPENDS ${ORV_ICONE_RGBA})

# The built interface and the window icon go into the executables alone: were they
# in a library the window's code links to, every file of it would wait for the
# interface's build before compiling.
add_library(orv_fichiers_generes OBJECT ${ORV_GEN}/table_fichiers.cpp ${ORV_GEN}/table_fichiers.S ${ORV_GEN}/icone.S)
target_link_libraries(orv_fichiers_generes PRIVATE orv_noyau)
target_compile_options(orv_fichiers_generes PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${ORV_AVERTISSEMENTS}>)

add_library(orv_config STATIC config/app_context.cpp)
target_link_libraries(orv_config PUBLIC orv_noyau)
target_compile_definitions(orv_config PUBLIC ORV_VERSION="${PROJECT_VERSION}"
  ORV_VERSION_MAJEURE=${PROJECT_VERSION_MAJOR} ORV_VERSION_MINEURE=${PROJECT_VERSION_MINOR}
  ORV_VERSION_CORRECTIVE=${PROJECT_VERSION_PATCH})
target_compile_options(orv_config PRIVATE ${ORV_AVERTISSEMENTS})
